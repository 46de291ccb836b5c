/*
 * Saves a seal's artwork to a binary file with QDataStream and reads it back in the same fixed
 * order: a magic number and version, the side and ink sizes, the content, then a count and that
 * many named images. The writer goes through QSaveFile, so the target is replaced only when commit
 * succeeds. The reader checks the magic, the version and the image count before it trusts the
 * rest, and turns any failed stream read into one FileError.
 */
#include "pdfapp/seal_artwork_file.h"

#include "platform/errors.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace kelvane {

namespace {

// The reader refuses a file whose first two words differ from these, so any change to the order
// written below needs a new version.
constexpr quint32 kMagic = 0x4B534541; // "KSEA"
constexpr quint32 kVersion = 1;
// A seal carries its picture and nothing more; a larger count is not this file.
constexpr quint32 kMaxImages = 8;

QString cannotWrite(const QString& path) {
    return QCoreApplication::translate("kelvane::SealArtworkFile", "Cannot write the seal to %1")
        .arg(path);
}
QString cannotRead(const QString& path) {
    return QCoreApplication::translate("kelvane::SealArtworkFile", "Cannot read the seal from %1")
        .arg(path);
}

} // namespace

void writeSealArtworkFile(const QString& path, const SealArtwork& seal) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(cannotWrite(path));
    QDataStream s(&file);
    s << kMagic << kVersion << seal.sideMm << seal.inkMm << seal.content
      << quint32(seal.images.size());
    for (const ArtworkImage& im : seal.images)
        s << im.name << im.image; // PNG inside: lossless, alpha kept
    if (s.status() != QDataStream::Ok || !file.commit())
        throw FileError(cannotWrite(path));
}

SealArtwork readSealArtworkFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(cannotRead(path));
    QDataStream s(&file);
    quint32 magic = 0, version = 0, images = 0;
    SealArtwork seal;
    s >> magic >> version;
    if (magic != kMagic || version != kVersion)
        throw FileError(cannotRead(path));
    s >> seal.sideMm >> seal.inkMm >> seal.content >> images;
    if (images > kMaxImages)
        throw FileError(cannotRead(path));
    // The status test stops the loop at the first short or broken read, instead of pushing empty
    // images for the rest of the count.
    for (quint32 k = 0; k < images && s.status() == QDataStream::Ok; ++k) {
        ArtworkImage im;
        s >> im.name >> im.image;
        seal.images.push_back(im);
    }
    if (s.status() != QDataStream::Ok)
        throw FileError(cannotRead(path));
    return seal;
}

} // namespace kelvane
