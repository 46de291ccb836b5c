#include "raster/undo_snapshots.h"

#include "platform/errors.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

namespace kelvane {

UndoSnapshots::UndoSnapshots(QString folder, int limit)
    : folder_(std::move(folder)), limit_(std::max(limit, 1)) {}

QString UndoSnapshots::fileName(int n) const {
    return folder_ + QStringLiteral("orlixundo") + QString::number(n) + QStringLiteral(".bmp");
}

void UndoSnapshots::dropOldest() {
    QFile::remove(fileName(1));
    for (int n = 2; n <= count_; ++n)
        QFile::rename(fileName(n), fileName(n - 1));
    --count_;
}

void UndoSnapshots::save(const Canvas& raster) {
    if (count_ >= limit_)
        dropOldest();
    const QString name = fileName(count_ + 1);
    // A 24-bit bitmap holds every colour of the 5-6-5 raster exactly.
    if (!raster.image().save(name, "BMP"))
        throw FileError(QStringLiteral("Cannot write the undo snapshot %1").arg(name));
    ++count_;
}

bool UndoSnapshots::restore(Canvas& raster) {
    if (count_ <= 0)
        return false;
    const QString name = fileName(count_);
    QImageReader reader(name, "BMP");
    QImage img = reader.read();
    QFile::remove(name);
    --count_;
    if (img.isNull())
        throw FileError(
            QStringLiteral("Cannot read the undo snapshot %1: %2").arg(name, reader.errorString()));
    raster.image() = img.convertToFormat(QImage::Format_RGB32);
    return true;
}

void UndoSnapshots::clear() {
    for (int n = count_; n >= 1; --n)
        QFile::remove(fileName(n));
    count_ = 0;
}

} // namespace kelvane
