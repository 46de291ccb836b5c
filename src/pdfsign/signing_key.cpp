/*
 * Loads a signer from a PKCS#12 file and formats certificate details for messages. readPkcs12
 * reads at most 1 MiB, parses the container and settles which password form unlocks its MAC. It
 * then unpacks key, certificate and chain, retrying once with OpenSSL's legacy provider loaded
 * when the first unpack fails. It insists on a private key, a certificate and a matching pair,
 * naming the certificate's subject when only the key is missing. The other functions read the
 * subject, common name and validity dates of an X509 for checkCertificateDates and for error text.
 */
#include "pdfsign/signing_key.h"

#include "pdfsign/sign_errors.h"

#include <QCoreApplication>
#include <QFile>
#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>

namespace kelvane {

namespace {

// A key file is a few kilobytes; a chain of a dozen certificates stays far below this.
constexpr qint64 kMaxKeyFileBytes = 1 << 20;

struct Pkcs12Free {
    void operator()(PKCS12* p) const { PKCS12_free(p); }
};
using Pkcs12Ptr = std::unique_ptr<PKCS12, Pkcs12Free>;

QByteArray readKeyFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QCoreApplication::translate("kelvane::SigningKey", "Cannot open %1: %2")
                            .arg(path, file.errorString()));
    // The size is checked before readAll, so an oversized file is refused without being loaded.
    if (file.size() > kMaxKeyFileBytes)
        throw SigningKeyError(QCoreApplication::translate("kelvane::SigningKey",
                                                          "%1 is too large for a certificate file")
                                  .arg(path));
    return file.readAll();
}

Pkcs12Ptr parseContainer(const QByteArray& bytes, const QString& path) {
    // The memory BIO reads bytes in place, so bytes must outlive in. readKeyFile's 1 MiB cap keeps
    // the int cast in range.
    BioPtr in(BIO_new_mem_buf(bytes.constData(), int(bytes.size())));
    Pkcs12Ptr p12(d2i_PKCS12_bio(in.get(), nullptr));
    if (!p12)
        throw SigningKeyError(
            QCoreApplication::translate("kelvane::SigningKey",
                                        "%1 is not a PKCS#12 certificate file (.p12, .pfx)")
                .arg(path));
    return p12;
}

// The password as the container was sealed with: a file protected by an empty password
// may have been made with none at all.
const char* matchingPassword(PKCS12* p12, const SecretText& password, const QString& path) {
    // Without a MAC there is nothing to test the password against. It is passed on as given, and a
    // wrong one shows up later as a failed parse.
    if (!PKCS12_mac_present(p12))
        return password.c_str();
    if (PKCS12_verify_mac(p12, password.c_str(), int(password.size())))
        return password.c_str();
    // An empty password is tried again as a null password, since a MAC made with none differs from
    // one made with the empty string. The null is then handed to PKCS12_parse as well.
    if (password.empty() && PKCS12_verify_mac(p12, nullptr, 0))
        return nullptr;
    // The failed MAC checks leave errors queued; clearing them keeps them out of a later
    // openSslReason.
    ERR_clear_error();
    throw WrongPasswordError(
        QCoreApplication::translate("kelvane::SigningKey", "Wrong password for %1").arg(path));
}

// Older files protect their contents with ciphers that OpenSSL 3 keeps in its legacy
// provider; it is loaded only when a file needs it.
bool loadLegacyCiphers() {
    // The function-local static tries the load only once, on the first call, and keeps the
    // provider for the rest of the run. A failed load is not retried.
    static OSSL_PROVIDER* legacy = OSSL_PROVIDER_try_load(nullptr, "legacy", 1);
    return legacy != nullptr;
}

// On success the signer's handles take ownership of all three results. A missing chain becomes an
// empty stack, so chain is never null.
bool parse(PKCS12* p12, const char* password, SigningKey& signer) {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    STACK_OF(X509)* chain = nullptr;
    if (!PKCS12_parse(p12, password, &key, &cert, &chain))
        return false;
    signer.key.reset(key);
    signer.certificate.reset(cert);
    signer.chain.reset(chain ? chain : sk_X509_new_null());
    return true;
}

} // namespace

// Takes the most recent queued error, clears the whole queue, and returns an empty string when
// nothing was queued.
QString openSslReason() {
    const unsigned long code = ERR_peek_last_error();
    ERR_clear_error();
    if (code == 0)
        return {};
    // ERR_error_string_n truncates the text to fit the 256 bytes and ends it with a NUL.
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return QString::fromLatin1(text);
}

SigningKey readPkcs12(const QString& path, const SecretText& password) {
    const QByteArray bytes = readKeyFile(path);
    Pkcs12Ptr p12 = parseContainer(bytes, path);
    const char* pass = matchingPassword(p12.get(), password, path);
    SigningKey signer;
    // The second parse runs only when the first one failed and the legacy provider loads. Success
    // in either attempt carries on to the checks below.
    if (!parse(p12.get(), pass, signer) && !(loadLegacyCiphers() && parse(p12.get(), pass, signer)))
        throw SigningKeyError(
            QCoreApplication::translate("kelvane::SigningKey", "Cannot read %1: %2")
                .arg(path, openSslReason()));
    if (!signer.key) {
        // Without a key OpenSSL hands every certificate over as the chain.
        const X509* shown = signer.certificate ? signer.certificate.get()
                            : sk_X509_num(signer.chain.get()) > 0
                                ? sk_X509_value(signer.chain.get(), 0)
                                : nullptr;
        if (!shown)
            throw SigningKeyError(
                QCoreApplication::translate("kelvane::SigningKey", "%1 holds no certificate")
                    .arg(path));
        throw SigningKeyError(
            QCoreApplication::translate(
                "kelvane::SigningKey",
                "%1 holds the certificate of %2 but not its private key: only a file "
                "with the private key can sign")
                .arg(path, certificateSubject(shown)));
    }
    if (!signer.certificate)
        throw SigningKeyError(
            QCoreApplication::translate("kelvane::SigningKey", "%1 holds no certificate")
                .arg(path));
    // A key can parse without belonging to the certificate. X509_check_private_key returns 1 only
    // for a matching pair, and its queued errors are cleared before throwing.
    if (X509_check_private_key(signer.certificate.get(), signer.key.get()) != 1) {
        ERR_clear_error();
        throw SigningKeyError(
            QCoreApplication::translate("kelvane::SigningKey",
                                        "The private key in %1 does not belong to its certificate")
                .arg(path));
    }
    return signer;
}

void checkCertificateDates(const SigningKey& signer, bool allowExpired) {
    const X509* cert = signer.certificate.get();
    // X509_cmp_current_time is positive for a time after now and negative for one before it, so a
    // future not-before or a past not-after trips these checks.
    if (X509_cmp_current_time(X509_get0_notBefore(cert)) > 0)
        throw SigningKeyError(
            QCoreApplication::translate("kelvane::SigningKey",
                                        "The certificate of %1 is not valid before %2")
                .arg(certificateSubject(cert),
                     asn1Time(X509_get0_notBefore(cert)).toString(Qt::ISODate)));
    if (!allowExpired && X509_cmp_current_time(X509_get0_notAfter(cert)) < 0)
        throw SigningKeyError(
            QCoreApplication::translate(
                "kelvane::SigningKey",
                "The certificate of %1 expired on %2. Add --allow-expired to sign "
                "with it anyway.")
                .arg(certificateSubject(cert), certificateExpiry(cert).toString(Qt::ISODate)));
}

QString certificateSubject(const X509* certificate) {
    BioPtr out(BIO_new(BIO_s_mem()));
    X509_NAME_print_ex(out.get(), X509_get_subject_name(certificate), 0,
                       XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    char* data = nullptr;
    // data points into the BIO's buffer; it is copied into the QString before out frees it.
    const long size = BIO_get_mem_data(out.get(), &data);
    return QString::fromUtf8(data, qsizetype(size));
}

QString certificateName(const X509* certificate) {
    const X509_NAME* name = X509_get_subject_name(certificate);
    // Only the first common name is used; -1 starts the search at the first entry.
    const int at = X509_NAME_get_index_by_NID(name, NID_commonName, -1);
    if (at < 0)
        return certificateSubject(certificate);
    const ASN1_STRING* value = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, at));
    unsigned char* utf8 = nullptr;
    // ASN1_STRING_to_UTF8 allocates the converted text, which is freed after copying. A negative
    // size means the conversion failed, and the whole subject is used instead.
    const int size = ASN1_STRING_to_UTF8(&utf8, value);
    if (size < 0)
        return certificateSubject(certificate);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(utf8), size);
    OPENSSL_free(utf8);
    return text;
}

QDateTime asn1Time(const ASN1_TIME* time) {
    struct tm t {};
    // A null or unreadable time gives an invalid QDateTime. tm counts years from 1900 and months
    // from 0 (January is 0), hence the offsets; the result is marked UTC.
    if (!time || !ASN1_TIME_to_tm(time, &t))
        return {};
    return QDateTime(QDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday),
                     QTime(t.tm_hour, t.tm_min, t.tm_sec), Qt::UTC);
}

QDateTime certificateExpiry(const X509* certificate) {
    return asn1Time(X509_get0_notAfter(certificate));
}

} // namespace kelvane
