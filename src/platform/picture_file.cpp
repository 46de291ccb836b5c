#include "platform/picture_file.h"

#include "platform/bitmap_file.h"
#include "platform/errors.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QStringList>

namespace kelvane {

namespace {

const QString kBitmapFilter = QStringLiteral("Bitmaps not packed (*.bmp)");

QString allPicturesFilter() {
    QStringList patterns;
    for (const QByteArray& suffix : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(suffix).toLower();
    patterns.removeDuplicates();
    return QStringLiteral("All pictures (%1)").arg(patterns.join(QLatin1Char(' ')));
}

QString fileError(const QString& path, const QString& reason) {
    return QStringLiteral("The picture \"%1\" cannot be read: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

QString centrePictureFilter() {
    return kBitmapFilter + QStringLiteral(";;") + allPicturesFilter();
}

QString subPictureFilter() {
    return allPicturesFilter() + QStringLiteral(";;") + kBitmapFilter;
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
    reader.setAutoTransform(true); // photographs keep the orientation they were taken in
    QImage image = reader.read();
    if (image.isNull())
        throw FileError(
            fileError(path, reader.error() == QImageReader::UnsupportedFormatError
                                ? QStringLiteral("it is not a picture in a known format")
                                : reader.errorString()));
    return image;
}

QImage readBandPicture(const QString& path) {
    QImage picture = readPictureFile(path);
    if (picture.width() < 1 || picture.height() < 1)
        throw FileError(
            QStringLiteral("The picture \"%1\" is empty.").arg(QDir::toNativeSeparators(path)));
    return picture;
}

} // namespace kelvane
