#include "platform/picture_file.h"

#include "platform/bitmap_file.h"
#include "platform/errors.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QStringList>

namespace kelvane {

namespace {

QString bitmapFilter() {
    return QCoreApplication::translate("kelvane::PictureFile", "Bitmaps not packed (*.bmp)");
}

QString allPicturesFilter() {
    QStringList patterns;
    for (const QByteArray& suffix : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(suffix).toLower();
    patterns.removeDuplicates();
    return QCoreApplication::translate("kelvane::PictureFile", "All pictures (%1)")
        .arg(patterns.join(QLatin1Char(' ')));
}

// The reasons given by the bitmap reader and by Qt are sentences with their own full
// stop; the message ends in one, not two.
QString fileError(const QString& path, QString reason) {
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return QCoreApplication::translate("kelvane::PictureFile",
                                       "The picture \"%1\" cannot be read: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

// Qt's readers refuse a picture whose pixels would take more than the allocation limit
// and say only "Unable to read image data": true when the header of the picture the
// reader is about to read declares such a size. The format the header names is not what
// is allocated: a greyscale JPEG, for one, is read through four bytes a pixel.
bool beyondAllocationLimit(QSize size) {
    constexpr qint64 kReadBytesPerPixel = 4;
    const int limitMb = QImageReader::allocationLimit();
    if (!size.isValid() || limitMb <= 0)
        return false;
    return qint64(size.width()) * size.height() * kReadBytesPerPixel >
           qint64(limitMb) * 1024 * 1024;
}

} // namespace

QString centrePictureFilter() {
    return bitmapFilter() + QStringLiteral(";;") + allPicturesFilter();
}

QString subPictureFilter() {
    return allPicturesFilter() + QStringLiteral(";;") + bitmapFilter();
}

QImage readPictureFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(fileError(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(fileError(path, file.errorString()));
    if (bytes.startsWith("BM")) {
        BitmapReadResult bmp = readBitmapFile(bytes);
        if (!bmp.ok())
            throw FileError(fileError(path, bmp.message));
        return bmp.image;
    }
    // Other formats are recognised by their content, whatever the file is called.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);        // photographs keep the orientation they were taken in
    const QSize declared = reader.size(); // from the header, before the pixels are read
    const bool tooLarge = beyondAllocationLimit(declared);
    QImage image = reader.read();
    if (image.isNull()) {
        if (reader.error() == QImageReader::UnsupportedFormatError)
            throw FileError(fileError(
                path, QCoreApplication::translate("kelvane::PictureFile",
                                                  "it is not a picture in a known format")));
        if (tooLarge)
            throw FileError(
                fileError(path, QCoreApplication::translate("kelvane::PictureFile",
                                                            "it is too large (%1 x %2 pixels; a "
                                                            "picture may take %3 MB)")
                                    .arg(declared.width())
                                    .arg(declared.height())
                                    .arg(QImageReader::allocationLimit())));
        throw FileError(fileError(path, reader.errorString()));
    }
    return image;
}

QImage readBandPicture(const QString& path) {
    QImage picture = readPictureFile(path);
    if (picture.width() < 1 || picture.height() < 1)
        throw FileError(
            QCoreApplication::translate("kelvane::PictureFile", "The picture \"%1\" is empty.")
                .arg(QDir::toNativeSeparators(path)));
    return picture;
}

} // namespace kelvane
