/*
 * Tests UndoSnapshots, which writes the raster to numbered files in its folder and, on restore,
 * reads back the newest and drops it from the list. It checks an exact colour round trip, a
 * refusal to save without a folder, and a damaged newest file that is reported as FileError and
 * dropped while older snapshots stay.
 */
#include "platform/errors.h"
#include "raster/undo_snapshots.h"
#include "test_helpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kelvane {
namespace {

TEST(UndoSnapshots, EveryRasterColourComesBackExactly) {
    QTemporaryDir dir;
    UndoSnapshots undo(dir.path() + "/");
    Canvas raster(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            raster.setPixel(x, y, rgb(x, y, x ^ y)); // stored cut to 5-6-5
    const QImage before = raster.image().copy();
    undo.save(raster);
    EXPECT_TRUE(QFile::exists(dir.path() + "/orlixundo1.bmp"));
    raster.fill(kBlack);
    ASSERT_TRUE(undo.restore(raster));
    EXPECT_EQ(raster.image(), before);
    // Once every snapshot is used, restore returns false.
    EXPECT_FALSE(undo.restore(raster)); // nothing left
}

// Without the private folder there is nowhere safe for a snapshot: not the current
// folder, not the shared temporary folder.
TEST(UndoSnapshots, WithoutAFolderSavingIsRefused) {
    QTemporaryDir cwd;
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cwd.path()));
    // With an empty folder path, save throws FileError, adds no snapshot and writes nothing to the
    // current folder.
    UndoSnapshots undo{QString()};
    Canvas raster(20, 20);
    EXPECT_THROW(undo.save(raster), FileError);
    EXPECT_EQ(undo.count(), 0);
    EXPECT_TRUE(QDir(cwd.path()).isEmpty());
    // Puts back the process's current folder for the tests that follow.
    QDir::setCurrent(saved);
}

TEST(UndoSnapshots, DamagedSnapshotIsReportedAndDropped) {
    QTemporaryDir dir;
    UndoSnapshots undo(dir.path() + "/");
    Canvas raster(50, 50);
    undo.save(raster);
    raster.fill(kBlack);
    undo.save(raster);
    {
        QFile f(undo.fileName(2));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file keeps the "BM" signature but no readable image.
        f.write("BMnot really");
    }
    const QImage current = raster.image().copy();
    EXPECT_THROW(undo.restore(raster), FileError);
    // The failed restore leaves the raster as it was and drops only the damaged snapshot.
    EXPECT_EQ(raster.image(), current);
    EXPECT_EQ(undo.count(), 1);
    ASSERT_TRUE(undo.restore(raster)); // the older one is still there
    EXPECT_EQ(raster.pixel(0, 0), kWhite);
}

} // namespace
} // namespace kelvane
