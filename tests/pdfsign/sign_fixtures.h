#pragma once
// What the signing tests share: certificates made with the openssl command (a CA, a
// company signed by it, a second signer) and with OpenSSL itself (an expired one), small
// letters made with qpdf, a seal that can be measured, and the poppler tools.
#include "pdfsign/signing_key.h"
#include "pdfstamp/seal_artwork.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace kelvane::test {

constexpr const char* kCompanyPassword = "Tr0ub4dor&3-seal";
constexpr const char* kCompanyName = "Kelvane Test Company";
constexpr const char* kSecondName = "Second Signer";
constexpr double kSealSideMm = 40;

struct TestKeys {
    QString caPem;      // the CA both signers chain to
    QString companyP12; // RSA, kCompanyPassword
    QString secondP12;  // EC, kCompanyPassword
    QString expiredP12; // self-signed, expired yesterday, kCompanyPassword
    QString keylessP12; // the company's certificate without its key, kCompanyPassword
    QString nssDir;     // an NSS database holding the company's key as kNssNickname,
                        // locked with kCompanyPassword
};

constexpr const char* kNssNickname = "Company Seal";

// A SoftHSM token holding the company's key and certificate as kTokenNickname, its PIN
// kTokenPin; the process's SOFTHSM2_CONF points at it.
constexpr const char* kSoftHsmModule = "/usr/lib/softhsm/libsofthsm2.so";
constexpr const char* kTokenNickname = "KelvaneToken:company";
constexpr const char* kTokenPin = "4711";
void makeSoftToken();

// Made once per test program, in a folder that lives as long as it.
const TestKeys& testKeys();

SigningKey companyKey();
SigningKey secondKey();

struct LetterPlan {
    int pages = 1;
    bool xrefStreams = false;  // object and cross-reference streams, as newer writers make
    std::string ownerPassword; // encrypted (opening needs no password) when set
    std::string userPassword;
};

inline LetterPlan withXrefStreams() {
    LetterPlan p;
    p.xrefStreams = true;
    return p;
}
inline LetterPlan encrypted(std::string owner, std::string user = {}) {
    LetterPlan p;
    p.ownerPassword = std::move(owner);
    p.userPassword = std::move(user);
    return p;
}

// A4 pages, each with "Kelvane test letter page N" in Helvetica.
void writeLetter(const QString& path, const LetterPlan& plan = {});

// A blue square of kSealSideMm with a red bar across its top quarter.
SealArtwork measuredSeal();

struct ToolRun {
    int exitCode = -1;
    QString output; // standard output and error together
};
ToolRun runTool(const QString& program, const QStringList& args);

// pdftoppm's picture of page 1 at dpi.
QImage renderFirstPage(const QString& pdf, int dpi);

// The bounding box of the blue ink in pixels.
QRectF blueBox(const QImage& page);

QByteArray fileBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);

} // namespace kelvane::test
