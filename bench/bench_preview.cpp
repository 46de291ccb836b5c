// preview() of the start-up design at full resolution.
#include "app/design_loading.h"
#include "app/render_pipeline.h"

#include <benchmark/benchmark.h>

namespace kelvane {

static void BM_PreviewStartupDesign(benchmark::State& st) {
    SealDocument doc;
    loadStartupDesign(doc);
    Canvas raster(int(st.range(0)), int(st.range(0)));
    RenderState state;
    for (auto _ : st)
        preview(doc, state, raster, PreviewOptions{true, true});
}
BENCHMARK(BM_PreviewStartupDesign)->Arg(1000)->Arg(2800)->Unit(benchmark::kMillisecond);

} // namespace kelvane
