// The centre pictures on a full-size raster: the start-up emblem stretched into the free
// centre of a 2800 px square, and a 3000 x 2000 photograph shrunk into it as the
// sub-picture (thresholded at every drawing).
#include "app/design_loading.h"
#include "centre/centre_pictures.h"

#include <benchmark/benchmark.h>

namespace kelvane {
namespace {

struct FullSize {
    SealDocument doc;
    RenderState state;
    Canvas target{2800, 2800};
    FullSize() {
        loadStartupDesign(doc);
        doc.ContourInnerRadius = 19.0;
        state.TargetSize = 2800;
        state.TargetCentreX = state.TargetCentreY = 1400;
        state.CurrentInset = 3.0;
        target.fill(kNearWhite);
    }
};

void BM_PutpictureEmblem2800(benchmark::State& s) {
    FullSize f;
    for (auto _ : s)
        putpicture(f.doc, f.state, f.target);
}
BENCHMARK(BM_PutpictureEmblem2800)->Unit(benchmark::kMillisecond);

void BM_PutsubpicturePhoto2800(benchmark::State& s) {
    FullSize f;
    QImage photo(3000, 2000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    f.doc.Controls.SubPicture = photo;
    f.doc.Controls.UseSubPicture = true;
    for (auto _ : s)
        putsubpicture(f.doc, f.state, f.target);
}
BENCHMARK(BM_PutsubpicturePhoto2800)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvane
