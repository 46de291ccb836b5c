/*
 * Builds the files the signing tests share, each made on first use. testKeys runs the openssl,
 * certutil and pk12util commands and some OpenSSL calls in one temporary folder that lasts as long
 * as the program, and makeSoftToken loads the company key from that folder into a SoftHSM token.
 * writeLetter writes small qpdf letters, with object streams or encryption if asked, and
 * measuredSeal gives a two-colour seal of known size. renderFirstPage and blueBox turn a signed
 * file into a picture and find the seal's ink in it, while runTool, fileBytes and writeBytes wrap
 * processes and file access.
 */
#include "sign_fixtures.h"

#include "pdfsign/secret_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace kelvane::test {

namespace {

// 86,400 seconds; writeExpiredP12 moves the certificate's start 30 days (2,592,000 s) back from
// now and its end one day back.
constexpr long kSecondsPerDay = 24 * 60 * 60;

// Runs a command in dir and waits up to 60 s. A timeout or a non-zero exit code is a fatal test
// failure, reported with the arguments and the command's standard error.
void run(const QString& dir, const QString& program, const QStringList& args) {
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(program, args);
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << args.join(' ').toStdString() << ": "
                               << p.readAllStandardError().toStdString();
}

void openssl(const QString& dir, const QStringList& args) {
    run(dir, QStringLiteral("openssl"), args);
}

// certutil and pk12util (NSS's tools): a database locked with the company's password and
// its PKCS#12 file imported under kNssNickname.
void makeNssDatabase(const QString& d) {
    // The password plus a newline; certutil and pk12util read it through -f, -k and -w.
    QFile pw(d + QStringLiteral("/nss-password"));
    ASSERT_TRUE(pw.open(QIODevice::WriteOnly));
    pw.write(QByteArray(kCompanyPassword) + "\n");
    pw.close();
    QDir(d).mkdir(QStringLiteral("nssdb"));
    // Creates an empty SQL-format database in nssdb, protected by that password.
    run(d, QStringLiteral("certutil"), {"-N", "-d", "sql:nssdb", "-f", "nss-password"});
    // Needs company.key, company.pem and ca.pem already in d, so it must run after makeKeys'
    // openssl steps. -name gives the key and certificate the friendly name kNssNickname, which
    // pk12util keeps as their nickname.
    openssl(d, {"pkcs12", "-export", "-inkey", "company.key", "-in", "company.pem", "-certfile",
                "ca.pem", "-name", kNssNickname, "-out", "named.p12", "-passout",
                QStringLiteral("pass:") + QLatin1String(kCompanyPassword)});
    // -k names the database password file and -w the PKCS#12 password file; both are the same file
    // because both passwords are kCompanyPassword.
    run(d, QStringLiteral("pk12util"),
        {"-i", "named.p12", "-d", "sql:nssdb", "-k", "nss-password", "-w", "nss-password"});
}

// A self-signed certificate whose validity ended a day ago, with its key in a PKCS#12 file.
void writeExpiredP12(const QString& path) {
    // One P-256 key is both the subject key and the signing key, so the certificate is
    // self-signed.
    EVP_PKEY* key = EVP_EC_gen("prime256v1");
    X509* cert = X509_new();
    // The version is zero-based: 2 means an X.509 v3 certificate.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 7);
    X509_gmtime_adj(X509_getm_notBefore(cert), -30 * kSecondsPerDay);
    X509_gmtime_adj(X509_getm_notAfter(cert), -kSecondsPerDay);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Expired Signer"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509_set_pubkey(cert, key);
    X509_sign(cert, key, EVP_sha256());
    // No extra CA certificates are added, and the zeros leave the algorithms and iteration counts
    // to OpenSSL's defaults.
    PKCS12* p12 = PKCS12_create(kCompanyPassword, "expired", key, cert, nullptr, 0, 0, 0, 0, 0);
    FILE* f = fopen(QFile::encodeName(path).constData(), "wb");
    i2d_PKCS12_fp(f, p12);
    fclose(f);
    PKCS12_free(p12);
    X509_free(cert);
    EVP_PKEY_free(key);
}

// Order matters: the CA must exist before the two requests are signed, and makeNssDatabase reuses
// company.key, company.pem and ca.pem. -CAcreateserial keeps a serial file beside ca.pem, so the
// second signing gets a different serial.
TestKeys makeKeys(const QString& d) {
    const QString pass = QStringLiteral("pass:") + QLatin1String(kCompanyPassword);
    // A 30-day self-signed RSA CA whose critical keyUsage allows only certificate signing.
    openssl(d, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out",
                "ca.pem", "-days", "30", "-subj", "/CN=Kelvane Test CA", "-addext",
                "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign"});
    openssl(d, {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "company.key", "-out",
                "company.csr", "-subj",
                QStringLiteral("/CN=%1/O=Kelvane Seal Works").arg(QLatin1String(kCompanyName))});
    openssl(d, {"x509", "-req", "-in", "company.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                "-CAcreateserial", "-out", "company.pem", "-days", "30"});
    // company.p12 carries ca.pem as its chain; second.p12 below does not.
    openssl(d, {"pkcs12", "-export", "-inkey", "company.key", "-in", "company.pem", "-certfile",
                "ca.pem", "-out", "company.p12", "-passout", pass});
    openssl(d, {"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                "-keyout", "second.key", "-out", "second.csr", "-subj",
                QStringLiteral("/CN=%1").arg(QLatin1String(kSecondName))});
    openssl(d, {"x509", "-req", "-in", "second.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                "-CAcreateserial", "-out", "second.pem", "-days", "30"});
    openssl(d, {"pkcs12", "-export", "-inkey", "second.key", "-in", "second.pem", "-out",
                "second.p12", "-passout", pass});
    // -nokeys keeps only the certificate: the file opens with the right password but holds no
    // private key.
    openssl(d, {"pkcs12", "-export", "-nokeys", "-in", "company.pem", "-out", "keyless.p12",
                "-passout", pass});
    writeExpiredP12(d + QStringLiteral("/expired.p12"));
    makeNssDatabase(d);
    // The braces fill TestKeys in field order: caPem, companyP12, secondP12, expiredP12,
    // keylessP12, nssDir.
    return {d + "/ca.pem",      d + "/company.p12", d + "/second.p12",
            d + "/expired.p12", d + "/keyless.p12", d + "/nssdb"};
}

SigningKey keyFrom(const QString& path) {
    SecretText password;
    password.append(kCompanyPassword, strlen(kCompanyPassword));
    return readPkcs12(path, password);
}

} // namespace

// dir is declared first, so it is built before keys and destroyed after them, and QTemporaryDir
// removes the folder when the program ends. Later calls return the same keys without running any
// command.
const TestKeys& testKeys() {
    static QTemporaryDir dir;
    static const TestKeys keys = makeKeys(dir.path());
    return keys;
}

// Its token folder is a separate static temporary dir, and made confines the steps to the first
// call.
void makeSoftToken() {
    static QTemporaryDir dir;
    static bool made = false;
    if (made)
        return;
    made = true;
    const QString d = dir.path();
    QFile conf(d + QStringLiteral("/softhsm2.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("directories.tokendir = " + QFile::encodeName(d) +
               "\nobjectstore.backend = file\nlog.level = ERROR\n");
    conf.close();
    // Set before softhsm2-util runs, so the child processes started after this inherit it and find
    // the token folder.
    qputenv("SOFTHSM2_CONF", QFile::encodeName(conf.fileName()));
    // Calling testKeys here makes sure company.key and company.pem exist.
    const QString keys = QFileInfo(testKeys().companyP12).path();
    run(d, QStringLiteral("softhsm2-util"),
        {"--init-token", "--free", "--label", "KelvaneToken", "--pin", kTokenPin, "--so-pin",
         "99999"});
    // softhsm2-util imports a PKCS#8 key, so the PEM key is converted without encryption; the
    // certificate goes in as DER for pkcs11-tool.
    openssl(d, {"pkcs8", "-topk8", "-nocrypt", "-in", keys + "/company.key", "-out", "key.p8"});
    openssl(d, {"x509", "-in", keys + "/company.pem", "-outform", "DER", "-out", "cert.der"});
    run(d, QStringLiteral("softhsm2-util"),
        {"--import", "key.p8", "--token", "KelvaneToken", "--label", "company", "--id", "01",
         "--pin", kTokenPin});
    // The key and certificate share id 01 and label company, which pairs them on the token.
    // kTokenNickname joins the token label and this object label.
    run(d, QStringLiteral("pkcs11-tool"),
        {"--module", kSoftHsmModule, "--token-label", "KelvaneToken", "--login", "--pin", kTokenPin,
         "--write-object", "cert.der", "--type", "cert", "--id", "01", "--label", "company"});
}

SigningKey companyKey() {
    return keyFrom(testKeys().companyP12);
}
SigningKey secondKey() {
    return keyFrom(testKeys().secondP12);
}

void writeLetter(const QString& path, const LetterPlan& plan) {
    QPDF pdf;
    pdf.emptyPDF();
    // One indirect font object is shared by the Resources of every page.
    QPDFObjectHandle font = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
    QPDFPageDocumentHelper pages(pdf);
    for (int n = 1; n <= plan.pages; ++n) {
        // 595.2756 by 841.8898 points is 210 by 297 mm, at 72 points per inch (210 / 25.4 × 72).
        QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Page /MediaBox [0 0 595.2756 841.8898] /Resources << >> >>"));
        QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
        fonts.replaceKey("/F1", font);
        page.getKey("/Resources").replaceKey("/Font", fonts);
        page.replaceKey("/Contents",
                        pdf.newStream("BT /F1 14 Tf 72 760 Td (Kelvane test letter page " +
                                      std::to_string(n) + ") Tj ET\n"));
        // false appends the page after the others.
        pages.addPage(QPDFPageObjectHelper(page), false);
    }
    const QByteArray name = QFile::encodeName(path);
    QPDFWriter w(pdf, name.constData());
    // The page's text stays readable in the file, for the tests that change it.
    w.setCompressStreams(false);
    if (plan.xrefStreams)
        w.setObjectStreamMode(qpdf_o_generate);
    // The file is encrypted only when an owner password is set; a user password alone is ignored.
    // R6 uses AES-256, every permission is granted, and an empty user password lets the file open
    // without one.
    if (!plan.ownerPassword.empty())
        w.setR6EncryptionParameters(plan.userPassword.c_str(), plan.ownerPassword.c_str(), true,
                                    true, true, true, true, true, qpdf_r3p_full, true);
    w.write();
}

// With kSealSideMm at 40: s is 40, h is -20, bar is 10 and lower is 30, so the square spans -20 to
// 20 around the seal's centre.
SealArtwork measuredSeal() {
    const QByteArray s = pdfNumber(kSealSideMm), h = pdfNumber(-kSealSideMm / 2);
    const QByteArray bar = pdfNumber(kSealSideMm / 4);
    SealArtwork seal;
    seal.sideMm = kSealSideMm;
    // The bar does not overlap the square: the seal multiplies with what is under it, and
    // red on blue would come out black.
    const QByteArray lower = pdfNumber(kSealSideMm * 3 / 4);
    // Blue fills y -20 to 10 (height 30) and red fills y 10 to 20 (height 10). They meet at 10
    // without overlapping, so red is the top quarter.
    seal.content = "0 0 1 rg " + h + ' ' + h + ' ' + s + ' ' + lower + " re f 1 0 0 rg " + h + ' ' +
                   bar + ' ' + s + ' ' + bar + " re f\n";
    return seal;
}

// Output and error share one channel, so the text keeps their order. A timeout is a non-fatal
// failure, and the exit code and output are still returned.
ToolRun runTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    return {p.exitCode(), QString::fromLocal8Bit(p.readAll())};
}

// Only page 1 is rendered. -singlefile drops the page-number suffix, so the file is base plus
// .ppm. The QImage reads the file before dir is deleted on return, and a failed render gives a
// null image.
QImage renderFirstPage(const QString& pdf, int dpi) {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    const ToolRun run = runTool(QStringLiteral("pdftoppm"), {"-r", QString::number(dpi), "-f", "1",
                                                             "-l", "1", "-singlefile", pdf, base});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    return QImage(base + QStringLiteral(".ppm"));
}

// A pixel counts when its green is under 128 and its blue or red is 128 or more, so the red bar
// counts too; white and black do not. The box is half-open, so columns 10 to 19 give a width of
// 10. No match gives a null QRectF.
QRectF blueBox(const QImage& page) {
    const QImage img = page.convertToFormat(QImage::Format_RGB32);
    int minX = img.width(), minY = img.height(), maxX = -1, maxY = -1;
    for (int y = 0; y < img.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qGreen(p[x]) < 128 && (qBlue(p[x]) >= 128 || qRed(p[x]) >= 128)) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    }
    return maxX < 0 ? QRectF() : QRectF(QPointF(minX, minY), QPointF(maxX + 1, maxY + 1));
}

// A file that cannot be opened and an empty file both give empty bytes.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly truncates an existing file, and the QFile destructor closes it.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace kelvane::test
