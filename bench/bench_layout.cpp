// The layout findings of a three-row design, as the window computes them beside the
// preview on every change: the design placed without drawing, then every letter tested.
// Goal: 2 ms, both while only texts change (the rows' paths kept from the drawing before)
// and when every row's path is new (the contour changed).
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

void BM_LayoutFindingsThreeRowsNewContour(benchmark::State& st) {
    SealDocument doc;
    loadStartupDesign(doc);
    loadTemplate(doc, QStringLiteral("round-three-rows"));
    const double rx = doc.ContourRadiusX, ry = doc.ContourRadiusY;
    std::size_t found = layoutFindings(doc).size();
    long turn = 0;
    for (auto _ : st) {
        // A contour a micrometre apart each time, never one whose paths are kept.
        const double grow = 1e-3 * double(++turn % 1000);
        doc.ContourRadiusX = rx + grow;
        doc.ContourRadiusY = ry + grow;
        found = layoutFindings(doc).size();
    }
    st.counters["findings"] = double(found);
}
BENCHMARK(BM_LayoutFindingsThreeRowsNewContour)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace kelvane
