// lineit() of a picture frame at full resolution: the default circle and a 60-corner
// polygon, 1.5 mm of 40 triangles on a 2800 px raster (several hundred thousand cells).
#include "contour/contour_path.h"
#include "frame/lineit.h"

#include <benchmark/benchmark.h>

namespace kelvane {

namespace {

void drawPictureFrame(benchmark::State& st, SealDocument& doc) {
    const QImage picture = defaultFramePicture();
    Canvas raster(2800, 2800);
    RenderState state;
    state.FullResolution = true;
    state.StatusPrefix = QStringLiteral("Frames: ");
    for (auto _ : st) {
        state.CurrentInset = 0;
        state.InsetLimit = kNoInsetLimit;
        lineit(doc, state, raster,
               {.thickness1 = doc.PictureFrame.Thickness,
                .thickness2 = 0.2,
                .interval = 0.4,
                .colour = doc.FrameColour,
                .pictures = true,
                .picture = &picture,
                .settings = doc.PictureFrame});
    }
    st.counters["cells"] = state.ProgressTotal;
}

} // namespace

static void BM_FramePicturesCircle(benchmark::State& st) {
    SealDocument doc; // circle of 19 mm on 40 mm, picture frame 1.5 mm x 40
    drawPictureFrame(st, doc);
}
BENCHMARK(BM_FramePicturesCircle)->Unit(benchmark::kMillisecond);

static void BM_FramePicturesPolygon60(benchmark::State& st) {
    SealDocument doc;
    doc.ShapeKind = kShapePolygon;
    doc.PolygonCorners = 60;
    BuildPolygon(doc, 0);
    drawPictureFrame(st, doc);
}
BENCHMARK(BM_FramePicturesPolygon60)->Unit(benchmark::kMillisecond);

} // namespace kelvane
