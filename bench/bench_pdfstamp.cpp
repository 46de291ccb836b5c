// Stamping a 100-page PDF on every page with a vector seal (goal: under 1 s), and drawing
// a page at screen size for the stamp window (goal: under 150 ms).
#include "pdfstamp/pdf_page_images.h"
#include "pdfstamp/pdf_stamper.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <numeric>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace kelvane {
namespace {

constexpr int kPages = 100;
constexpr double kScreenDpi = 96;

// A letter-like document: every A4 page holds forty lines of text.
void writeLongPdf(const QString& path) {
    QPDF pdf;
    pdf.emptyPDF();
    QPDFObjectHandle font = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
    QPDFPageDocumentHelper pages(pdf);
    for (int n = 1; n <= kPages; ++n) {
        std::string text = "BT /F1 11 Tf 14 TL 60 780 Td\n";
        for (int line = 0; line < 40; ++line)
            text += "(Page " + std::to_string(n) + ", line " + std::to_string(line) +
                    ": the quick brown fox jumps over the lazy dog) '\n";
        text += "ET\n";
        QPDFObjectHandle page = pdf.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Page /MediaBox [0 0 595.28 841.89] /Resources << >> >>"));
        page.getKey("/Resources").replaceKey("/Font", QPDFObjectHandle::newDictionary());
        page.getKey("/Resources").getKey("/Font").replaceKey("/F1", font);
        page.replaceKey("/Contents", pdf.newStream(text));
        pages.addPage(QPDFPageObjectHelper(page), false);
    }
    QPDFWriter(pdf, path.toLocal8Bit().constData()).write();
}

// Outlines of the size a traced seal has: a ring of many curve segments.
SealArtwork tracedLikeSeal() {
    QByteArray content = "0 0 0.6 rg\n";
    for (int ring = 0; ring < 200; ++ring) {
        const double r = 5 + ring * 0.07;
        content += pdfNumber(r) + " 0 m " + pdfNumber(r) + ' ' + pdfNumber(r * 0.55) + ' ' +
                   pdfNumber(r * 0.55) + ' ' + pdfNumber(r) + " 0 " + pdfNumber(r) + " c " +
                   pdfNumber(-r) + " 0 l 0 " + pdfNumber(-r) + " l h f\n";
    }
    return SealArtwork{40, content, {}};
}

void BM_StampEveryPageOf100(benchmark::State& st) {
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.pdf"));
    writeLongPdf(in);
    std::vector<int> all(kPages);
    std::iota(all.begin(), all.end(), 1);
    const SealArtwork seal = tracedLikeSeal();
    for (auto _ : st)
        stampPdf({in, dir.filePath(QStringLiteral("out.pdf")), all, {15, 25, 0}}, seal);
}
BENCHMARK(BM_StampEveryPageOf100)->Unit(benchmark::kMillisecond);

void BM_ShowPageAtScreenSize(benchmark::State& st) {
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.pdf"));
    writeLongPdf(in);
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
