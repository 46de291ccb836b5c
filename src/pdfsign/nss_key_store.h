#pragma once
// A signer whose key stays where it is kept: in an NSS database (a browser's or
// certutil's) or on a PKCS#11 token loaded into NSS. NSS makes the CMS signature; the key
// never leaves the store.
#include "pdfsign/signing_key.h"

#include <QString>

namespace kelvane {

struct NssKeyRequest {
    QString databaseDir;  // the NSS database folder ("sql:" is added when missing)
    QString nickname;     // the certificate's nickname; "token:label" on a token
    QString pkcs11Module; // a PKCS#11 library to load into NSS; empty: none
};

// The password unlocks the database or the token. Throws SigningKeyError for a wrong
// password, an unknown nickname, a certificate without its private key or a store that
// cannot be opened.
SigningKey openNssKey(const NssKeyRequest& request, const SecretText& password);

} // namespace kelvane
