// One row of "kelvane batch": the template applied, its placeholders filled, the seal
// drawn at 1000 px and written as PNG. Items per second are seals per second on one core;
// scripts/bench-batch times whole batches of 1000 rows with one and two worker processes.
#include "app/design_loading.h"
#include "cli/batch_job.h"
#include "document/design_capture.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace kelvane {

static void BM_BatchSeal(benchmark::State& st) {
    QTemporaryDir dir;
    SealDocument doc;
    loadStartupDesign(doc);
    doc.TopLines->setPlainText(QStringLiteral("{{company}}"));
    doc.BottomLines->setPlainText(QStringLiteral("{{city}}"));
    const QString templatePath = dir.filePath(QStringLiteral("template.kvf"));
    writeDesignFile(templatePath, captureDesign(doc));
    const BatchTemplate t(templatePath, {QStringLiteral("company"), QStringLiteral("city")});
    BatchSettings settings;
    settings.outDir = dir.path();
    settings.drawing.request.size = int(st.range(0));
    BatchRow row;
    row.baseName = QStringLiteral("seal");
    row.values = {{QStringLiteral("company"), QStringLiteral("NORTHWIND TRADING COMPANY")},
                  {QStringLiteral("city"), QStringLiteral("LONDON")}};
    for (auto _ : st)
        if (!t.makeSeal(row, settings).isEmpty())
            st.SkipWithError("the seal was not made");
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_BatchSeal)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace kelvane
