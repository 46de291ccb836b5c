#pragma once
// The signature value of a PDF signature: a detached CMS SignedData over the signed bytes,
// SHA-256, with the signer's certificate and chain inside.
#include "pdfsign/signing_key.h"

#include <QByteArray>
#include <QDateTime>
#include <vector>

namespace kelvane {

enum class CmsProfile {
    AdobeDetached, // adbe.pkcs7.detached
    CadesDetached, // ETSI.CAdES.detached: adds the signing-certificate-v2 attribute
};

// The signed bytes: pieces of the file in order (the parts the /ByteRange names).
using SignedPieces = std::vector<QByteArrayView>;

// DER of the CMS signature. Throws SigningKeyError when OpenSSL refuses the key.
QByteArray makeCmsSignature(const SigningKey& signer, const SignedPieces& data, CmsProfile profile);

// Where checking a signer's certificate may lead.
struct TrustChoice {
    QString caFile; // PEM certificates to trust; empty: the system's store
};

struct CmsCheck {
    bool readable = false;      // a CMS SignedData at all
    bool digestMatches = false; // the signed bytes are those signed, and the signature holds
    QString subject;            // the signer's certificate
    QString commonName;
    QDateTime signingTime; // from the signed attributes; null when absent
    bool certificateTrusted = false;
    QString certificateProblem; // why not trusted, in OpenSSL's words
    QDateTime certificateExpiry;
};

CmsCheck checkCmsSignature(const QByteArray& der, const SignedPieces& data,
                           const TrustChoice& trust);

} // namespace kelvane
