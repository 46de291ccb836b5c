// Saving and opening the start-up design (55 pictures, three RTF texts), the way the
// window does it: capture + encode + write, and read + decode + decode the content +
// apply. Both through a file in the temporary folder.
#include "app/design_loading.h"
#include "document/design_apply.h"
#include "document/design_capture.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace kelvane {

static void BM_SaveStartupDesign(benchmark::State& st) {
    SealDocument doc;
    loadStartupDesign(doc);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("startup.kvf"));
    for (auto _ : st) {
        const DesignFileResult r = writeDesignFile(path, captureDesign(doc));
        if (!r.ok())
            st.SkipWithError(r.message.toStdString().c_str());
    }
}
BENCHMARK(BM_SaveStartupDesign)->Unit(benchmark::kMillisecond);

static void BM_OpenStartupDesign(benchmark::State& st) {
    SealDocument doc;
    loadStartupDesign(doc);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("startup.kvf"));
    writeDesignFile(path, captureDesign(doc));
    for (auto _ : st)
        loadDesignFile(doc, path);
}
BENCHMARK(BM_OpenStartupDesign)->Unit(benchmark::kMillisecond);

// The byte codec alone, without pictures, texts or the file system.
static void BM_EncodeDecodeStartupDesign(benchmark::State& st) {
    SealDocument doc;
    loadStartupDesign(doc);
    const DesignFile f = captureDesign(doc);
    for (auto _ : st) {
        QByteArray bytes;
        encodeDesignFile(f, QStringLiteral("m"), bytes);
        DesignFile back;
        benchmark::DoNotOptimize(decodeDesignFile(bytes, QStringLiteral("m"), back));
    }
}
BENCHMARK(BM_EncodeDecodeStartupDesign)->Unit(benchmark::kMillisecond);

} // namespace kelvane
