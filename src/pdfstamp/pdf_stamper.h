#pragma once
// Stamping the seal onto pages of the user's PDF. The seal is one form XObject drawn on
// top of each chosen page; the pages' own content streams are kept byte for byte (their
// text stays selectable and searchable), an encryption that needs no password to open is
// kept, and the output replaces its file only once completely written.
#include "pdfstamp/page_geometry.h"
#include "pdfstamp/pdf_errors.h"
#include "pdfstamp/seal_artwork.h"

#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace kelvane {

// What the user should know about a PDF before stamping it.
struct PdfFacts {
    std::vector<PageGeometry> pages;
    bool encrypted = false;
    bool signedDocument = false; // a digital signature that stamping would break
};

// Reads path. Throws PdfPasswordError, PdfDamagedError (with qpdf's reason; a file that
// is not a PDF at all is named so) or FileError.
PdfFacts readPdfFacts(const QString& path);

// One seal on one page, for seals that differ from page to page.
struct PageSeal {
    int page = 0; // numbered from 1
    SealPlacement place;
    // Only this part of the visible page shows the seal (millimetres from its top-left
    // corner as seen): a slice of a seal across the pages' edge.
    std::optional<QRectF> clipMm;
};

struct StampJob {
    QString input, output;
    std::vector<int> pages; // numbered from 1
    SealPlacement place;
    // The user's yes to breaking a signature, and to replacing the input with the output.
    bool signatureConfirmed = false;
    bool overwriteConfirmed = false;
    // When not empty: these seals instead of place on pages (a page may carry several).
    std::vector<PageSeal> seals{};
};

struct StampResult {
    int pagesStamped = 0;
    bool encrypted = false;
};

// Writes job.output. Throws PdfConfirmationNeeded when the PDF is signed or the output is
// the input and the user has not confirmed it, the errors of readPdfFacts, and FileError
// when the output cannot be written. Nothing is written and the input is untouched
// whenever it throws.
StampResult stampPdf(const StampJob& job, const SealArtwork& seal);

// The output name offered for input: "<input>-stamped.pdf" beside it.
QString defaultStampedName(const QString& input);

// Whether a and b name the same file (also through links); false when b does not exist.
bool sameFile(const QString& a, const QString& b);

} // namespace kelvane
