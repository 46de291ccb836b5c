/*
 * Tests the headless command line end to end. Argument lists either count as command-line requests
 * or are left for the window. Unknown commands get the help text and exit code. With "Quotation
 * marks" on, both info and the drawing load see the converted quotes. Render writes 300-pixel
 * images in three file formats, and bad render requests exit non-zero without leaving the output
 * file.
 */
#include "app/design_loading.h"
#include "cli/command_line.h"
#include "document/design_capture.h"
#include "test_helpers.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>

namespace kelvane {

// Takes its output and error streams as arguments, so the test can point them at strings and
// search what info printed.
int runInfoCommand(const QStringList& args, QTextStream& out, QTextStream& err);

namespace {

TEST(CommandLine, RecognisesHeadlessCommands) {
    EXPECT_TRUE(isCommandLineRequest({"render", "-o", "x.png"}));
    EXPECT_TRUE(isCommandLineRequest({"--help"}));
    EXPECT_TRUE(isCommandLineRequest({"stamp"})); // answered, not a hidden window
    EXPECT_FALSE(isCommandLineRequest({}));
    // A Qt option such as -style belongs to the window, not the command line.
    EXPECT_FALSE(isCommandLineRequest({"-style", "fusion"}));
    EXPECT_FALSE(isCommandLineRequest({"design.kvf"})); // a file opens in the window
}

TEST(CommandLine, UnknownCommandAnswersWithTheHelpAndExitsTwo) {
    // Capture starts before the run and is read back after it, so the help and error text printed
    // to stderr can be searched.
    testing::internal::CaptureStderr();
    const int code = runCommandLine({"frobnicate", "x"});
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, kExitUnknownCommand);
    EXPECT_NE(said.find("unknown command \"frobnicate\""), std::string::npos) << said;
    EXPECT_NE(said.find("Usage:"), std::string::npos) << said;
    EXPECT_NE(said.find("kelvane render"), std::string::npos) << said;
}

// "Quotation marks" on converts the quotes of a read design on the command line as the
// window's check box does, so that render and info show the seal the window shows.
TEST(CommandLine, DesignWithQuotationMarksHasItsQuotesConverted) {
    SealDocument doc;
    // Starts from the start-up design and then replaces its texts, so only the quote handling
    // differs from what a user sees on launch.
    loadStartupDesign(doc);
    doc.TopLines->setPlainText(QStringLiteral("SEAL \"KELVANE\""));
    doc.CentreLines->setPlainText(QStringLiteral("\"A\" B"));
    doc.Controls.QuotationMarks = true;
    QTemporaryDir dir;
    const QString path = dir.filePath("quotes.kvf");
    ASSERT_TRUE(writeDesignFile(path, captureDesign(doc)).ok());
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    ASSERT_EQ(runInfoCommand({"info", path}, out, err), 0) << errText.toStdString();
    // QTextStream buffers its writes; without the flush outText could still be empty when it is
    // searched.
    out.flush();
    EXPECT_TRUE(outText.contains(QString::fromUtf8("top \"SEAL «KELVANE»\"")))
        << outText.toStdString();
    EXPECT_TRUE(outText.contains(QString::fromUtf8("\"«A» B\""))) << outText.toStdString();

    SealDocument drawn;
    loadDesignFile(drawn, path); // what render draws
    EXPECT_EQ(drawn.TopLines->toPlainText(), QString::fromUtf8("SEAL «KELVANE»"));
}

TEST(CommandLine, RendersTheStartupDesignAtTheAskedSize) {
    QTemporaryDir dir;
    for (const char* name : {"seal.png", "seal.bmp", "seal.jpg"}) {
        const QString out = dir.filePath(QString::fromLatin1(name));
        // Each extension is rendered and read back with QImage, which must find exactly the asked
        // 300 by 300 pixels.
        EXPECT_EQ(runCommandLine({"render", "-o", out, "--size", "300"}), 0);
        const QImage img(out);
        EXPECT_EQ(img.size(), QSize(300, 300)) << name;
    }
}

TEST(CommandLine, BadRequestsFailWithNonZeroExit) {
    QTemporaryDir dir;
    const QString out = dir.filePath("x.png");
    // 249 and 2801 fail while 300 succeeds, so both ends of the accepted size range are probed
    // from just outside.
    EXPECT_NE(runCommandLine({"render", "-o", out, "--size", "249"}), 0);
    EXPECT_NE(runCommandLine({"render", "-o", out, "--size", "2801"}), 0);
    EXPECT_NE(runCommandLine({"render", "-o", out, "--size", "big"}), 0);
    // No -o means there is nowhere to write.
    EXPECT_NE(runCommandLine({"render", "--size", "300"}), 0);
    EXPECT_NE(runCommandLine({"render", "-o", dir.filePath("no/such/folder/x.png")}), 0);
    EXPECT_NE(runCommandLine({"render", dir.filePath("missing.kvf"), "-o", out}), 0);
    // None of the failed runs may leave x.png behind, not even a partial one.
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace
} // namespace kelvane
