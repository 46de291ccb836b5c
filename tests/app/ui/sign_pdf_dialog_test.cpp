// "Sign a PDF...": the window's seal placed on the user's page, the password asked for,
// the signed file written and its check shown.
#include "app/ui/main_window.h"
#include "app/ui/sign_pdf_dialog.h"
#include "test_helpers.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

namespace kelvane {
namespace {

// Protects the PKCS#12 file made in SetUp; the NSS test also uses it as the database password.
constexpr const char* kPassword = "Dialog-Pass-5150";

// Runs the openssl tool in the given folder and fails if it takes over a minute or exits non-zero,
// with its error output in the failure message.
void openssl(const QString& dir, const QStringList& args) {
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(QStringLiteral("openssl"), args);
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

class SignDialog : public testing::Test {
protected:
    // Each test gets a one-page A4 letter with a line of text and a self-signed EC P-256
    // certificate with an unencrypted key. Both are packed into company.p12 under the name Dialog
    // Seal and the password kPassword.
    void SetUp() override {
        w.setQuietDialogs(true);
        pdf = dir.filePath(QStringLiteral("letter.pdf"));
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&writer);
        p.drawText(QPointF(500, 500), QStringLiteral("Dear colleague"));
        p.end();
        openssl(dir.path(), {"req", "-x509", "-newkey", "ec", "-pkeyopt",
                             "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", "k.pem", "-out",
                             "c.pem", "-days", "5", "-subj", "/CN=Dialog Test Company"});
        openssl(dir.path(),
                {"pkcs12", "-export", "-inkey", "k.pem", "-in", "c.pem", "-out", "company.p12",
                 "-name", "Dialog Seal", "-passout", QStringLiteral("pass:") + kPassword});
    }
    // Builds the dialog for the letter and swaps its prompts for hooks: errors are collected
    // instead of shown, and the output is always signed.pdf. Showing it at a fixed size lays it
    // out before the test acts.
    std::unique_ptr<SignPdfDialog> open() {
        auto d = makeSignPdfDialog(w, pdf);
        EXPECT_NE(d, nullptr);
        d->reportError = [this](const QString& e) { errors << e; };
        d->setCertificate(dir.filePath(QStringLiteral("company.p12")));
        d->chooseOutput = [this](const QString&) { return out(); };
        d->resize(800, 900);
        d->show();
        return d;
    }
    QString out() const { return dir.filePath(QStringLiteral("signed.pdf")); }

    // Declared first, so it is constructed before and destroyed after the window below, which
    // lives entirely under the C locale.
    test::ScopedLocale locale{QLocale::c()};
    QTemporaryDir dir;
    QString pdf;
    QStringList errors;
    TForm1 w;
};

TEST_F(SignDialog, SignsWithTheTypedPasswordAndShowsTheSigner) {
    auto d = open();
    d->askPassword = [](const QString& prompt) {
        // The prompt names the certificate file the password is for.
        EXPECT_TRUE(prompt.contains(QStringLiteral("company.p12")));
        return std::optional<QString>(QString::fromLatin1(kPassword));
    };
    ASSERT_TRUE(d->sign()) << errors.join('\n').toStdString();
    // The self-signed company is no trust anchor of this computer: the signature is
    // intact and the outcome says why it is not called valid.
    EXPECT_TRUE(d->outcome().startsWith(QStringLiteral("Signed by CN=Dialog Test Company")))
        << d->outcome().toStdString();
    EXPECT_TRUE(d->outcome().contains(QStringLiteral("intact"))) << d->outcome().toStdString();
    EXPECT_TRUE(QFile::exists(out()));
}

TEST_F(SignDialog, PlaceAtTextMovesTheSealOntoTheWords) {
    auto d = open();
    const QPointF before = d->place();
    d->findChild<QLineEdit*>(QStringLiteral("SignAtText"))->setText(QStringLiteral("colleague"));
    // A word that is on the page moves the place; the bounds below keep the found place near the
    // page's top-left corner.
    ASSERT_TRUE(d->findText()) << errors.join('\n').toStdString();
    EXPECT_NE(d->place(), before);
    // The letter's words stand near its top-left corner.
    EXPECT_LT(d->place().x(), 6.0);
    EXPECT_LT(d->place().y(), 3.0);
    d->findChild<QLineEdit*>(QStringLiteral("SignAtText"))->setText(QStringLiteral("Director"));
    // A missing word leaves findText false and reports exactly one error, naming the word.
    EXPECT_FALSE(d->findText());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("Director")));
}

TEST_F(SignDialog, WrongOrCancelledPasswordWritesNothing) {
    auto d = open();
    d->askPassword = [](const QString&) { return std::optional<QString>(QStringLiteral("no")); };
    EXPECT_FALSE(d->sign());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("Wrong password")));
    // An empty optional is a cancelled prompt: sign fails without a further error, and neither
    // attempt writes the output.
    d->askPassword = [](const QString&) { return std::optional<QString>(); };
    EXPECT_FALSE(d->sign());
    EXPECT_EQ(errors.size(), 1);
    EXPECT_FALSE(QFile::exists(out()));
}

TEST_F(SignDialog, SignsWithAKeyInAnNssDatabase) {
    QFile pw(dir.filePath(QStringLiteral("pw")));
    ASSERT_TRUE(pw.open(QIODevice::WriteOnly));
    // The password with a newline, as a file that certutil and pk12util read through -f, -k and
    // -w.
    pw.write(QByteArray(kPassword) + "\n");
    pw.close();
    QDir(dir.path()).mkdir(QStringLiteral("db"));
    // certutil -N creates an empty sql: database in db under that password. pk12util then imports
    // company.p12 into it, taking both the database password and the file password from the same
    // file.
    for (const QStringList& step :
         {QStringList{"certutil", "-N", "-d", "sql:db", "-f", "pw"},
          QStringList{"pk12util", "-i", "company.p12", "-d", "sql:db", "-k", "pw", "-w", "pw"}}) {
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(step.front(), step.mid(1));
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    auto d = open();
    // The nickname is the -name given to the PKCS#12 file in SetUp, so it finds the imported
    // certificate in the database.
    d->setNssCertificate(dir.filePath(QStringLiteral("db")), QStringLiteral("Dialog Seal"));
    d->askPassword = [](const QString&) {
        return std::optional<QString>(QString::fromLatin1(kPassword));
    };
    ASSERT_TRUE(d->sign()) << errors.join('\n').toStdString();
    EXPECT_TRUE(d->outcome().startsWith(QStringLiteral("Signed by CN=Dialog Test Company")))
        << d->outcome().toStdString();
}

} // namespace
} // namespace kelvane
