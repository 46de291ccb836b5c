// Writing whole files: a failed write names the system's reason and leaves the previous
// file as it was.
#include "platform/output_file.h"
#include "platform/whole_file_writing.h"
#include "test_helpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

namespace kelvane {
namespace {

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(WholeFileWriting, WritesAndReplaces) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.bin");
    EXPECT_EQ(writeWholeFile(path, "first"), QString());
    EXPECT_EQ(writeWholeFile(path, "second"), QString());
    EXPECT_EQ(contentOf(path), QByteArray("second"));
    EXPECT_FALSE(writeWholeFile(dir.filePath("no/such/folder/a.bin"), "x").isEmpty());
}

// A file size limit makes the system refuse the write as a full disk does; the message
// is the system's ("File too large"), not "Unknown error", for a large write and for a
// small one that only fails when it is flushed.
TEST(WholeFileWriting, AFailedWriteGivesTheSystemsReasonAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.bin");
    ASSERT_EQ(writeWholeFile(path, "previous"), QString());

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString large = writeWholeFile(path, QByteArray(64 * 1024, 'x'));
    const QString buffered = writeWholeFile(path, QByteArray(4000, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(large, QStringLiteral("File too large"));
    EXPECT_EQ(buffered, QStringLiteral("File too large"));
    EXPECT_EQ(contentOf(path), QByteArray("previous"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.bin"}); // no leftovers
}

// Batch work leaves new files' flush to one flush of the folder at its end: a new file
// still comes out whole or not at all, a replaced one as before. (Last here: the setting
// holds for the rest of the process.)
TEST(WholeFileWriting, NewFilesFlushedLaterStillComeOutWholeOrNotAtAll) {
    QTemporaryDir dir;
    deferFlushOfNewOutputs();
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString tooLarge = writeWholeFile(dir.filePath("big.bin"), QByteArray(4000, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(tooLarge, QStringLiteral("File too large"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    const QString path = dir.filePath("a.bin");
    EXPECT_EQ(writeWholeFile(path, "first"), QString());
    EXPECT_EQ(writeWholeFile(path, "second"), QString());
    EXPECT_EQ(contentOf(path), QByteArray("second"));
    EXPECT_EQ(flushOutputFolder(dir.path()), QString());
    EXPECT_EQ(flushOutputFolder(dir.filePath("missing")),
              QStringLiteral("No such file or directory"));
}

} // namespace
} // namespace kelvane
