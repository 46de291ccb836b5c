#pragma once
// Undo of the raster effects: before each effect the raster is written to the private
// temporary folder as "orlixundo" N ".bmp", N = 1 for the oldest. "Undo" reads back the
// newest and deletes it. At most 20 snapshots are kept: the oldest goes first and the
// others move down one number, so the files are always 1..count().
#include "platform/canvas.h"

#include <QString>

namespace kelvane {

class UndoSnapshots {
public:
    static constexpr int kDefaultLimit = 20;

    // folder ends with a path separator; an empty folder (the private one could not be
    // made) keeps no snapshots and refuses save().
    explicit UndoSnapshots(QString folder, int limit = kDefaultLimit);

    // UndoCount: the number of snapshot files.
    int count() const { return count_; }
    QString fileName(int n) const;

    // Writes raster as snapshot count() + 1 (a Windows bitmap). Throws FileError when the file
    // cannot be written or there is no folder; the count then stays as it was.
    void save(const Canvas& raster);

    // Reads the newest snapshot into raster and deletes it. Returns false when there is
    // none. Throws FileError when the file cannot be read (the raster is then untouched
    // and the unreadable snapshot is dropped, so that older ones stay reachable).
    bool restore(Canvas& raster);

    // Deletes every snapshot, newest first ("Create", exit). Files already gone are
    // ignored.
    void clear();

private:
    void dropOldest();

    QString folder_;
    int limit_;
    int count_ = 0;
};

} // namespace kelvane
