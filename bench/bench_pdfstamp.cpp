// Stamping a 100-page PDF on every page with the traced seal (goal: under 1 s, the tracing
// included: it is done once and the pages share one form), and drawing a page at screen
// size for the stamp window (goal: under 150 ms).
#include "app/design_loading.h"
#include "letter_pdf.h"
#include "pdfapp/stamp_seal.h"
#include "pdfstamp/pdf_page_images.h"
#include "pdfstamp/pdf_stamper.h"

#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <numeric>

namespace kelvane {
namespace {

constexpr int kPages = 100;
constexpr double kScreenDpi = 96;

// The start-up design with a top and a bottom ring text, as a company's seal has.
void companySeal(SealDocument& doc) {
    loadStartupDesign(doc);
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(15);
    QTextCursor(doc.TopLines.get()).insertText(QStringLiteral("KELVANE SEAL WORKS LIMITED"), f);
    QTextCursor(doc.BottomLines.get()).insertText(QStringLiteral("REGISTERED 2024"), f);
}

std::vector<int> everyPage() {
    std::vector<int> all(kPages);
    std::iota(all.begin(), all.end(), 1);
    return all;
}

// What `kelvane stamp letter.pdf --page all` does once the design is loaded: the design
// drawn at 2800 px and traced, then every page stamped.
void BM_StampEveryPageOf100(benchmark::State& st) {
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.pdf"));
    writeLetterPdf(in, kPages);
    SealDocument doc;
    companySeal(doc);
    for (auto _ : st) {
        const SealArtwork seal = stampSealFromDesign(doc, true);
        stampPdf({in, dir.filePath(QStringLiteral("out.pdf")), everyPage(), {15, 25, 0}}, seal);
    }
}
BENCHMARK(BM_StampEveryPageOf100)->Unit(benchmark::kMillisecond);

// The two parts of it: drawing and tracing the seal, and writing the stamped PDF.
void BM_TraceSealForStamping(benchmark::State& st) {
    SealDocument doc;
    companySeal(doc);
    for (auto _ : st)
        benchmark::DoNotOptimize(stampSealFromDesign(doc, true));
}
BENCHMARK(BM_TraceSealForStamping)->Unit(benchmark::kMillisecond);

void BM_WriteEveryPageOf100WithTracedSeal(benchmark::State& st) {
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.pdf"));
    writeLetterPdf(in, kPages);
    SealDocument doc;
    companySeal(doc);
    const SealArtwork seal = stampSealFromDesign(doc, true);
    st.counters["content_kB"] = double(seal.content.size()) / 1024;
    for (auto _ : st)
        stampPdf({in, dir.filePath(QStringLiteral("out.pdf")), everyPage(), {15, 25, 0}}, seal);
}
BENCHMARK(BM_WriteEveryPageOf100WithTracedSeal)->Unit(benchmark::kMillisecond);

void BM_ShowPageAtScreenSize(benchmark::State& st) {
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.pdf"));
    writeLetterPdf(in, kPages);
    const PdfPageImages images(in);
    int page = 1;
    for (auto _ : st) {
        benchmark::DoNotOptimize(images.pageImage(page, kScreenDpi));
        page = page % kPages + 1;
    }
}
BENCHMARK(BM_ShowPageAtScreenSize)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvane
