// The state beside the design's values: changed since last saved or opened, its name, the
// recent files and the recovery copy.
#include "app/design_state.h"
#include "app/recovery_file.h"
#include "test_helpers.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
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

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// Each window has its own copy, held by a lock: it is offered only when its window is
// gone, and then to one window.
TEST(RecoveryFile, ACopyIsOfferedOnlyOnceItsWindowIsGone) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("not/yet/made"));
    {
        RecoveryFile running(folder);
        EXPECT_FALSE(running.leftBehind());
        ASSERT_TRUE(running.write("first design", QStringLiteral("/home/a/round.kvf")));
        ASSERT_TRUE(running.write("second design", QStringLiteral("/home/a/round.kvf")));
        EXPECT_EQ(filesIn(folder).size(), 3) << "design, name and lock; no temporary file";
        EXPECT_FALSE(running.leftBehind()) << "its own copy";
        RecoveryFile other(folder);
        EXPECT_FALSE(other.leftBehind()) << "the copy of a window that still runs";
    } // ended without saving or discarding, as a kill would end it
    RecoveryFile next(folder);
    const auto left = next.leftBehind();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->originalName, QStringLiteral("/home/a/round.kvf"));
    QFile f(left->designPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "second design");
    RecoveryFile third(folder);
    EXPECT_FALSE(third.leftBehind()) << "held by the window that offers it";
    next.dropLeftBehind();
    EXPECT_FALSE(next.leftBehind());
    EXPECT_TRUE(filesIn(folder).isEmpty()) << filesIn(folder).join(' ').toStdString();

    // A window whose copy was removed (its design saved) holds no lock either.
    RecoveryFile saved(folder);
    ASSERT_TRUE(saved.write("design", QString()));
    saved.remove();
    EXPECT_TRUE(filesIn(folder).isEmpty()) << filesIn(folder).join(' ').toStdString();
}

// A window that was killed leaves its lock behind, naming a process that is gone.
TEST(RecoveryFile, TheLockOfAKilledWindowIsFree) {
    QTemporaryDir dir;
    QProcess gone;
    gone.start(QStringLiteral("true"));
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 pid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());
    const QString id = QStringLiteral("recovery-%1-x").arg(pid);
    // A lock as this process writes it, with the gone process's id in its first line.
    QByteArray lockText;
    {
        QLockFile own(dir.filePath(QStringLiteral("own.lock")));
        ASSERT_TRUE(own.tryLock(0));
        QFile f(dir.filePath(QStringLiteral("own.lock")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        lockText = f.readAll();
    }
    lockText = QByteArray::number(pid) + lockText.mid(lockText.indexOf('\n'));
    for (const auto& [extension, bytes] :
         {std::pair{".lock", lockText}, std::pair{".kvf", QByteArray("design")},
          std::pair{".name", QByteArray()}}) {
        QFile f(dir.filePath(id + QLatin1String(extension)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    RecoveryFile next(dir.path());
    const auto left = next.leftBehind();
    ASSERT_TRUE(left);
    EXPECT_EQ(left->designPath, dir.filePath(id + ".kvf"));
}

TEST(RecoveryFile, UnwritableFolderIsReported) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    RecoveryFile recovery(dir.filePath(QStringLiteral("file/sub")));
    EXPECT_FALSE(recovery.write("design", QString()));
    EXPECT_FALSE(recovery.leftBehind());
}

} // namespace
} // namespace kelvane
