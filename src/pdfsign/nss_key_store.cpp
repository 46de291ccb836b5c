/*
 * Opens the store through openNssSigner and turns the result into a SigningKey. OpenSSL parses the
 * certificate's DER, the chain stays empty, and the NSS signer goes into store.
 */
#include "pdfsign/nss_key_store.h"

#include "pdfsign/nss_signer.h"
#include "pdfsign/sign_errors.h"

#include <QCoreApplication>

namespace kelvane {

SigningKey openNssKey(const NssKeyRequest& request, const SecretText& password) {
    NssOpened opened = openNssSigner({request.databaseDir, request.nickname, request.pkcs11Module},
                                     password.c_str());
    SigningKey out;
    // d2i_X509 advances the pointer it is given, so a separate copy is passed.
    const auto* der = reinterpret_cast<const unsigned char*>(opened.certificateDer.constData());
    out.certificate.reset(d2i_X509(nullptr, &der, long(opened.certificateDer.size())));
    if (!out.certificate)
        throw SigningKeyError(
            QCoreApplication::translate("kelvane::NssKeyStore", "The certificate %1 cannot be read")
                .arg(request.nickname));
    // NSS adds the chain itself when it builds the CMS.
    out.chain.reset(sk_X509_new_null());
    out.store = std::move(opened.signer);
    return out;
}

} // namespace kelvane
