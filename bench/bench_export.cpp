// Production artwork of the start-up design with a top and a bottom ring text, drawn at
// 2800 px: tracing it and writing the SVG; the engraving check of the drawing and the whole
// of check-art's review; and the whole of "kelvane render --size 2800" (drawing and the
// palette PNG).
#include "app/design_drawing.h"
#include "app/design_loading.h"
#include "app/engraving_review.h"
#include "app/render_pipeline.h"
#include "cli/command_line.h"
#include "document/design_capture.h"
#include "document/parameter_file.h"
#include "export/engraving_check.h"
#include "export/image_export.h"
#include "export/ink_tracing.h"
#include "export/palette_rows.h"
#include "export/vector_writers.h"

#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace kelvane {

namespace {

void typeRow(QTextDocument& editor, const QString& text) {
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(15);
    QTextCursor(&editor).insertText(text, f);
}

// The start-up design with its two ring texts.
void twoRowDesign(SealDocument& doc) {
    loadStartupDesign(doc);
    typeRow(*doc.TopLines, QStringLiteral("KELVANE SEAL WORKS LIMITED COMPANY"));
    typeRow(*doc.BottomLines, QStringLiteral("REGISTERED 2024"));
}

} // namespace

static void BM_TraceAndWriteSvg(benchmark::State& st) {
    SealDocument doc;
    twoRowDesign(doc);
    const Canvas raster = drawDesign(doc, kMaxDrawingSize);
    std::size_t bytes = 0;
    for (auto _ : st) {
        const VectorArt art = traceSeal(raster.image(), TraceRequest{double(doc.ShapeSize)});
        bytes = std::size_t(svgDocument(art).size());
    }
    st.counters["svg_bytes"] = double(bytes);
}
// Tracing shares the seal's pieces out to two threads: the time that counts is the wall clock.
BENCHMARK(BM_TraceAndWriteSvg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// What "kelvane export design.kvf -o seal.svg" does once the program has started, for the
// start-up design with its two ring texts: drawing at the tracing's resolution, tracing,
// writing the file. scripts/bench-process adds the program's start for the whole command.
static void BM_ExportSvgCommand(benchmark::State& st) {
    QTemporaryDir dir;
    SealDocument doc;
    twoRowDesign(doc);
    const QString design = dir.filePath(QStringLiteral("design.kvf"));
    if (!writeDesignFile(design, captureDesign(doc)).ok())
        st.SkipWithError("cannot save the design");
    const QStringList args = {QStringLiteral("export"), design, QStringLiteral("-o"),
                              dir.filePath(QStringLiteral("seal.svg"))};
    for (auto _ : st)
        if (runCommandLine(args) != 0)
            st.SkipWithError("export failed");
}
BENCHMARK(BM_ExportSvgCommand)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

static void BM_EngravingCheck(benchmark::State& st) {
    SealDocument doc;
    twoRowDesign(doc);
    const Canvas raster = drawDesign(doc, kMaxDrawingSize);
    const InkMask ink = inkMaskOf(raster.image());
    const InkMask text = drawTextMask(doc, kMaxDrawingSize);
    const double pxPerMm = kMaxDrawingSize / double(doc.ShapeSize);
    for (auto _ : st)
        benchmark::DoNotOptimize(
            checkArtwork(ArtCheckInput{&ink, &text, pxPerMm, EngravingLimits{}}).faults.size());
}
// The check opens lines and gaps on two threads: the time that counts is the wall clock.
BENCHMARK(BM_EngravingCheck)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// What "kelvane check-art" does once the program has started: the design drawn at the
// check's size twice (the seal, its text, the lines opened meanwhile), the check, the text
// heights. peak_rss_mb is the process's peak so far, and this process keeps freed blocks
// that the command hands back to the system: scripts/bench-process gives the command's
// own peak.
static void BM_CheckArtReview(benchmark::State& st) {
    SealDocument doc;
    twoRowDesign(doc);
    for (auto _ : st)
        benchmark::DoNotOptimize(
            reviewEngraving(doc, EngravingLimits{}, ReviewPicture::None).findings.size());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    st.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_CheckArtReview)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// What "kelvane render --size 2800 -o seal.png" does once the program has started.
static void BM_Render2800Png(benchmark::State& st) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seal.png"));
    for (auto _ : st) {
        SealDocument doc;
        twoRowDesign(doc);
        const Canvas raster = drawDesign(doc, kMaxDrawingSize);
        saveSealPicture(raster, path, false, doc.ShapeSize);
    }
}
BENCHMARK(BM_Render2800Png)->Unit(benchmark::kMillisecond);

// The raster's colours as palette rows, the step before the deflate of a PNG or BMP.
static void BM_PaletteRows2800(benchmark::State& st) {
    SealDocument doc;
    twoRowDesign(doc);
    const Canvas raster = drawDesign(doc, kMaxDrawingSize);
    for (auto _ : st)
        benchmark::DoNotOptimize(paletteRows(raster)->data.size());
}
BENCHMARK(BM_PaletteRows2800)->Unit(benchmark::kMillisecond);

static void BM_WritePng2800(benchmark::State& st) {
    SealDocument doc;
    twoRowDesign(doc);
    const Canvas raster = drawDesign(doc, kMaxDrawingSize);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seal.png"));
    for (auto _ : st)
        saveSealPicture(raster, path, false, doc.ShapeSize);
}
BENCHMARK(BM_WritePng2800)->Unit(benchmark::kMillisecond);

} // namespace kelvane
