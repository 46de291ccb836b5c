// The layout findings of a three-row design, as the window computes them beside the
// preview on every change: the design placed without drawing, then every letter tested.
// Goal: 2 ms.
#include "app/design_loading.h"
#include "app/design_templates.h"
#include "app/layout_check.h"

#include <benchmark/benchmark.h>

namespace kelvane {

namespace {

void BM_LayoutFindingsThreeRows(benchmark::State& st) {
    SealDocument doc;
    loadStartupDesign(doc);
    loadTemplate(doc, QStringLiteral("round-three-rows"));
    std::size_t found = layoutFindings(doc).size(); // the glyph caches warm
    for (auto _ : st)
        found = layoutFindings(doc).size();
    st.counters["findings"] = double(found);
}
BENCHMARK(BM_LayoutFindingsThreeRows)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace kelvane
