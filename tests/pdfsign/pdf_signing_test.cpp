// Signing a PDF and checking it back, with Poppler's pdfsig as the independent reader.
#include "pdfsign/incremental_update.h"
#include "pdfsign/nss_key_store.h"
#include "pdfsign/pdf_signer.h"
#include "pdfsign/sign_errors.h"
#include "pdfsign/signature_check.h"
#include "sign_fixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <openssl/cms.h>
#include <qpdf/QPDF.hh>

namespace kelvane::test {

namespace {

// Used to turn pixels of the rendered page back into millimetres.
constexpr double kMmPerInch = 25.4;

// Each test gets its own temporary directory, and path names files inside it.
class PdfSigning : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir_.filePath(QLatin1String(name)); }

    // Signs with fixed settings, place {5, 6, 0}, a reason and a location, and the seal from
    // measuredSeal; the seal test below expects this place to put the seal's centre at 50 and 60
    // mm.
    SignResult sign(const QString& in, const QString& out, const SigningKey& key,
                    CmsProfile profile = CmsProfile::AdobeDetached) {
        SignJob job;
        job.input = in;
        job.output = out;
        job.place = {5, 6, 0};
        job.reason = QStringLiteral("Approved");
        job.location = QStringLiteral("Riga");
        job.profile = profile;
        return signPdf(job, key, measuredSeal());
    }

    // Trusts only the test CA, so signatures made with the fixture keys can check as trusted.
    TrustChoice trust() const { return {testKeys().caPem}; }

    QTemporaryDir dir_;
};

// Whether the last signature's CMS carries a signing-time attribute (PAdES has none).
bool cmsHasSigningTime(const QByteArray& file) {
    // The +12 skips the text "/ByteRange [". The second and third numbers bound the gap that holds
    // /Contents as hex in angle brackets, so one byte is dropped at each end; for 0 1000 5002 300
    // the hex runs from offset 1001 to 5000.
    const qsizetype at = file.lastIndexOf("/ByteRange [");
    const QList<QByteArray> range =
        file.mid(at + 12, file.indexOf(']', at) - at - 12).simplified().split(' ');
    const qsizetype holeStart = range[1].toLongLong(), holeEnd = range[2].toLongLong();
    const QByteArray der = QByteArray::fromHex(file.mid(holeStart + 1, holeEnd - holeStart - 2));
    BIO* in = BIO_new_mem_buf(der.constData(), int(der.size()));
    CMS_ContentInfo* cms = d2i_CMS_bio(in, nullptr);
    BIO_free(in);
    // A parse failure both fails the test and returns false.
    EXPECT_NE(cms, nullptr);
    if (!cms)
        return false;
    // Only the first signer of the CMS is inspected.
    CMS_SignerInfo* si = sk_CMS_SignerInfo_value(CMS_get0_SignerInfos(cms), 0);
    const bool has = CMS_signed_get_attr_by_NID(si, NID_pkcs9_signingTime, -1) >= 0;
    CMS_ContentInfo_free(cms);
    return has;
}

// Runs Poppler's pdfsig on the file and returns its text report, which the tests search for fixed
// phrases.
QString pdfsig(const QString& pdf) {
    const ToolRun run = runTool(QStringLiteral("pdfsig"), {pdf});
    return run.output;
}

TEST_F(PdfSigning, PopplerAndVerifyAcceptTheWholeSignedFileForEitherKindOfXref) {
    const struct {
        bool xrefStreams;
        CmsProfile profile;
        const char* subFilter;
    } cases[] = {{false, CmsProfile::AdobeDetached, "adbe.pkcs7.detached"},
                 {true, CmsProfile::CadesDetached, "ETSI.CAdES.detached"}};
    // One case uses a classic xref table with the Adobe profile, and the other uses xref streams
    // with the CAdES profile.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subFilter);
        writeLetter(path("letter.pdf"), c.xrefStreams ? withXrefStreams() : LetterPlan());
        const SignResult r = sign(path("letter.pdf"), path("signed.pdf"), companyKey(), c.profile);
        EXPECT_TRUE(r.signer.contains(QLatin1String(kCompanyName)));

        const QString report = pdfsig(path("signed.pdf"));
        EXPECT_TRUE(report.contains("Signature is Valid")) << report.toStdString();
        EXPECT_TRUE(report.contains("Total document signed")) << report.toStdString();
        EXPECT_TRUE(report.contains(kCompanyName)) << report.toStdString();
        EXPECT_TRUE(report.contains(c.subFilter)) << report.toStdString();
        // Only the Adobe profile may carry a signing-time attribute inside the CMS.
        EXPECT_EQ(cmsHasSigningTime(fileBytes(path("signed.pdf"))),
                  c.profile == CmsProfile::AdobeDetached);
        // The letter's bytes come first, unchanged.
        EXPECT_TRUE(fileBytes(path("signed.pdf")).startsWith(fileBytes(path("letter.pdf"))));

        // The project's own checker must agree with pdfsig: one signature, covering the whole
        // file, in field Signature1.
        const std::vector<SignatureReport> checks = checkPdfSignatures(path("signed.pdf"), trust());
        ASSERT_EQ(checks.size(), 1u);
        EXPECT_TRUE(checks[0].valid()) << checks[0].certificateProblem.toStdString();
        EXPECT_TRUE(checks[0].coversWholeFile);
        EXPECT_EQ(checks[0].field, QStringLiteral("Signature1"));
        EXPECT_EQ(checks[0].commonName, QLatin1String(kCompanyName));
        EXPECT_EQ(checks[0].subFilter, QLatin1String(c.subFilter));
    }
}

TEST_F(PdfSigning, SealStandsAtItsPlaceAndTrueSize) {
    writeLetter(path("letter.pdf"));
    sign(path("letter.pdf"), path("signed.pdf"), companyKey());
    // The blue box is found on a 100 dpi render, and at 100 / 25.4 px per mm it must measure
    // kSealSideMm and be centred at 50, 60 mm, each within half a millimetre.
    constexpr int kDpi = 100;
    const QRectF box = blueBox(renderFirstPage(path("signed.pdf"), kDpi));
    const double pxPerMm = kDpi / kMmPerInch;
    EXPECT_NEAR(box.width() / pxPerMm, kSealSideMm, 0.5);
    EXPECT_NEAR(box.height() / pxPerMm, kSealSideMm, 0.5);
    EXPECT_NEAR(box.center().x() / pxPerMm, 50, 0.5);
    EXPECT_NEAR(box.center().y() / pxPerMm, 60, 0.5);
}

TEST_F(PdfSigning, SecondSignatureKeepsTheFirstValid) {
    writeLetter(path("letter.pdf"));
    sign(path("letter.pdf"), path("once.pdf"), companyKey());
    // The second signing takes the once-signed file as input and appends to it.
    sign(path("once.pdf"), path("twice.pdf"), secondKey());

    const QString report = pdfsig(path("twice.pdf"));
    EXPECT_EQ(report.count("Signature is Valid"), 2) << report.toStdString();
    EXPECT_TRUE(report.contains(kSecondName)) << report.toStdString();

    const std::vector<SignatureReport> checks = checkPdfSignatures(path("twice.pdf"), trust());
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[1].field, QStringLiteral("Signature2"));
    // The first signature no longer reaches the end of the file, because the second revision
    // follows it, yet nothing after it changed what it signed.
    EXPECT_FALSE(checks[0].coversWholeFile);
    EXPECT_FALSE(checks[0].changedAfter);
    EXPECT_TRUE(checks[0].valid());
    EXPECT_TRUE(checks[1].valid());
}

TEST_F(PdfSigning, OneChangedByteOfThePageInvalidatesTheSignature) {
    writeLetter(path("letter.pdf"));
    sign(path("letter.pdf"), path("signed.pdf"), companyKey());
    QByteArray bytes = fileBytes(path("signed.pdf"));
    // Changing one letter of the page text alters signed bytes, so the digest no longer matches
    // and the signature is not intact.
    const qsizetype at = bytes.indexOf("Kelvane test letter");
    ASSERT_GT(at, 0);
    bytes[at] = 'J';
    writeBytes(path("changed.pdf"), bytes);

    const QString report = pdfsig(path("changed.pdf"));
    EXPECT_FALSE(report.contains("Signature is Valid")) << report.toStdString();
    const std::vector<SignatureReport> checks = checkPdfSignatures(path("changed.pdf"), trust());
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_FALSE(checks[0].intact);
    EXPECT_FALSE(checks[0].valid());
}

TEST_F(PdfSigning, ARevisionThatChangesThePageAfterSigningIsReported) {
    writeLetter(path("letter.pdf"));
    sign(path("letter.pdf"), path("signed.pdf"), companyKey());
    QByteArray bytes = fileBytes(path("signed.pdf"));
    // A later revision that gives page 1 new content: the signed bytes stay intact.
    QPDF pdf;
    pdf.processMemoryFile("signed", bytes.constData(), size_t(bytes.size()));
    // Page 1's content stream is found through Root, Pages and the first entry of Kids.
    QPDFObjectHandle content =
        pdf.getRoot().getKey("/Pages").getKey("/Kids").getArrayItem(0).getKey("/Contents");
    ASSERT_TRUE(content.isStream());
    const QByteArray forged = "BT /F1 14 Tf 72 760 Td (Pay 1000000 to Mallory) Tj ET\n";
    // The new stream keeps the old object number and generation, so the appended revision replaces
    // the page content.
    const RevisionObject object{content.getObjectID(), content.getGeneration(),
                                "<< /Length " + QByteArray::number(forged.size()) +
                                    " >>\nstream\n" + forged + "\nendstream"};
    const QByteArray root = "/Root " + QByteArray::number(pdf.getRoot().getObjectID()) + " 0 R";
    // The revision is appended after the base that findRevisionBase finds, with the old trailer
    // /Size and the same /Root.
    bytes += writeRevision(findRevisionBase(bytes), {object},
                           {int(pdf.getTrailer().getKey("/Size").getIntValue()), root})
                 .bytes;
    writeBytes(path("forged.pdf"), bytes);

    const std::vector<SignatureReport> checks = checkPdfSignatures(path("forged.pdf"), trust());
    ASSERT_EQ(checks.size(), 1u);
    // The signed byte ranges are untouched, so the signature is intact, but changedAfter reports
    // the later page change and valid() is false.
    EXPECT_TRUE(checks[0].intact);
    EXPECT_FALSE(checks[0].coversWholeFile);
    EXPECT_TRUE(checks[0].changedAfter);
    EXPECT_FALSE(checks[0].valid());
}

TEST_F(PdfSigning, AKindOfSignatureThatIsNotCheckedIsNeverCalledValid) {
    writeLetter(path("letter.pdf"));
    sign(path("letter.pdf"), path("signed.pdf"), companyKey());
    QByteArray bytes = fileBytes(path("signed.pdf"));
    // The new name is padded with spaces to the same 20 bytes, so every offset and the ByteRange
    // stay correct.
    bytes.replace("/adbe.pkcs7.detached", "/adbe.pkcs7.sha1    ");
    writeBytes(path("sha1.pdf"), bytes);
    const std::vector<SignatureReport> checks = checkPdfSignatures(path("sha1.pdf"), trust());
    ASSERT_EQ(checks.size(), 1u);
    // An unsupported SubFilter is flagged through kindSupported, and valid() is false even though
    // the bytes are intact.
    EXPECT_FALSE(checks[0].kindSupported);
    EXPECT_FALSE(checks[0].valid());
}

TEST_F(PdfSigning, UntrustedSignerIsIntactButNotValid) {
    writeLetter(path("letter.pdf"));
    sign(path("letter.pdf"), path("signed.pdf"), companyKey());
    // Without the test CA the system's store does not know the signer.
    const std::vector<SignatureReport> checks = checkPdfSignatures(path("signed.pdf"), {});
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_TRUE(checks[0].intact);
    EXPECT_FALSE(checks[0].certificateTrusted);
    // An untrusted signer comes with a non-empty text explaining the certificate problem.
    EXPECT_FALSE(checks[0].certificateProblem.isEmpty());
    EXPECT_FALSE(checks[0].valid());
}

TEST_F(PdfSigning, KeyInAnNssDatabaseSignsThereAndOnlyWithItsPassword) {
    writeLetter(path("letter.pdf"));
    // Opens the key by nickname from the test NSS database directory with no module given, passing
    // the password as SecretText.
    auto open = [](const char* password, const char* nick) {
        SecretText s;
        s.append(password, strlen(password));
        return openNssKey({testKeys().nssDir, QLatin1String(nick), {}}, s);
    };
    // A wrong password and an unknown nickname both throw SigningKeyError.
    EXPECT_THROW(open("wrong", kNssNickname), SigningKeyError);
    EXPECT_THROW(open(kCompanyPassword, "No Such Certificate"), SigningKeyError);

    const SigningKey key = open(kCompanyPassword, kNssNickname);
    EXPECT_EQ(key.key, nullptr); // the key stays in the database
    // NSS cannot add the signing-certificate attribute: PAdES is refused, not weakened.
    EXPECT_THROW(sign(path("letter.pdf"), path("pades.pdf"), key, CmsProfile::CadesDetached),
                 SigningKeyError);
    // The default Adobe profile does sign with the key held in NSS, and both pdfsig and the
    // project's checker accept the result.
    sign(path("letter.pdf"), path("signed.pdf"), key);
    const QString report = pdfsig(path("signed.pdf"));
    EXPECT_TRUE(report.contains("Signature is Valid")) << report.toStdString();
    EXPECT_TRUE(report.contains(kCompanyName)) << report.toStdString();
    const std::vector<SignatureReport> checks = checkPdfSignatures(path("signed.pdf"), trust());
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_TRUE(checks[0].valid()) << checks[0].certificateProblem.toStdString();
}

TEST_F(PdfSigning, KeyOnAPkcs11TokenSignsThereAndOnlyWithItsPin) {
    // makeSoftToken prepares a SoftHSM token, and the key is then opened through its PKCS#11
    // module instead of a database directory.
    makeSoftToken();
    writeLetter(path("letter.pdf"));
    auto open = [](const char* pin) {
        SecretText s;
        s.append(pin, strlen(pin));
        return openNssKey({{}, QLatin1String(kTokenNickname), QLatin1String(kSoftHsmModule)}, s);
    };
    // A wrong PIN must throw with a message containing "Wrong password", and if the token opens
    // anyway the test records a failure.
    try {
        open("0000");
        ADD_FAILURE() << "a wrong PIN opened the token";
    } catch (const SigningKeyError& e) {
        EXPECT_TRUE(e.message().contains("Wrong password")) << e.message().toStdString();
    }
    sign(path("letter.pdf"), path("signed.pdf"), open(kTokenPin));
    const QString report = pdfsig(path("signed.pdf"));
    EXPECT_TRUE(report.contains("Signature is Valid")) << report.toStdString();
    EXPECT_TRUE(checkPdfSignatures(path("signed.pdf"), trust()).at(0).valid());
}

} // namespace

} // namespace kelvane::test
