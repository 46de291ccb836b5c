// "kelvane stamp folder -o outdir/": 200 one-page letters sealed with the traced seal, by
// two worker processes as on a two-core machine. One iteration is the whole command, the
// seal drawn and traced once included; the goal is 5 s.
#include "cli/command_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace kelvane {

static void writeLetter(const QString& path, int n) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&writer);
    p.drawText(QPointF(500, 500), QStringLiteral("Invoice %1: the goods are delivered.").arg(n));
}

static void BM_StampFolderOf200(benchmark::State& st) {
    constexpr int kFiles = 200;
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in"));
    QDir().mkpath(in);
    for (int n = 1; n <= kFiles; ++n)
        writeLetter(QStringLiteral("%1/invoice%2.pdf").arg(in).arg(n), n);
    // The workers are the program itself, built beside the benchmarks.
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../kelvane");
    if (!QFile::exists(program)) {
        st.SkipWithError("the kelvane program is not built");
        return;
    }
    qputenv("KELVANE_PROGRAM", program.toLocal8Bit());
    const QStringList command{QStringLiteral("stamp"),  in,
                              QStringLiteral("-o"),     dir.filePath(QStringLiteral("out/")),
                              QStringLiteral("-j"),     QStringLiteral("2"),
                              QStringLiteral("--at"),   QStringLiteral("15,25"),
                              QStringLiteral("--force")};
    for (auto _ : st)
        if (runCommandLine(command) != 0)
            st.SkipWithError("a file was not sealed");
    qunsetenv("KELVANE_PROGRAM");
    st.SetItemsProcessed(st.iterations() * kFiles);
}
BENCHMARK(BM_StampFolderOf200)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

} // namespace kelvane
