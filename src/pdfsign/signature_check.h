#pragma once
// Checking a PDF's signatures as a reader does: each signature's bytes against its CMS,
// its byte range against the file, what later revisions changed, and its certificate
// against a trust store.
#include "pdfsign/cms_signature.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace kelvane {

struct SignatureReport {
    QString field;
    QString subFilter;
    QString subject, commonName;
    QDateTime signingTime; // the CMS's signing time, else the dictionary's /M
    // The byte range starts at the file's first byte and leaves out exactly the signature's
    // own hex string: nothing else of the file goes unsigned.
    bool rangeSound = false;
    // A detached CMS over the byte range (adbe.pkcs7.detached, ETSI.CAdES.detached); other
    // kinds (the old adbe.pkcs7.sha1, bare PKCS#1) are listed but not checked.
    bool kindSupported = false;
    bool intact = false;          // the signed bytes are unchanged and the signature holds
    bool coversWholeFile = false; // no revision follows the signed one
    // A later revision changed the document: more than adding signatures.
    bool changedAfter = false;
    bool certificateTrusted = false;
    QString certificateProblem;
    QDateTime certificateExpiry;

    bool valid() const { return rangeSound && intact && !changedAfter && certificateTrusted; }
};

// Throws PdfPasswordError, PdfDamagedError or FileError when the PDF cannot be read.
std::vector<SignatureReport> checkPdfSignatures(const QString& path, const TrustChoice& trust);

} // namespace kelvane
