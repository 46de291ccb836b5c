/*
 * Keeps a stack of raster snapshots as numbered bitmap files in one folder, and count_ is the only
 * state held in memory. save writes the raster as file count_ + 1, restore reads the newest file
 * back and deletes it, and clear deletes them all. The files must stay numbered 1..count_ with no
 * gaps, so dropOldest renumbers them when the limit is reached.
 */
#include "raster/undo_snapshots.h"

#include "platform/bitmap_file.h"
#include "platform/errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>

namespace kelvane {

// The limit is held at 1 or more. With a limit of 0, the check in save would already hold at a
// count of 0, and dropOldest would take count_ to -1.
UndoSnapshots::UndoSnapshots(QString folder, int limit)
    : folder_(std::move(folder)), limit_(std::max(limit, 1)) {}

QString UndoSnapshots::fileName(int n) const {
    return folder_ + QStringLiteral("orlixundo") + QString::number(n) + QStringLiteral(".bmp");
}

// Renames in ascending order so that each target name has just been freed. With a count of 3: file
// 1 is removed, 2 becomes 1, 3 becomes 2, and the count becomes 2. Failed removes or renames are
// ignored.
void UndoSnapshots::dropOldest() {
    QFile::remove(fileName(1));
    for (int n = 2; n <= count_; ++n)
        QFile::rename(fileName(n), fileName(n - 1));
    --count_;
}

void UndoSnapshots::save(const Canvas& raster) {
    // Without the private folder the snapshot would land in the current folder.
    if (folder_.isEmpty())
        throw FileError(QCoreApplication::translate(
            "kelvane::UndoSnapshots", "There is no private temporary folder for the undo "
                                      "copy, so the effect is not applied."));
    // At the limit, room is made first, so with a limit of 20 and 20 files the new snapshot
    // becomes number 20 again.
    if (count_ >= limit_)
        dropOldest();
    const QString name = fileName(count_ + 1);
    // A 16-bit (5-6-5) bitmap holds every colour of the creation raster exactly, at two
    // thirds of the bytes of a 24-bit one; a full-colour canvas needs 24 bits.
    QFile file(name);
    // If open fails, the && stops before writeBitmapFile is called.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         writeBitmapFile(raster.image(), file, raster.highColour() ? 16 : 24);
    // The error text is taken before close, so it describes the failed open or write.
    const QString reason = file.errorString();
    file.close();
    // Checking the error after close also catches a failed flush of buffered data.
    if (!written || file.error() != QFileDevice::NoError) {
        // The partial file is deleted and count_ stays unchanged, so the numbering 1..count_ still
        // holds.
        QFile::remove(name);
        throw FileError(QCoreApplication::translate("kelvane::UndoSnapshots",
                                                    "Cannot write the undo snapshot %1: %2")
                            .arg(name, reason));
    }
    ++count_;
}

bool UndoSnapshots::restore(Canvas& raster) {
    if (count_ <= 0)
        return false;
    const QString name = fileName(count_);
    QFile file(name);
    BitmapReadResult read;
    QString reason;
    if (file.open(QIODevice::ReadOnly)) {
        read = readBitmapFile(file.readAll());
        reason = read.message;
    } else {
        reason = file.errorString();
    }
    file.close();
    // The file is deleted and the count lowered before the check, so even an unreadable snapshot
    // is used up.
    QFile::remove(name);
    --count_;
    if (!read.ok() || read.image.isNull())
        throw FileError(QCoreApplication::translate("kelvane::UndoSnapshots",
                                                    "Cannot read the undo snapshot %1: %2")
                            .arg(name, reason));
    raster.setImage(read.image);
    return true;
}

void UndoSnapshots::clear() {
    // count_ is reset whether or not each removal succeeds.
    for (int n = count_; n >= 1; --n)
        QFile::remove(fileName(n));
    count_ = 0;
}

} // namespace kelvane
