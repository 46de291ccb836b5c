// "kelvane render --size 1000 -o seal.png" and the same with --smooth, once the program
// has started (both start alike): the smooth picture may take at most 1.5 times as long.
// The arguments go through the command line, so that each benchmark does all the command does.
#include "cli/command_line.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace kelvane {

namespace {

void renderCommand(benchmark::State& st, const QStringList& extra) {
    QTemporaryDir dir;
    const QStringList args = QStringList{QStringLiteral("render"), QStringLiteral("-o"),
                                         dir.filePath(QStringLiteral("seal.png")),
                                         QStringLiteral("--size"), QStringLiteral("1000")} +
                             extra;
    for (auto _ : st)
        if (runCommandLine(args) != 0)
            st.SkipWithError("render failed");
}

} // namespace

static void BM_RenderCommand1000(benchmark::State& st) {
    renderCommand(st, {});
}
BENCHMARK(BM_RenderCommand1000)->Unit(benchmark::kMillisecond);

static void BM_RenderCommandSmooth1000(benchmark::State& st) {
    renderCommand(st, {QStringLiteral("--smooth")});
}
BENCHMARK(BM_RenderCommandSmooth1000)->Unit(benchmark::kMillisecond);

} // namespace kelvane
