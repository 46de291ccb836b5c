// Signing a 100-page letter end to end as `kelvane sign` does once the design is loaded
// (goal: under 500 ms): the key file read, the seal drawn and traced, the signed revision
// appended; and the signing alone with the seal already traced.
#include "app/design_loading.h"
#include "letter_pdf.h"
#include "pdfapp/stamp_seal.h"
#include "pdfsign/pdf_signer.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

namespace kelvane {
namespace {

constexpr int kPages = 100;
constexpr const char* kPassword = "bench";
constexpr long kValidSeconds = 24 * 60 * 60;

// A software key as a company has it: RSA 2048 in a PKCS#12 file.
void writeKeyFile(const QString& path) {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* cert = X509_new();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), kValidSeconds);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Bench Company"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509_set_pubkey(cert, key);
    X509_sign(cert, key, EVP_sha256());
    PKCS12* p12 = PKCS12_create(kPassword, "bench", key, cert, nullptr, 0, 0, 0, 0, 0);
    FILE* f = fopen(QFile::encodeName(path).constData(), "wb");
    i2d_PKCS12_fp(f, p12);
    fclose(f);
    PKCS12_free(p12);
    X509_free(cert);
    EVP_PKEY_free(key);
}

SecretText password() {
    SecretText s;
    s.append(kPassword, strlen(kPassword));
    return s;
}

struct Bench {
    QTemporaryDir dir;
    QString in = dir.filePath(QStringLiteral("in.pdf"));
    QString out = dir.filePath(QStringLiteral("out.pdf"));
    QString p12 = dir.filePath(QStringLiteral("company.p12"));
    SealDocument doc;
    Bench() {
        writeLetterPdf(in, kPages);
        writeKeyFile(p12);
        loadStartupDesign(doc);
    }
    SignJob job() const {
        SignJob j;
        j.input = in;
        j.output = out;
        j.page = kPages;
        j.place = {15, 25, 0};
        return j;
    }
};

void BM_SignLetterOf100PagesEndToEnd(benchmark::State& st) {
    Bench b;
    for (auto _ : st) {
        const SigningKey key = readPkcs12(b.p12, password());
        const SealArtwork seal = stampSealFromDesign(b.doc, true);
        signPdf(b.job(), key, seal);
    }
}
BENCHMARK(BM_SignLetterOf100PagesEndToEnd)->Unit(benchmark::kMillisecond);

void BM_SignLetterOf100PagesTracedSeal(benchmark::State& st) {
    Bench b;
    const SigningKey key = readPkcs12(b.p12, password());
    const SealArtwork seal = stampSealFromDesign(b.doc, true);
    for (auto _ : st)
        signPdf(b.job(), key, seal);
}
BENCHMARK(BM_SignLetterOf100PagesTracedSeal)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvane
