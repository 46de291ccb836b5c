// kelvane sign and kelvane verify from the command line: the password's ways in, the
// exit codes, and a refused password that leaves no trace.
#include "test_helpers.h"

#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <unistd.h>

namespace kelvane {

// These are declared here rather than taken from a header, so they must match the definitions the
// test links against.
int runSignCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int runVerifyCommand(const QStringList& args, QTextStream& out, QTextStream& err);

namespace {

// Both the PKCS#12 file and the pw file hold this password. The text "not-the-password" is the
// wrong one, searched for later as a trace.
constexpr const char* kPassword = "Sesame-Command-7431";

struct Outcome {
    int code = -1;
    QString out, err;
};

// QTextStream buffers its output, so both streams are flushed before the strings are read. Without
// that, messages could be missing from the Outcome.
Outcome run(int (*command)(const QStringList&, QTextStream&, QTextStream&),
            const QStringList& args) {
    Outcome o;
    QTextStream out(&o.out), err(&o.err);
    o.code = command(args, out, err);
    out.flush();
    err.flush();
    return o;
}

// openssl runs inside dir, so the relative file names in args are read and written there. A failed
// ASSERT here ends only this helper, not the calling test.
void openssl(const QString& dir, const QStringList& args) {
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(QStringLiteral("openssl"), args);
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// An A4 letter as a word processor writes it.
void writeLetter(const QString& path) {
    // The painter is declared after the writer, so it is destroyed first. That ends the page
    // before the writer finishes the file.
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&writer);
    p.drawText(QPointF(500, 500), QStringLiteral("Dear colleague, the contract is attached."));
}

// A self-signed company certificate (its own trust anchor), its key in company.p12, the
// password in pw, and a one-page letter.
class SignCommand : public ::testing::Test {
protected:
    // Makes a P-256 key with a self-signed certificate, then exports both to company.p12 under
    // kPassword. Signing with the pw file, which ends in a newline, succeeds only if the command
    // drops that newline.
    void SetUp() override {
        const QString d = keys_.path();
        openssl(d, {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                    "-nodes", "-keyout", "company.key", "-out", "company.pem", "-days", "5",
                    "-subj", "/CN=Command Test Company"});
        openssl(d, {"pkcs12", "-export", "-inkey", "company.key", "-in", "company.pem", "-out",
                    "company.p12", "-passout", QStringLiteral("pass:") + kPassword});
        writeFile(keys_.filePath("pw"), QByteArray(kPassword) + "\n");
        // wrong-pw sits in keys_, which the trace search never scans, so its own copy of the wrong
        // password cannot be mistaken for a leak.
        writeFile(keys_.filePath("wrong-pw"), "not-the-password\n");
        writeLetter(work_.filePath("letter.pdf"));
    }

    QString key(const char* name) const { return keys_.filePath(QLatin1String(name)); }
    QString work(const char* name) const { return work_.filePath(QLatin1String(name)); }

    QTemporaryDir keys_, work_;
};

// The file is signed twice. First the password comes from a file, with the seal at 5,5. Then the
// already signed file is signed again, taking the password from an environment variable and adding
// --pades and --label. verify must then report two valid signatures.
TEST_F(SignCommand, SignsWithThePasswordFromAFileOrTheEnvironmentAndVerifyAgrees) {
    const Outcome signedByFile =
        run(runSignCommand, {"sign", work("letter.pdf"), "-o", work("signed.pdf"), "--cert",
                             key("company.p12"), "--password-file", key("pw"), "--at", "5,5"});
    ASSERT_EQ(signedByFile.code, 0) << signedByFile.err.toStdString();
    EXPECT_TRUE(signedByFile.out.contains("Command Test Company"));

    qputenv("KELVANE_TEST_SIGN_PASSWORD", kPassword);
    const Outcome signedByEnv =
        run(runSignCommand,
            {"sign", work("signed.pdf"), "-o", work("twice.pdf"), "--cert", key("company.p12"),
             "--password-env", "KELVANE_TEST_SIGN_PASSWORD", "--at", "15,5", "--pades", "--label"});
    // The variable is removed at once so the password does not stay in the test process's
    // environment.
    qunsetenv("KELVANE_TEST_SIGN_PASSWORD");
    ASSERT_EQ(signedByEnv.code, 0) << signedByEnv.err.toStdString();

    const Outcome verified =
        run(runVerifyCommand, {"verify", work("twice.pdf"), "--trust", key("company.pem")});
    EXPECT_EQ(verified.code, 0) << verified.out.toStdString();
    EXPECT_EQ(verified.out.count("Result: valid"), 2) << verified.out.toStdString();
    EXPECT_TRUE(verified.out.contains("Signed range: the whole file but later revisions"));
    EXPECT_TRUE(verified.out.contains("CN=Command Test Company"));
}

TEST_F(SignCommand, AtTextPutsTheSealOnTheWordsOrNamesTheMissingText) {
    const Outcome found =
        run(runSignCommand,
            {"sign", work("letter.pdf"), "-o", work("signed.pdf"), "--cert", key("company.p12"),
             "--password-file", key("pw"), "--at-text", "contract", "--offset", "0,5"});
    // --at-text finds "contract" on page 1 and places the seal there with the given offset.
    EXPECT_EQ(found.code, 0) << found.err.toStdString();
    EXPECT_TRUE(found.out.contains("on page 1"));
    const Outcome missing =
        run(runSignCommand,
            {"sign", work("letter.pdf"), "-o", work("missing.pdf"), "--cert", key("company.p12"),
             "--password-file", key("pw"), "--at-text", "Director"});
    // Text that is absent gives exit code 2 with an error naming the text, and no output file is
    // written.
    EXPECT_EQ(missing.code, 2);
    EXPECT_TRUE(missing.err.contains("Director")) << missing.err.toStdString();
    EXPECT_FALSE(QFile::exists(work("missing.pdf")));
}

TEST_F(SignCommand, VerifyExitsOneForAChangedFileAndTwoForAnUnreadableOne) {
    ASSERT_EQ(run(runSignCommand, {"sign", work("letter.pdf"), "-o", work("signed.pdf"), "--cert",
                                   key("company.p12"), "--password-file", key("pw"), "--at", "5,5"})
                  .code,
              0);
    QFile f(work("signed.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    // The page's size, inside the signed range.
    const qsizetype box = bytes.indexOf("/MediaBox");
    ASSERT_GT(box, 0);
    // This turns "/MediaBox" into "/mediaBox", one byte inside the signed range. The length is
    // kept the same, and the bytes are rewritten in place from offset 0.
    bytes[box + 1] = 'm';
    f.seek(0);
    f.write(bytes);
    f.close();
    const Outcome changed =
        run(runVerifyCommand, {"verify", work("signed.pdf"), "--trust", key("company.pem")});
    EXPECT_EQ(changed.code, 1) << changed.out.toStdString();
    EXPECT_TRUE(changed.out.contains("NOT VALID"));

    writeFile(work("junk.pdf"), "not a pdf at all");
    EXPECT_EQ(run(runVerifyCommand, {"verify", work("junk.pdf")}).code, 2);
    // A file that is not a PDF exits 2, while an unsigned but readable letter exits 0: having no
    // signature is not a failure.
    EXPECT_EQ(run(runVerifyCommand, {"verify", work("letter.pdf")}).code, 0);
}

TEST_F(SignCommand, WrongPasswordWritesNothingAndLeavesNoTrace) {
    QTemporaryDir home, tmp;
    // HOME and TMPDIR point into fresh folders only for this one call, so anything the command
    // leaves there can be searched. They are restored right after.
    const QByteArray savedHome = qgetenv("HOME"), savedTmp = qgetenv("TMPDIR");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    const Outcome wrong =
        run(runSignCommand, {"sign", work("letter.pdf"), "-o", work("signed.pdf"), "--cert",
                             key("company.p12"), "--password-file", key("wrong-pw")});
    qputenv("HOME", savedHome);
    qputenv("TMPDIR", savedTmp);
    EXPECT_NE(wrong.code, 0);
    EXPECT_TRUE(wrong.err.contains("Wrong password")) << wrong.err.toStdString();
    EXPECT_FALSE(QFile::exists(work("signed.pdf")));
    for (const QString& folder : {home.path(), tmp.path(), work_.path()}) {
        // Every file is searched, hidden ones included and in all subfolders, for the text of the
        // wrong password.
        QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_FALSE(file.readAll().contains("not-the-password"))
                << file.fileName().toStdString();
        }
    }
    EXPECT_FALSE(wrong.err.contains("not-the-password"));
}

TEST_F(SignCommand, PasswordArgumentAndTwoKeySourcesAreRefused) {
    // A password on the command line, or a second key source beside the PKCS#12 file, is refused
    // with code 2 and a message.
    for (const QStringList& extra :
         {QStringList{"--password", kPassword}, QStringList{"--nss-dir", "/tmp", "--nick", "x"},
          QStringList{"--pkcs11-module", "/usr/lib/p11.so"}}) {
        const Outcome o =
            run(runSignCommand,
                QStringList{"sign", work("letter.pdf"), "--cert", key("company.p12")} + extra);
        EXPECT_EQ(o.code, 2) << extra.join(' ').toStdString();
        EXPECT_FALSE(o.err.isEmpty());
    }
    // letter-signed.pdf must not appear, even though these runs give no -o.
    EXPECT_FALSE(QFile::exists(work("letter-signed.pdf")));

    // No password given and no terminal to ask on (as under ctest): the key needs one.
    if (!isatty(STDIN_FILENO)) {
        const Outcome none =
            run(runSignCommand, {"sign", work("letter.pdf"), "--cert", key("company.p12")});
        EXPECT_EQ(none.code, 2);
        EXPECT_TRUE(none.err.contains("needs a password")) << none.err.toStdString();
    }

    // An output through a link, or onto the input itself, is refused before any work.
    ASSERT_TRUE(QFile::link(work("elsewhere.pdf"), work("link.pdf")));
    for (const QString& target : {work("link.pdf"), work("letter.pdf")}) {
        const Outcome o = run(runSignCommand, {"sign", work("letter.pdf"), "-o", target, "--cert",
                                               key("company.p12"), "--password-file", key("pw")});
        EXPECT_EQ(o.code, 2) << target.toStdString();
        EXPECT_FALSE(o.err.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(work("elsewhere.pdf")));
}

} // namespace
} // namespace kelvane
