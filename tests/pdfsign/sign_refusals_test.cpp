// What must stop signing, with a clear reason, before anything is written.
#include "pdfsign/pdf_signer.h"
#include "pdfsign/sign_errors.h"
#include "pdfstamp/pdf_errors.h"
#include "sign_fixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace kelvane::test {

namespace {

// Copies the text into a SecretText without its terminating zero.
SecretText secret(const char* text) {
    SecretText s;
    s.append(text, strlen(text));
    return s;
}

// Each case gives a file, a password and a phrase the SigningKeyError message must contain. A read
// that returns without throwing is itself a failure.
TEST(SigningKeys, RefusedWithTheReason) {
    const TestKeys& keys = testKeys();
    const struct {
        const char* what;
        QString file;
        const char* password;
        const char* message;
    } cases[] = {
        {"wrong password", keys.companyP12, "guess", "Wrong password"},
        {"no private key", keys.keylessP12, kCompanyPassword, "not its private key"},
        {"not a key file", keys.caPem, kCompanyPassword, "not a PKCS#12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            readPkcs12(c.file, secret(c.password));
            ADD_FAILURE() << "no refusal";
        } catch (const SigningKeyError& e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.message)))
                << e.message().toStdString();
        }
    }
}

// The second argument allows an expired certificate. The company certificate is within its 30
// days, so it passes without that allowance.
TEST(SigningKeys, ExpiredCertificateOnlyWhenAllowed) {
    const SigningKey expired = readPkcs12(testKeys().expiredP12, secret(kCompanyPassword));
    EXPECT_THROW(checkCertificateDates(expired, false), SigningKeyError);
    EXPECT_NO_THROW(checkCertificateDates(expired, true));
    EXPECT_NO_THROW(checkCertificateDates(companyKey(), false));
}

// The first line ends in CRLF, and the expected text shows the \r is dropped along with the second
// line. After wipe the text is empty. A missing file throws FileError, and an unset variable
// throws KelvaneError.
TEST(SecretTexts, FileGivesItsFirstLineAndWipesOnDestruction) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pw"));
    writeBytes(file, QByteArray(kCompanyPassword) + "\r\nsecond line\n");
    SecretText s = secretFromFile(file);
    EXPECT_STREQ(s.c_str(), kCompanyPassword);
    s.wipe();
    EXPECT_EQ(s.size(), 0u);
    EXPECT_STREQ(s.c_str(), "");
    EXPECT_THROW(secretFromFile(dir.filePath(QStringLiteral("missing"))), FileError);
    EXPECT_THROW(secretFromEnvironment(QStringLiteral("KELVANE_NO_SUCH_VARIABLE")), KelvaneError);
}

// Each case must throw a KelvaneError whose message holds the given phrase. It must also never
// create out.pdf and leave letter.pdf byte for byte unchanged, which matters most when the output
// names letter.pdf itself.
TEST(PdfSignRefusals, NothingIsWritten) {
    QTemporaryDir dir;
    auto path = [&](const char* name) { return dir.filePath(QLatin1String(name)); };
    writeLetter(path("letter.pdf"));
    // An owner password only: the file opens without a password but is still encrypted.
    writeLetter(path("encrypted.pdf"), encrypted("owner"));
    writeLetter(path("locked.pdf"), encrypted("owner", "user"));
    QByteArray cut = fileBytes(path("letter.pdf"));
    // Dropping the last third of the bytes removes the end of the file.
    cut.chop(cut.size() / 3);
    writeBytes(path("cut.pdf"), cut);

    const struct {
        const char* what;
        QString input;
        std::function<void(SignJob&)> change;
        const char* message;
    } cases[] = {
        {"encrypted", path("encrypted.pdf"), nullptr, "encrypted"},
        {"password to open", path("locked.pdf"), nullptr, "needs a password"},
        {"damaged", path("cut.pdf"), nullptr, "damaged"},
        {"no such page", path("letter.pdf"), [](SignJob& j) { j.page = 2; }, "no page 2"},
        {"off the page", path("letter.pdf"), [](SignJob& j) { j.place.xCm = 30; }, "outside"},
        {"replaces its input", path("letter.pdf"),
         [&](SignJob& j) { j.output = path("letter.pdf"); }, "replace"},
    };
    // Read after every input is written and before any signing, as the reference for the byte
    // comparison.
    const QByteArray letter = fileBytes(path("letter.pdf"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SignJob job;
        job.input = c.input;
        job.output = path("out.pdf");
        job.place = {5, 5, 0};
        if (c.change)
            c.change(job);
        try {
            signPdf(job, companyKey(), measuredSeal());
            ADD_FAILURE() << "no refusal";
        } catch (const KelvaneError& e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.message)))
                << e.message().toStdString();
        }
        EXPECT_FALSE(QFile::exists(path("out.pdf")));
        EXPECT_EQ(fileBytes(path("letter.pdf")), letter);
    }
}

// The first signing must succeed and take the field name Director. A second signer asking for the
// same name on the signed copy gets SigningRefused, and no output file is created.
TEST(PdfSignRefusals, FieldNameTakenByAnEarlierSignature) {
    QTemporaryDir dir;
    auto path = [&](const char* name) { return dir.filePath(QLatin1String(name)); };
    writeLetter(path("letter.pdf"));
    SignJob job;
    job.input = path("letter.pdf");
    job.output = path("once.pdf");
    job.place = {5, 5, 0};
    job.fieldName = QStringLiteral("Director");
    signPdf(job, companyKey(), measuredSeal());
    job.input = path("once.pdf");
    job.output = path("twice.pdf");
    EXPECT_THROW(signPdf(job, secondKey(), measuredSeal()), SigningRefused);
    EXPECT_FALSE(QFile::exists(path("twice.pdf")));
}

} // namespace

} // namespace kelvane::test
