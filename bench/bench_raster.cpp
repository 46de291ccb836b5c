// The raster effects on the start-up design created at 2800 px, the largest size.
// Each iteration works on a fresh copy of the created raster (copied outside the timing).
#include "app/design_loading.h"
#include "app/render_pipeline.h"
#include "raster/imprint_editor.h"
#include "raster/raster_transforms.h"
#include "raster/raster_view.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace kelvane {

namespace {

const Canvas& createdSeal() {
    static const Canvas seal = [] {
        SealDocument doc;
        loadStartupDesign(doc);
        Canvas raster(2800, 2800);
        RenderState state;
        preview(doc, state, raster, PreviewOptions{true, true});
        return raster;
    }();
    return seal;
}

// Runs effect on a fresh copy of the created seal per iteration.
template <typename Effect> void runOnSeal(benchmark::State& st, Effect effect) {
    Canvas raster;
    for (auto _ : st) {
        st.PauseTiming();
        raster = createdSeal();
        raster.image().detach();
        st.ResumeTiming();
        effect(raster);
        benchmark::ClobberMemory();
    }
}

// One action of 10000 strokes toward the centre, as a direction button runs it (without
// the undo snapshot, which is file writing, not stroking).
void strokes(benchmark::State& st, bool smudge) {
    SealDocument doc;
    doc.Controls.StrokeCount = 10000;
    RenderState state;
    state.SealCreated = true;
    RandomSource rng(1);
    QTemporaryDir dir;
    UndoSnapshots undo(dir.path() + "/");
    runOnSeal(st, [&](Canvas& raster) {
        ImprintEditor editor(doc, state, raster, rng, undo, {});
        editor.correction({1400, 1400}, true, smudge);
    });
}

} // namespace

static void BM_SmudgeStrokes10000(benchmark::State& st) {
    strokes(st, true);
}
BENCHMARK(BM_SmudgeStrokes10000)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_DiscrepancyStrokes10000(benchmark::State& st) {
    strokes(st, false);
}
BENCHMARK(BM_DiscrepancyStrokes10000)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_Negative(benchmark::State& st) {
    runOnSeal(st, [](Canvas& r) { negativeRaster(r, {}); });
}
BENCHMARK(BM_Negative)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_Mirror(benchmark::State& st) {
    runOnSeal(st, [](Canvas& r) { mirrorRaster(r, {}); });
}
BENCHMARK(BM_Mirror)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_RotatePlain33(benchmark::State& st) {
    runOnSeal(st, [](Canvas& r) { rotatePlain(r, 33, {}); });
}
BENCHMARK(BM_RotatePlain33)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_RotateSmeared30(benchmark::State& st) {
    RandomSource rng(1);
    runOnSeal(st, [&](Canvas& r) { rotateSmeared(r, 30, rng, {}); });
}
BENCHMARK(BM_RotateSmeared30)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// "Create" at 2800 px as the page runs it, without the widgets: a new raster, the drawing
// at full resolution, and the shrunk view of it.
static void BM_Create2800(benchmark::State& st) {
    SealDocument doc;
    loadStartupDesign(doc);
    Canvas raster(kViewSize, kViewSize);
    QImage viewport(kViewControlSize, kViewControlSize, QImage::Format_RGB32);
    for (auto _ : st) {
        raster = Canvas::unpainted(2800, 2800, raster.highColour());
        RenderState state;
        preview(doc, state, raster, PreviewOptions{true, true});
        renderView(raster, ViewState{}, viewport);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Create2800)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_FillBackground(benchmark::State& st) {
    runOnSeal(st, [](Canvas& r) { r.floodFill(0, 0, rgb(255, 0, 0)); });
}
BENCHMARK(BM_FillBackground)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace kelvane
