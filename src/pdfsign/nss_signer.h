#pragma once
// NSS's side of a key kept in an NSS database or on a PKCS#11 token (within this folder):
// opening the store, finding the certificate and its key, and signing with it.
#include "pdfsign/key_store_signer.h"

#include <QString>
#include <memory>

namespace kelvane {

struct NssStoreRequest {
    QString databaseDir, nickname, pkcs11Module;
};

struct NssOpened {
    std::shared_ptr<KeyStoreSigner> signer;
    QByteArray certificateDer;
};

// Throws SigningKeyError.
NssOpened openNssSigner(const NssStoreRequest& request, const char* password);

} // namespace kelvane
