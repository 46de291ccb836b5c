#pragma once
// Signing the user's PDF: a signature field with the seal as its appearance, and a CMS
// signature over every byte of the file but the signature's own hole, appended to the file
// as a new revision. The file's earlier bytes are never rewritten, so earlier signatures
// stay valid; the output replaces its file only once completely written.
#include "pdfsign/cms_signature.h"
#include "pdfsign/signing_key.h"
#include "pdfstamp/page_geometry.h"
#include "pdfstamp/seal_artwork.h"

#include <QDateTime>
#include <QRectF>
#include <QString>

namespace kelvane {

struct SignJob {
    QString input, output;
    int page = 1; // from 1
    SealPlacement place;
    QString fieldName; // empty: the first free "SignatureN"
    QString reason, location;
    CmsProfile profile = CmsProfile::AdobeDetached;
    bool label = false; // the signer's name and the time beside the seal
    QDateTime time;     // when it is signed; null: now
};

struct SignResult {
    QString fieldName;
    QString signer; // the certificate's subject
    QRectF rect;    // the widget in the page's user space
    qint64 bytes = 0;
};

// Throws SigningRefused (an encrypted PDF, no such page, a taken field name, the output
// being the input), PdfPasswordError and PdfDamagedError (a PDF qpdf would have to
// repair), SigningKeyError or FileError. Nothing is written whenever it throws.
SignResult signPdf(const SignJob& job, const SigningKey& signer, const SealArtwork& seal);

// The output name offered for input: "<input>-signed.pdf" beside it.
QString defaultSignedName(const QString& input);

// "D:20261213110000+00'00'": a PDF date.
QByteArray pdfDate(const QDateTime& time);

} // namespace kelvane
