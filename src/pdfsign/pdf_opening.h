#pragma once
// Reading a PDF to sign or to check its signatures (within this folder): the file's
// bytes once, and qpdf on those very bytes, so that what is signed is what was read.
#include <QByteArray>
#include <QString>
#include <qpdf/QPDF.hh>

namespace kelvane {

// Larger files are refused before they are read.
constexpr qint64 kMaxPdfBytes = qint64(1) << 30;

// Throws FileError, or PdfDamagedError for a file over kMaxPdfBytes.
QByteArray readPdfBytes(const QString& path);

enum class PdfPurpose { Signing, Checking };

// Opens bytes (read from path) into pdf, strictly: a file qpdf would have to repair is
// refused, since a revision appended to it would build on a structure readers disagree
// about. For signing, an encrypted file is refused too. Throws PdfPasswordError,
// PdfDamagedError or SigningRefused. pdf keeps pointing into bytes: keep them alive.
void openPdfBytes(QPDF& pdf, const QByteArray& bytes, const QString& path, PdfPurpose purpose);

inline void openPdfForSigning(QPDF& pdf, const QByteArray& bytes, const QString& path) {
    openPdfBytes(pdf, bytes, path, PdfPurpose::Signing);
}

} // namespace kelvane
