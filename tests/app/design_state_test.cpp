// The state beside the design's values: changed since last saved or opened, its name, the
// recent files and the recovery copy.
#include "app/design_state.h"
#include "app/recovery_file.h"
#include "test_helpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kelvane {
namespace {

TEST(DesignState, ChangedUntilSavedOpenedOrNew) {
    DesignState s;
    int notified = 0;
    s.changed = [&] { ++notified; };
    EXPECT_FALSE(s.isModified());
    EXPECT_EQ(s.displayName(), QStringLiteral("Untitled"));
    s.markChanged();
    s.markChanged(); // one notice per change of state, not per edit
    EXPECT_TRUE(s.isModified());
    EXPECT_EQ(notified, 1);
    s.markClean(QStringLiteral("/home/a/seals/round.kvf"));
    EXPECT_FALSE(s.isModified());
    EXPECT_EQ(s.displayName(), QStringLiteral("round.kvf"));
    s.markRecovered(QString());
    EXPECT_TRUE(s.isModified());
    EXPECT_EQ(s.displayName(), QStringLiteral("Untitled"));
    EXPECT_EQ(designWindowTitle(QStringLiteral("round.kvf"), QStringLiteral("Kelvane 1.2")),
              QStringLiteral("round.kvf[*] - Kelvane 1.2"));
}

TEST(RecentFiles, NewestFirstOnceAndAtMostEight) {
    QStringList recent;
    for (int i = 1; i <= 10; ++i)
        recent = withRecentFile(recent, QStringLiteral("/d/%1.kvf").arg(i));
    ASSERT_EQ(recent.size(), kRecentFileCount);
    EXPECT_EQ(recent.first(), QStringLiteral("/d/10.kvf"));
    EXPECT_EQ(recent.last(), QStringLiteral("/d/3.kvf"));
    recent = withRecentFile(recent, QStringLiteral("/d/../d/5.kvf"));
    EXPECT_EQ(recent.first(), QStringLiteral("/d/5.kvf"));
    EXPECT_EQ(recent.count(QStringLiteral("/d/5.kvf")), 1);
    EXPECT_EQ(recent.size(), kRecentFileCount);
}

TEST(RecoveryFile, WrittenWholeOfferedBackAndRemoved) {
    QTemporaryDir dir;
    const RecoveryFile recovery(dir.filePath(QStringLiteral("not/yet/made")));
    EXPECT_FALSE(recovery.leftBehind());
    ASSERT_TRUE(recovery.write("first design", QStringLiteral("/home/a/round.kvf")));
    ASSERT_TRUE(recovery.write("second design", QStringLiteral("/home/a/round.kvf")));
    const auto left = recovery.leftBehind();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->originalName, QStringLiteral("/home/a/round.kvf"));
    QFile f(left->designPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "second design");
    // Nothing but the two files: no temporary file stays behind.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("not/yet/made"))).entryList(QDir::Files).size(), 2);
    recovery.remove();
    EXPECT_FALSE(recovery.leftBehind());
}

TEST(RecoveryFile, UnwritableFolderIsReported) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    const RecoveryFile recovery(dir.filePath(QStringLiteral("file/sub")));
    EXPECT_FALSE(recovery.write("design", QString()));
    EXPECT_FALSE(recovery.leftBehind());
}

} // namespace
} // namespace kelvane
