// NSS's headers come before Qt's: a member of theirs is named "slots", a word Qt defines.
#include <cert.h>
#include <cms.h>
#include <keyhi.h>
#include <nss.h>
#include <pk11pub.h>
#include <plstr.h>
#include <prerror.h>
#include <secmod.h>

#include "pdfsign/nss_signer.h"

#include "pdfsign/sign_errors.h"

#include <QCoreApplication>
#include <QFile>

namespace kelvane {

namespace {

// Also the buffer limit handed to PK11_DigestFinal.
constexpr unsigned kSha256Bytes = 32;
// The encoded DER is allocated in an arena of this chunk size and copied out before the arena is
// freed.
constexpr unsigned long kArenaChunk = 4096;

QString nssReason() {
    const char* text = PR_ErrorToString(PORT_GetError(), PR_LANGUAGE_I_DEFAULT);
    // Empty when NSS has no text for the error code.
    return QString::fromLocal8Bit(text ? text : "");
}

// NSS asks for the password through this; it zeroes and frees the copy it is handed.
char* passwordForNss(PK11SlotInfo*, PRBool retry, void* arg) {
    // Returning null on a retry stops NSS from trying the same wrong password again; with no
    // password given, it is null at once.
    return retry || !arg ? nullptr : PL_strdup(static_cast<const char*>(arg));
}

QByteArray databaseConfig(const QString& dir) {
    const QByteArray path = QFile::encodeName(dir);
    // "/home/u/.pki/nssdb" becomes "sql:/home/u/.pki/nssdb"; a path already prefixed with sql: or
    // dbm: is kept.
    return path.startsWith("sql:") || path.startsWith("dbm:") ? path : "sql:" + path;
}

QByteArray sha256(const std::vector<QByteArrayView>& data) {
    QByteArray digest(kSha256Bytes, '\0');
    PK11Context* ctx = PK11_CreateDigestContext(SEC_OID_SHA256);
    bool ok = ctx && PK11_DigestBegin(ctx) == SECSuccess;
    // Pieces are hashed in order as one stream. Once a call fails, ok short-circuits the rest.
    for (QByteArrayView piece : data)
        ok = ok && PK11_DigestOp(ctx, reinterpret_cast<const unsigned char*>(piece.data()),
                                 unsigned(piece.size())) == SECSuccess;
    unsigned size = 0;
    ok = ok && PK11_DigestFinal(ctx, reinterpret_cast<unsigned char*>(digest.data()), &size,
                                kSha256Bytes) == SECSuccess;
    // The context is destroyed on every path before a throw.
    if (ctx)
        PK11_DestroyContext(ctx, PR_TRUE);
    if (!ok)
        throw SigningKeyError(
            QCoreApplication::translate("kelvane::NssKeyStore", "NSS cannot sign: %1")
                .arg(nssReason()));
    return digest;
}

// Owns the NSS init context, the loaded module and the certificate. The destructor releases them
// in reverse order of acquisition, the context last. Copies are deleted because two would release
// the same handles twice.
class NssSigner : public KeyStoreSigner {
public:
    explicit NssSigner(NSSInitContext* context) : context_(context) {}
    ~NssSigner() override {
        if (cert_)
            CERT_DestroyCertificate(cert_);
        if (module_) {
            SECMOD_UnloadUserModule(module_);
            SECMOD_DestroyModule(module_);
        }
        if (context_)
            NSS_ShutdownContext(context_);
    }
    NssSigner(const NssSigner&) = delete;
    NssSigner& operator=(const NssSigner&) = delete;

    // Taken over, released with the signer.
    void setModule(SECMODModule* module) { module_ = module; }
    void setCertificate(CERTCertificate* cert) { cert_ = cert; }

    // Hashes the pieces, builds a SignedData that carries the precomputed digest, encodes it into
    // the arena, and copies the DER into a QByteArray before the arena is freed.
    QByteArray signDetached(const std::vector<QByteArrayView>& data) override {
        QByteArray digest = sha256(data);
        SECItem digestItem{siBuffer, reinterpret_cast<unsigned char*>(digest.data()),
                           unsigned(digest.size())};
        NSSCMSMessage* message = NSS_CMSMessage_Create(nullptr);
        PLArenaPool* arena = PORT_NewArena(kArenaChunk);
        SECItem out{siBuffer, nullptr, 0};
        const bool made =
            message && arena && build(message, &digestItem) && encode(message, arena, &out);
        const QByteArray der =
            made ? QByteArray(reinterpret_cast<const char*>(out.data), qsizetype(out.len))
                 : QByteArray();
        // The reason is read before the cleanup calls below, which could change NSS's last error.
        const QString reason = made ? QString() : nssReason();
        if (arena)
            PORT_FreeArena(arena, PR_FALSE);
        if (message)
            NSS_CMSMessage_Destroy(message);
        if (!made)
            throw SigningKeyError(
                QCoreApplication::translate("kelvane::NssKeyStore", "NSS cannot sign: %1")
                    .arg(reason));
        return der;
    }

private:
    // SetDigestValue hands NSS the hash, so it signs without seeing the content. The signing time
    // is the current time.
    bool build(NSSCMSMessage* message, SECItem* digest) {
        NSSCMSSignedData* sd = NSS_CMSSignedData_Create(message);
        if (!sd)
            return false;
        NSSCMSContentInfo* info = NSS_CMSMessage_GetContentInfo(message);
        if (NSS_CMSContentInfo_SetContent_SignedData(message, info, sd) != SECSuccess)
            return false;
        info = NSS_CMSSignedData_GetContentInfo(sd);
        // Detached: the PDF holds the signed bytes.
        if (NSS_CMSContentInfo_SetContent_Data(message, info, nullptr, PR_TRUE) != SECSuccess)
            return false;
        NSSCMSSignerInfo* si = NSS_CMSSignerInfo_Create(message, cert_, SEC_OID_SHA256);
        if (!si)
            return false;
        // The chain as far as the store knows it, else the certificate alone.
        if (NSS_CMSSignerInfo_IncludeCerts(si, NSSCMSCM_CertChain, certUsageEmailSigner) !=
                SECSuccess &&
            NSS_CMSSignerInfo_IncludeCerts(si, NSSCMSCM_CertOnly, certUsageEmailSigner) !=
                SECSuccess)
            return false;
        return NSS_CMSSignerInfo_AddSigningTime(si, PR_Now()) == SECSuccess &&
               NSS_CMSSignedData_AddSignerInfo(sd, si) == SECSuccess &&
               NSS_CMSSignedData_SetDigestValue(sd, SEC_OID_SHA256, digest) == SECSuccess;
    }

    // With no output callback, the encoder writes the whole DER into out, allocated from arena.
    static bool encode(NSSCMSMessage* message, PLArenaPool* arena, SECItem* out) {
        NSSCMSEncoderContext* encoder =
            NSS_CMSEncoder_Start(message, nullptr, nullptr, out, arena, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr);
        return encoder && NSS_CMSEncoder_Finish(encoder) == SECSuccess;
    }

    NSSInitContext* context_;
    SECMODModule* module_ = nullptr;
    CERTCertificate* cert_ = nullptr;
};

[[noreturn]] void refuse(const QString& message) {
    throw SigningKeyError(message);
}

// An empty path means no module. setModule(nullptr) then leaves the destructor nothing to unload.
// A module returned but not loaded is destroyed before the refusal.
SECMODModule* loadModule(const QString& library) {
    if (library.isEmpty())
        return nullptr;
    QByteArray moduleConfig =
        "library=\"" + QFile::encodeName(library) + "\" name=\"Kelvane token\"";
    SECMODModule* module = SECMOD_LoadUserModule(moduleConfig.data(), nullptr, PR_FALSE);
    if (!module || !module->loaded) {
        if (module)
            SECMOD_DestroyModule(module);
        refuse(QCoreApplication::translate("kelvane::NssKeyStore",
                                           "Cannot load the PKCS#11 module %1: %2")
                   .arg(library, nssReason()));
    }
    return module;
}

// Logs in to slot (and frees it) when it needs it; refuses with wrong when the password
// does not open it.
void logIn(PK11SlotInfo* slot, void* password, const QString& wrong) {
    // A slot that is not found returns quietly; the certificate lookup later refuses instead.
    if (!slot)
        return;
    // Login is attempted only when the slot needs one and is not already logged in.
    // PK11_Authenticate gets the password through passwordForNss.
    const bool locked = PK11_NeedLogin(slot) && !PK11_IsLoggedIn(slot, password);
    const bool opened = !locked || PK11_Authenticate(slot, PR_TRUE, password) == SECSuccess;
    // The slot is freed before the throw, so the refusal does not leak it.
    PK11_FreeSlot(slot);
    if (!opened)
        throw WrongPasswordError(wrong);
}

} // namespace

NssOpened openNssSigner(const NssStoreRequest& request, const char* password) {
    const QByteArray nssConfig = databaseConfig(request.databaseDir);
    // Without a database folder, NSS starts with no certificate or module databases, so only a
    // loaded token can hold the key.
    const PRUint32 flags =
        NSS_INIT_READONLY |
        (request.databaseDir.isEmpty() ? NSS_INIT_NOCERTDB | NSS_INIT_NOMODDB : 0u);
    NSSInitContext* context = NSS_InitContext(
        request.databaseDir.isEmpty() ? "" : nssConfig.constData(), "", "", "", nullptr, flags);
    if (!context)
        refuse(QCoreApplication::translate("kelvane::NssKeyStore",
                                           "Cannot open the NSS database %1: %2")
                   .arg(request.databaseDir, nssReason()));
    // From here the signer owns what is opened and closes it on every way out.
    auto signer = std::make_shared<NssSigner>(context);
    // The module is loaded before any slot lookup, so its token can be found by name below.
    signer->setModule(loadModule(request.pkcs11Module));
    // NSS calls this callback with pw as its argument whenever a slot needs a password.
    PK11_SetPasswordFunc(passwordForNss);
    void* pw = const_cast<char*>(password);
    // The database's own keys, then the token the nickname names ("token:label").
    if (!request.databaseDir.isEmpty())
        logIn(PK11_GetInternalKeySlot(), pw,
              QCoreApplication::translate("kelvane::NssKeyStore",
                                          "Wrong password for the NSS database %1")
                  .arg(request.databaseDir));
    const qsizetype colon = request.nickname.indexOf(QLatin1Char(':'));
    // "MyCard:Signing" logs in to the token "MyCard". A leading colon or no colon means no token
    // login.
    if (colon > 0) {
        const QByteArray token = request.nickname.left(colon).toUtf8();
        logIn(PK11_FindSlotByName(token.constData()), pw,
              QCoreApplication::translate("kelvane::NssKeyStore",
                                          "Wrong password (PIN) for the token %1")
                  .arg(QString::fromUtf8(token)));
    }
    const QByteArray nick = request.nickname.toUtf8();
    CERTCertificate* cert = PK11_FindCertFromNickname(nick.constData(), pw);
    if (!cert)
        refuse(QCoreApplication::translate("kelvane::NssKeyStore",
                                           "No certificate named %1 in the key store")
                   .arg(request.nickname));
    // Handed to the signer at once, so a refusal about the key below still releases it.
    signer->setCertificate(cert);
    SECKEYPrivateKey* key = PK11_FindKeyByAnyCert(cert, pw);
    if (!key)
        refuse(QCoreApplication::translate(
                   "kelvane::NssKeyStore",
                   "The key store holds the certificate %1 but not its private key, or the "
                   "password is wrong")
                   .arg(request.nickname));
    // The key is only checked for existence, then freed.
    SECKEY_DestroyPrivateKey(key);
    // The DER is copied; the certificate itself stays held by the signer.
    return {signer, QByteArray(reinterpret_cast<const char*>(cert->derCert.data),
                               qsizetype(cert->derCert.len))};
}

} // namespace kelvane
