// PDFs that cannot simply be stamped: each gets its own answer, and the input (and any
// output already there) is never changed unless the user said yes.
#include "pdf_fixtures.h"
#include "pdfstamp/pdf_stamper.h"
#include "test_helpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace kelvane {
namespace {

using namespace test;

class PdfRefusals : public testing::Test {
protected:
    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    StampJob job(const char* input, const char* output = "out.pdf") const {
        return StampJob{path(input), path(output), {1}, {10, 10, 0}};
    }
    static SealArtwork seal() { return SealArtwork{30, measuredSealContent(30), {}}; }
    void writeBytes(const char* name, const QByteArray& bytes) const {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Stamping fails with E whose message holds every one of words; the input and the
    // output already there stay byte for byte.
    template <class E>
    std::optional<E> expectRefused(const StampJob& j, std::initializer_list<const char*> words) {
        writeBytes("out.pdf", "the user's older file");
        const QByteArray input = fileBytes(j.input);
        try {
            stampPdf(j, seal());
        } catch (const E& e) {
            for (const char* w : words)
                EXPECT_TRUE(e.message().contains(QString::fromLatin1(w), Qt::CaseInsensitive))
                    << e.message().toStdString() << " lacks " << w;
            EXPECT_EQ(fileBytes(j.input), input);
            EXPECT_EQ(fileBytes(path("out.pdf")), "the user's older file");
            EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(),
                      QDir(dir_.path()).entryList({QStringLiteral("*")}, QDir::Files).size())
                << "a temporary file stayed behind";
            return e;
        } catch (const std::exception& e) {
            ADD_FAILURE() << "other error: " << e.what();
            return std::nullopt;
        }
        ADD_FAILURE() << "stamped without a word";
        return std::nullopt;
    }
    QTemporaryDir dir_;
};

TEST_F(PdfRefusals, EncryptedWithoutUserPasswordIsStampedAndStaysEncrypted) {
    TestPdf plan;
    plan.ownerPassword = "owner";
    writeTestPdf(path("in.pdf"), plan);
    ASSERT_TRUE(readPdfFacts(path("in.pdf")).encrypted);
    const StampResult r = stampPdf(job("in.pdf"), seal());
    EXPECT_TRUE(r.encrypted);
    EXPECT_TRUE(readPdfFacts(path("out.pdf")).encrypted);
    EXPECT_FALSE(findSeal(renderPage(path("out.pdf"), 1, 72)).blue.isEmpty());
    EXPECT_TRUE(runTool(QStringLiteral("pdftotext"), {path("out.pdf"), QStringLiteral("-")})
                    .contains("Kelvane test page 1"));
}

TEST_F(PdfRefusals, PasswordProtectedGetsAClearMessage) {
    TestPdf plan;
    plan.userPassword = "secret";
    plan.ownerPassword = "owner";
    writeTestPdf(path("in.pdf"), plan);
    EXPECT_THROW(readPdfFacts(path("in.pdf")), PdfPasswordError);
    expectRefused<PdfPasswordError>(job("in.pdf"), {"password"});
}

TEST_F(PdfRefusals, SignedIsStampedOnlyWhenConfirmed) {
    TestPdf plan;
    plan.withSignature = true;
    writeTestPdf(path("in.pdf"), plan);
    EXPECT_TRUE(readPdfFacts(path("in.pdf")).signedDocument);
    const auto e =
        expectRefused<PdfConfirmationNeeded>(job("in.pdf"), {"signature", "no longer be valid"});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->reason(), PdfConfirmationNeeded::Reason::Signature);

    StampJob confirmed = job("in.pdf");
    confirmed.signatureConfirmed = true;
    stampPdf(confirmed, seal());
    EXPECT_FALSE(findSeal(renderPage(path("out.pdf"), 1, 72)).blue.isEmpty());
}

TEST_F(PdfRefusals, UnsignedFormIsNoSignature) {
    writeTestPdf(path("in.pdf"), TestPdf{});
    EXPECT_FALSE(readPdfFacts(path("in.pdf")).signedDocument);
}

TEST_F(PdfRefusals, TruncatedPdfGetsQpdfsReasonAndNothingIsWritten) {
    writeTestPdf(path("whole.pdf"), TestPdf{});
    const QByteArray whole = fileBytes(path("whole.pdf"));
    writeBytes("in.pdf", whole.left(whole.size() / 2));
    // qpdf names what it missed: the cross-reference table at the end of the file.
    expectRefused<PdfDamagedError>(job("in.pdf"), {"damaged", "startxref"});
}

TEST_F(PdfRefusals, NotAPdfAtAll) {
    writeBytes("in.pdf", "Dear colleague,\nplease find the seal attached.\n");
    expectRefused<PdfDamagedError>(job("in.pdf"), {"not a PDF"});
    writeBytes("empty.pdf", "");
    expectRefused<PdfDamagedError>(job("empty.pdf"), {"not a PDF"});
}

TEST_F(PdfRefusals, MissingInputIsAFileError) {
    expectRefused<FileError>(job("nowhere.pdf"), {"nowhere.pdf"});
}

TEST_F(PdfRefusals, WritingOverTheInputNeedsAYes) {
    writeTestPdf(path("in.pdf"), TestPdf{});
    const QByteArray input = fileBytes(path("in.pdf"));
    StampJob over = job("in.pdf", "in.pdf");
    try {
        stampPdf(over, seal());
        ADD_FAILURE() << "the input was replaced without a yes";
    } catch (const PdfConfirmationNeeded& e) {
        EXPECT_EQ(e.reason(), PdfConfirmationNeeded::Reason::Overwrite);
    }
    EXPECT_EQ(fileBytes(path("in.pdf")), input);
    // Through a link it is the same file.
    ASSERT_TRUE(QFile::link(path("in.pdf"), path("link.pdf")));
    EXPECT_THROW(stampPdf(job("in.pdf", "link.pdf"), seal()), PdfConfirmationNeeded);
    EXPECT_EQ(fileBytes(path("in.pdf")), input);

    over.overwriteConfirmed = true;
    stampPdf(over, seal());
    EXPECT_NE(fileBytes(path("in.pdf")), input);
    EXPECT_FALSE(findSeal(renderPage(path("in.pdf"), 1, 72)).blue.isEmpty());
}

TEST_F(PdfRefusals, StampedNameSitsBesideTheInput) {
    EXPECT_EQ(defaultStampedName(QStringLiteral("/a/b/letter.v2.pdf")),
              QStringLiteral("/a/b/letter.v2-stamped.pdf"));
    EXPECT_EQ(defaultStampedName(QStringLiteral("letter.pdf")),
              QStringLiteral("letter-stamped.pdf"));
}

} // namespace
} // namespace kelvane
