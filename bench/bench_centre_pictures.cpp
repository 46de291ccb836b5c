// The centre pictures on a full-size raster: the start-up emblem stretched into the free
// centre of a 2800 px square (and shrunk into that of a 1000 px one), and a 3000 x 2000 photograph
// shrunk into it as the sub-picture (thresholded at every drawing).
#include "app/design_loading.h"
#include "centre/centre_pictures.h"

#include <benchmark/benchmark.h>

namespace kelvane {
namespace {

struct FullSize {
    SealDocument doc;
    RenderState state;
    Canvas target;
    explicit FullSize(int size = 2800) : target(size, size) {
        loadStartupDesign(doc);
        doc.ContourInnerRadius = 19.0;
        state.TargetSize = size;
        state.TargetCentreX = state.TargetCentreY = size / 2;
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

// At a batch's 1000 px inside two ring rows the emblem is shrunk: every drawn row is made
// afresh.
void BM_PutpictureEmblem1000(benchmark::State& s) {
    FullSize f(1000);
    f.state.CurrentInset = 9.0;
    for (auto _ : s)
        putpicture(f.doc, f.state, f.target);
}
BENCHMARK(BM_PutpictureEmblem1000)->Unit(benchmark::kMicrosecond);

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
