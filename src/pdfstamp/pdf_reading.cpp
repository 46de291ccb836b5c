/*
 * Opens a PDF with qpdf strictly and reads from it the page geometry and whether it is signed.
 * openPdf first looks for the header with QFile. It then lets qpdf parse with recovery off and
 * walks the page tree. Each qpdf failure becomes PdfPasswordError, FileError or PdfDamagedError,
 * and any warning gathered while reading is refused as damage too. pageGeometry and hasSignature
 * work on a QPDF that openPdf has already opened.
 */
#include "pdfstamp/pdf_reading.h"

#include "pdfstamp/pdf_errors.h"

#include <QCoreApplication>
#include <QFile>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

namespace kelvane {

namespace {

// A PDF's header may follow some junk, but readers look only this far for it.
constexpr qint64 kHeaderSearchBytes = 1024;
// /SigFlags bit 1: the document holds at least one signature.
constexpr long long kSignaturesExist = 1;

// Prefers qpdf's bare message detail and falls back to what() only when the detail is empty.
QString qpdfReason(const QPDFExc& e) {
    const std::string detail = e.getMessageDetail();
    return QString::fromStdString(detail.empty() ? std::string(e.what()) : detail);
}

void checkIsPdf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QCoreApplication::translate("kelvane::PdfReading", "Cannot open %1: %2")
                            .arg(path, file.errorString()));
    // Only the first kHeaderSearchBytes are read. "%PDF-" anywhere within them passes, so junk
    // before the header is accepted.
    if (!file.read(kHeaderSearchBytes).contains("%PDF-"))
        throw PdfDamagedError(
            QCoreApplication::translate("kelvane::PdfReading", "%1 is not a PDF file").arg(path));
}

double number(QPDFObjectHandle h, double fallback) {
    return h.isNumber() ? h.getNumericValue() : fallback;
}

QRectF boxRect(QPDFObjectHandle box) {
    QPDFObjectHandle::Rectangle r = box.getArrayAsRectangle();
    // Corners may come in any order.
    return QRectF(QPointF(std::min(r.llx, r.urx), std::min(r.lly, r.ury)),
                  QPointF(std::max(r.llx, r.urx), std::max(r.lly, r.ury)));
}

} // namespace

void openPdf(QPDF& pdf, const QString& path) {
    checkIsPdf(path);
    // Warnings are kept off the console but still recorded, so refuseOnWarnings can still turn
    // them into an error afterwards.
    pdf.setSuppressWarnings(true);
    // With recovery off, a broken cross-reference table makes processFile throw instead of being
    // rebuilt quietly.
    pdf.setAttemptRecovery(false);
    try {
        pdf.processFile(QFile::encodeName(path).constData());
        // Walking the page tree reads every page object: a cut-off file fails here.
        QPDFPageDocumentHelper(pdf).getAllPages();
    } catch (const QPDFExc& e) {
        // A password failure gets its own error type, so callers can tell it apart from damage.
        if (e.getErrorCode() == qpdf_e_password)
            throw PdfPasswordError(QCoreApplication::translate(
                                       "kelvane::PdfReading",
                                       "%1 needs a password to open. Only a PDF that opens without "
                                       "a password can be stamped.")
                                       .arg(path));
        // qpdf_e_system is an operating-system I/O failure, so it is reported as a file error, not
        // as a damaged PDF.
        if (e.getErrorCode() == qpdf_e_system)
            throw FileError(QCoreApplication::translate("kelvane::PdfReading", "Cannot read %1: %2")
                                .arg(path, qpdfReason(e)));
        throw PdfDamagedError(QCoreApplication::translate("kelvane::PdfReading",
                                                          "%1 is damaged and cannot be stamped: %2")
                                  .arg(path, qpdfReason(e)));
    } catch (const std::exception& e) {
        // Any other exception while reading also counts as damage, with its what() text as the
        // reason.
        throw PdfDamagedError(QCoreApplication::translate("kelvane::PdfReading",
                                                          "%1 is damaged and cannot be stamped: %2")
                                  .arg(path, QString::fromLocal8Bit(e.what())));
    }
    // Recovery being off does not stop warnings, so reading that succeeded with complaints is
    // still refused here.
    refuseOnWarnings(pdf, path);
}

void refuseOnWarnings(QPDF& pdf, const QString& path) {
    if (!pdf.anyWarnings())
        return;
    // Only the first warning is shown, even when there are several.
    const std::vector<QPDFExc> warnings = pdf.getWarnings();
    throw PdfDamagedError(QCoreApplication::translate("kelvane::PdfReading",
                                                      "%1 is damaged and cannot be stamped: %2")
                              .arg(path, qpdfReason(warnings.front())));
}

PageGeometry pageGeometry(QPDFPageObjectHelper& page) {
    PageGeometry g;
    const QRectF media = boxRect(page.getMediaBox());
    const QRectF crop = boxRect(page.getCropBox());
    // Readers show the crop box clipped to the media box.
    g.box = crop.intersected(media);
    // When the crop box and the media box do not overlap, the intersection is empty, and the whole
    // media box is used instead.
    if (g.box.isEmpty())
        g.box = media;
    QPDFObjectHandle rotate = page.getAttribute("/Rotate", false);
    // A /Rotate that is not an integer counts as 0. Other values are folded, so -90 becomes 270
    // and 45 becomes 0.
    g.rotate = normalizedRotation(rotate.isInteger() ? rotate.getIntValue() : 0);
    g.userUnit = number(page.getObjectHandle().getKey("/UserUnit"), 1.0);
    // Written as !(x > 0) so that a NaN falls back to 1 as well as zero or a negative value.
    if (!(g.userUnit > 0))
        g.userUnit = 1.0;
    return g;
}

bool hasSignature(QPDF& pdf) {
    QPDFObjectHandle form = pdf.getRoot().getKey("/AcroForm");
    if (!form.isDictionary())
        return false;
    QPDFObjectHandle flags = form.getKey("/SigFlags");
    // The /SigFlags bit settles it at once. Otherwise only a /Sig field whose value is a
    // dictionary (a filled signature) counts, so empty signature fields do not.
    if (flags.isInteger() && (flags.getIntValue() & kSignaturesExist))
        return true;
    QPDFAcroFormDocumentHelper acro(pdf);
    for (QPDFFormFieldObjectHelper& field : acro.getFormFields())
        if (field.getFieldType() == "/Sig" && field.getValue().isDictionary())
            return true;
    return false;
}

} // namespace kelvane
