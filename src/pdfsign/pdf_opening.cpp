/*
 * Reads a PDF's bytes once with size and header checks, then has qpdf parse those same bytes from
 * memory with repair turned off. Every qpdf failure, warning or password prompt becomes one of the
 * program's own errors, and the message says whether signing or checking was refused. readPdfBytes
 * comes first, and openPdfBytes leaves the QPDF reading from the caller's buffer.
 */
#include "pdfsign/pdf_opening.h"

#include "pdfsign/sign_errors.h"
#include "pdfstamp/pdf_errors.h"

#include <QCoreApplication>
#include <QFile>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

namespace kelvane {

namespace {

// The "%PDF-" marker is looked for anywhere in the first this many bytes, not only at offset zero.
constexpr qint64 kHeaderSearchBytes = 1024;

QString damaged(PdfPurpose purpose) {
    return purpose == PdfPurpose::Signing
               ? QCoreApplication::translate("kelvane::PdfOpening",
                                             "%1 is damaged and cannot be signed: %2")
               : QCoreApplication::translate(
                     "kelvane::PdfOpening",
                     "%1 is damaged and its signatures cannot be checked: %2");
}

// Prefers qpdf's detail text and falls back to the full what() message when the detail is empty.
QString reasonOf(const QPDFExc& e) {
    const std::string detail = e.getMessageDetail();
    return QString::fromStdString(detail.empty() ? std::string(e.what()) : detail);
}

} // namespace

QByteArray readPdfBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QCoreApplication::translate("kelvane::PdfOpening", "Cannot open %1: %2")
                            .arg(path, file.errorString()));
    // Checked before readAll so an oversized file is never loaded; the limit is shown in MB by
    // shifting by 20, so 1 << 30 gives 1024.
    if (file.size() > kMaxPdfBytes)
        throw PdfDamagedError(
            QCoreApplication::translate("kelvane::PdfOpening",
                                        "%1 is larger than %2 MB, more than a PDF to sign")
                .arg(path)
                .arg(kMaxPdfBytes >> 20));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(QCoreApplication::translate("kelvane::PdfOpening", "Cannot read %1: %2")
                            .arg(path, file.errorString()));
    if (!bytes.left(kHeaderSearchBytes).contains("%PDF-"))
        throw PdfDamagedError(
            QCoreApplication::translate("kelvane::PdfOpening", "%1 is not a PDF file").arg(path));
    return bytes;
}

void openPdfBytes(QPDF& pdf, const QByteArray& bytes, const QString& path, PdfPurpose purpose) {
    // Warnings are kept quiet but still collected, and any one of them refuses the file after
    // parsing.
    pdf.setSuppressWarnings(true);
    // Without recovery qpdf throws instead of rebuilding a broken cross-reference table.
    pdf.setAttemptRecovery(false);
    const std::string name = QFile::encodeName(path).toStdString();
    try {
        pdf.processMemoryFile(name.c_str(), bytes.constData(), size_t(bytes.size()));
        // Walking the page tree makes damage in it throw inside this try rather than later.
        QPDFPageDocumentHelper(pdf).getAllPages();
    } catch (const QPDFExc& e) {
        if (e.getErrorCode() == qpdf_e_password)
            throw PdfPasswordError(
                QCoreApplication::translate("kelvane::PdfOpening",
                                            "%1 needs a password to open; Kelvane cannot open it")
                    .arg(path));
        throw PdfDamagedError(damaged(purpose).arg(path, reasonOf(e)));
    } catch (const std::exception& e) {
        throw PdfDamagedError(damaged(purpose).arg(path, QString::fromLocal8Bit(e.what())));
    }
    if (pdf.anyWarnings())
        throw PdfDamagedError(damaged(purpose).arg(path, reasonOf(pdf.getWarnings().front())));
    if (purpose == PdfPurpose::Signing && pdf.isEncrypted())
        throw SigningRefused(
            QCoreApplication::translate("kelvane::PdfOpening",
                                        "%1 is encrypted. Kelvane signs unencrypted PDFs only")
                .arg(path));
}

} // namespace kelvane
