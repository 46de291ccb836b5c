#pragma once
// The signer: a certificate, its private key and the certificates that lead to its
// issuer, read from a PKCS#12 file.
#include "pdfsign/key_store_signer.h"
#include "pdfsign/openssl_handles.h"
#include "pdfsign/secret_text.h"

#include <QDateTime>
#include <QString>
#include <memory>

namespace kelvane {

struct SigningKey {
    X509Ptr certificate;
    KeyPtr key;         // null when store signs
    CertStackPtr chain; // may be empty, never null
    std::shared_ptr<KeyStoreSigner> store;
};

// Reads a PKCS#12 file (.p12, .pfx) with its password. Throws SigningKeyError for a wrong
// password, a file without a certificate or without its private key, a key that does not
// belong to the certificate, or a file that is no PKCS#12 at all; FileError when it cannot
// be read.
SigningKey readPkcs12(const QString& path, const SecretText& password);

// Throws SigningKeyError when the certificate is not yet valid, or has expired and
// allowExpired is false.
void checkCertificateDates(const SigningKey& signer, bool allowExpired);

// "CN=Company,O=...": the subject as RFC 2253 writes it.
QString certificateSubject(const X509* certificate);
// The subject's common name, or the whole subject when it has none.
QString certificateName(const X509* certificate);
QDateTime certificateExpiry(const X509* certificate);
QDateTime asn1Time(const ASN1_TIME* time);

} // namespace kelvane
