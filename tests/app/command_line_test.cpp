#include "app/command_line.h"
#include "test_helpers.h"

#include <QImage>
#include <QTemporaryDir>

namespace kelvane {
namespace {

TEST(CommandLine, RecognisesHeadlessCommands) {
    EXPECT_TRUE(isCommandLineRequest({"render", "-o", "x.png"}));
    EXPECT_TRUE(isCommandLineRequest({"--help"}));
    EXPECT_FALSE(isCommandLineRequest({}));
    EXPECT_FALSE(isCommandLineRequest({"-style", "fusion"}));
}

TEST(CommandLine, RendersTheStartupDesignAtTheAskedSize) {
    QTemporaryDir dir;
    for (const char* name : {"seal.png", "seal.bmp", "seal.jpg"}) {
        const QString out = dir.filePath(QString::fromLatin1(name));
        EXPECT_EQ(runCommandLine({"render", "-o", out, "--size", "300"}), 0);
        const QImage img(out);
        EXPECT_EQ(img.size(), QSize(300, 300)) << name;
    }
}

TEST(CommandLine, BadRequestsFailWithNonZeroExit) {
    QTemporaryDir dir;
    const QString out = dir.filePath("x.png");
    EXPECT_NE(runCommandLine({"render", "-o", out, "--size", "249"}), 0);
    EXPECT_NE(runCommandLine({"render", "-o", out, "--size", "2801"}), 0);
    EXPECT_NE(runCommandLine({"render", "-o", out, "--size", "big"}), 0);
    EXPECT_NE(runCommandLine({"render", "--size", "300"}), 0);
    EXPECT_NE(runCommandLine({"render", "-o", dir.filePath("no/such/folder/x.png")}), 0);
    EXPECT_NE(runCommandLine({"render", dir.filePath("missing.kvf"), "-o", out}), 0);
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace
} // namespace kelvane
