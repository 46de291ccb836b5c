#pragma once
// Opening a PDF with qpdf and reading what stamping needs from it (within this folder).
#include "pdfstamp/page_geometry.h"

#include <QString>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

namespace kelvane {

// Opens path into pdf, strictly: a file qpdf would have to repair is refused rather than
// stamped half-read. Throws PdfPasswordError, PdfDamagedError or FileError.
void openPdf(QPDF& pdf, const QString& path);

// Throws PdfDamagedError with qpdf's first warning when reading gave any.
void refuseOnWarnings(QPDF& pdf, const QString& path);

PageGeometry pageGeometry(QPDFPageObjectHelper& page);

// A digital signature is present: the form says so (/SigFlags) or a signature field
// holds a value.
bool hasSignature(QPDF& pdf);

} // namespace kelvane
