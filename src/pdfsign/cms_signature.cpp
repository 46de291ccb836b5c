/*
 * Makes and checks detached CMS signatures over a PDF's signed pieces, which both sides join in
 * order into one buffer. makeCmsSignature hands a key held by a store to that store. Otherwise it
 * builds the signature with OpenSSL: the signer, the chain certificates, the signing-certificate
 * attribute for CadesDetached, then CMS_final and, for that profile, a new signature without the
 * signing time. checkCmsSignature answers separately whether the bytes match the signature, what
 * time and signer the signature claims, and whether the signer chains to trusted CAs. OpenSSL
 * failures while signing end in SigningKeyError.
 */
#include "pdfsign/cms_signature.h"

#include "pdfsign/sign_errors.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <openssl/err.h>
#include <openssl/ess.h>
#include <openssl/evp.h>

namespace kelvane {

namespace {

// Detached (the PDF holds the content), binary (no MIME line ends), no S/MIME
// capabilities (meaningless in a PDF); the signer is added separately so that attributes
// can go in before the signature is computed.
constexpr unsigned kSignFlags = CMS_DETACHED | CMS_BINARY | CMS_PARTIAL | CMS_NOSMIMECAP;

// The pieces are joined into one buffer sized up front, so signing and checking feed OpenSSL the
// same contiguous bytes.
QByteArray joined(const SignedPieces& data) {
    qsizetype size = 0;
    for (QByteArrayView piece : data)
        size += piece.size();
    QByteArray all;
    all.reserve(size);
    for (QByteArrayView piece : data)
        all.append(piece);
    return all;
}

// what is marked with QT_TRANSLATE_NOOP at each caller and translated here, with %1 filled by
// openSslReason.
[[noreturn]] void refuse(const char* what) {
    throw SigningKeyError(
        QCoreApplication::translate("kelvane::CmsSignature", what).arg(openSslReason()));
}

// ETSI's signing-certificate-v2: the hash of the signer's certificate under the signature,
// so that the certificate cannot be swapped for another with the same key.
void addSigningCertificate(CMS_SignerInfo* si, X509* certificate) {
    // The certificate is hashed with SHA-256, and the final argument asks for its issuer and
    // serial to be recorded too.
    ESS_SIGNING_CERT_V2* ess =
        OSSL_ESS_signing_cert_v2_new_init(EVP_sha256(), certificate, nullptr, 1);
    if (!ess)
        refuse(QT_TRANSLATE_NOOP("kelvane::CmsSignature",
                                 "Cannot make the signing-certificate attribute: %1"));
    unsigned char* der = nullptr;
    const int size = i2d_ESS_SIGNING_CERT_V2(ess, &der);
    ESS_SIGNING_CERT_V2_free(ess);
    // The attribute is added from its DER form, so the ESS structure is freed right after
    // encoding. The DER buffer is freed whether or not the add worked, and a failed encoding skips
    // the add.
    const int added =
        size > 0 && CMS_signed_add1_attr_by_NID(si, NID_id_smime_aa_signingCertificateV2,
                                                V_ASN1_SEQUENCE, der, size);
    OPENSSL_free(der);
    if (!added)
        refuse(QT_TRANSLATE_NOOP("kelvane::CmsSignature",
                                 "Cannot make the signing-certificate attribute: %1"));
}

// Lengths under 128 take one byte. Longer lengths take 0x80 plus the byte count, followed by
// big-endian bytes: 200 gives 81 C8, and 300 gives 82 01 2C.
QByteArray derLength(qsizetype size) {
    constexpr qsizetype kShortForm = 0x80;
    if (size < kShortForm)
        return QByteArray(1, char(size));
    QByteArray bytes;
    for (qsizetype n = size; n > 0; n >>= 8)
        bytes.prepend(char(n & 0xFF));
    return char(kShortForm | bytes.size()) + bytes;
}

// The signed attributes as the signature covers them: a DER SET OF, its members in the
// order of their encodings (RFC 5652, 5.4), as OpenSSL writes them into the SignerInfo.
QByteArray signedAttributesDer(CMS_SignerInfo* si) {
    constexpr char kSetTag = 0x31;
    std::vector<QByteArray> members;
    for (int i = 0; i < CMS_signed_get_attr_count(si); ++i) {
        unsigned char* der = nullptr;
        const int size = i2d_X509_ATTRIBUTE(CMS_signed_get_attr(si, i), &der);
        if (size <= 0)
            refuse(QT_TRANSLATE_NOOP("kelvane::CmsSignature", "Cannot sign: %1"));
        members.emplace_back(reinterpret_cast<const char*>(der), size);
        OPENSSL_free(der);
    }
    // If this order or encoding differed from what OpenSSL writes into the SignerInfo, the new
    // signature would cover other bytes and fail to verify.
    std::sort(members.begin(), members.end());
    QByteArray content;
    for (const QByteArray& m : members)
        content += m;
    return kSetTag + derLength(content.size()) + content;
}

// PAdES has the claimed signing time in the signature dictionary's /M and none in the CMS,
// but OpenSSL always adds one: it is taken out and the attributes are signed again.
void withoutSigningTime(CMS_SignerInfo* si, EVP_PKEY* key) {
    // A SignerInfo without a signing time is left as it is, signature and all.
    const int at = CMS_signed_get_attr_by_NID(si, NID_pkcs9_signingTime, -1);
    if (at < 0)
        return;
    X509_ATTRIBUTE_free(CMS_signed_delete_attr(si, at));
    const QByteArray attributes = signedAttributesDer(si);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    size_t size = 0;
    // EVP_DigestSign is called twice: first without a buffer to learn the size, then to sign,
    // after which size holds the real length. The first call failing skips the second.
    bool signedAgain =
        ctx && EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, key) == 1 &&
        EVP_DigestSign(ctx, nullptr, &size,
                       reinterpret_cast<const unsigned char*>(attributes.constData()),
                       size_t(attributes.size())) == 1;
    std::vector<unsigned char> signature(size);
    signedAgain =
        signedAgain &&
        EVP_DigestSign(ctx, signature.data(), &size,
                       reinterpret_cast<const unsigned char*>(attributes.constData()),
                       size_t(attributes.size())) == 1 &&
        ASN1_STRING_set(CMS_SignerInfo_get0_signature(si), signature.data(), int(size)) == 1;
    EVP_MD_CTX_free(ctx);
    if (!signedAgain)
        refuse(QT_TRANSLATE_NOOP("kelvane::CmsSignature", "Cannot sign: %1"));
}

// Only the first SignerInfo is read. A missing attribute, or a value that is neither UTCTime nor
// GeneralizedTime, gives an invalid QDateTime.
QDateTime signingTimeOf(CMS_ContentInfo* cms) {
    STACK_OF(CMS_SignerInfo)* infos = CMS_get0_SignerInfos(cms);
    if (!infos || sk_CMS_SignerInfo_num(infos) < 1)
        return {};
    CMS_SignerInfo* si = sk_CMS_SignerInfo_value(infos, 0);
    const int at = CMS_signed_get_attr_by_NID(si, NID_pkcs9_signingTime, -1);
    if (at < 0)
        return {};
    const ASN1_TYPE* value = X509_ATTRIBUTE_get0_type(CMS_signed_get_attr(si, at), 0);
    if (!value || (value->type != V_ASN1_UTCTIME && value->type != V_ASN1_GENERALIZEDTIME))
        return {};
    return asn1Time(value->value.utctime);
}

// With no CA file, the platform's default certificate locations are used; otherwise only the named
// file is used. A load failure throws FileError rather than marking the signer untrusted.
StorePtr trustStore(const TrustChoice& trust) {
    StorePtr store(X509_STORE_new());
    const bool loaded =
        trust.caFile.isEmpty()
            ? X509_STORE_set_default_paths(store.get()) == 1
            : X509_STORE_load_file(store.get(), QFile::encodeName(trust.caFile).constData()) == 1;
    if (!loaded)
        throw FileError(
            QCoreApplication::translate("kelvane::CmsSignature",
                                        "Cannot read the trusted certificates in %1: %2")
                .arg(trust.caFile, openSslReason()));
    return store;
}

// The certificates the signature carries are offered as untrusted intermediates, so a chain can
// reach a trusted CA through them. If the context cannot be set up, only the reason is recorded
// and certificateTrusted is left untouched.
void checkTrust(X509* signer, STACK_OF(X509) * carried, const TrustChoice& trust, CmsCheck& check) {
    StorePtr store = trustStore(trust);
    StoreCtxPtr ctx(X509_STORE_CTX_new());
    if (!X509_STORE_CTX_init(ctx.get(), store.get(), signer, carried)) {
        check.certificateProblem = openSslReason();
        return;
    }
    check.certificateTrusted = X509_verify_cert(ctx.get()) == 1;
    if (!check.certificateTrusted)
        check.certificateProblem =
            QString::fromLatin1(X509_verify_cert_error_string(X509_STORE_CTX_get_error(ctx.get())));
    ERR_clear_error();
}

} // namespace

QByteArray makeCmsSignature(const SigningKey& signer, const SignedPieces& data,
                            CmsProfile profile) {
    // A key held in a store signs through its own signDetached, which is never used for the
    // CadesDetached profile.
    if (signer.store) {
        if (profile == CmsProfile::CadesDetached)
            throw SigningKeyError(QCoreApplication::translate(
                "kelvane::CmsSignature",
                "A PAdES signature needs the key in a PKCS#12 file in this build: sign "
                "without --pades, or give the key with --cert"));
        return signer.store->signDetached(data);
    }
    // With no signer and CMS_PARTIAL, CMS_sign returns an unfinished signedData, so the signer and
    // attributes can be added before CMS_final.
    CmsPtr cms(CMS_sign(nullptr, nullptr, nullptr, nullptr, kSignFlags));
    if (!cms)
        refuse(QT_TRANSLATE_NOOP("kelvane::CmsSignature", "Cannot sign: %1"));
    CMS_SignerInfo* si = CMS_add1_signer(cms.get(), signer.certificate.get(), signer.key.get(),
                                         EVP_sha256(), kSignFlags);
    if (!si)
        refuse(QT_TRANSLATE_NOOP("kelvane::CmsSignature", "Cannot sign with this key: %1"));
    for (int i = 0; i < sk_X509_num(signer.chain.get()); ++i)
        CMS_add1_cert(cms.get(), sk_X509_value(signer.chain.get(), i));
    // The attribute goes in before CMS_final, so it is among the signed attributes the signature
    // covers.
    if (profile == CmsProfile::CadesDetached)
        addSigningCertificate(si, signer.certificate.get());
    const QByteArray content = joined(data);
    BioPtr in(BIO_new_mem_buf(content.constData(), int(content.size())));
    if (!CMS_final(cms.get(), in.get(), nullptr, kSignFlags))
        refuse(QT_TRANSLATE_NOOP("kelvane::CmsSignature", "Cannot sign: %1"));
    // This runs after CMS_final, which adds the signing time as it signs. Deleting the attribute
    // alone would leave a signature over attributes that no longer exist, hence the re-signing
    // inside.
    if (profile == CmsProfile::CadesDetached)
        withoutSigningTime(si, signer.key.get());
    unsigned char* der = nullptr;
    const int size = i2d_CMS_ContentInfo(cms.get(), &der);
    if (size <= 0)
        refuse(QT_TRANSLATE_NOOP("kelvane::CmsSignature", "Cannot sign: %1"));
    QByteArray out(reinterpret_cast<const char*>(der), size);
    OPENSSL_free(der);
    return out;
}

CmsCheck checkCmsSignature(const QByteArray& der, const SignedPieces& data,
                           const TrustChoice& trust) {
    CmsCheck check;
    BioPtr in(BIO_new_mem_buf(der.constData(), int(der.size())));
    CmsPtr cms(d2i_CMS_bio(in.get(), nullptr));
    // Bytes that are not a signedData leave readable false and every other answer at its default.
    // OpenSSL's errors are discarded.
    if (!cms || OBJ_obj2nid(CMS_get0_type(cms.get())) != NID_pkcs7_signed) {
        ERR_clear_error();
        return check;
    }
    check.readable = true;
    const QByteArray content = joined(data);
    BioPtr signedBytes(BIO_new_mem_buf(content.constData(), int(content.size())));
    StorePtr none(X509_STORE_new());
    // The signature and digest are checked here; whom the certificate belongs to is a
    // separate answer (checkTrust), so that an untrusted signer of intact bytes is told
    // apart from a changed document.
    check.digestMatches = CMS_verify(cms.get(), nullptr, none.get(), signedBytes.get(), nullptr,
                                     CMS_BINARY | CMS_NO_SIGNER_CERT_VERIFY) == 1;
    ERR_clear_error();
    check.signingTime = signingTimeOf(cms.get());
    // The certificates the signature carries are matched to its signer also when the
    // check above stopped early.
    CMS_set1_signers_certs(cms.get(), nullptr, 0);
    STACK_OF(X509)* signers = CMS_get0_signers(cms.get());
    // Only the first signer is reported.
    X509* signer = signers && sk_X509_num(signers) > 0 ? sk_X509_value(signers, 0) : nullptr;
    if (signer) {
        check.subject = certificateSubject(signer);
        check.commonName = certificateName(signer);
        check.certificateExpiry = certificateExpiry(signer);
        CertStackPtr carried(CMS_get1_certs(cms.get()));
        checkTrust(signer, carried.get(), trust, check);
    }
    // CMS_get0_signers returns a new stack of certificates it does not hand over, so only the
    // stack is freed.
    sk_X509_free(signers);
    ERR_clear_error();
    return check;
}

} // namespace kelvane
