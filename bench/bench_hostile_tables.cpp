// What the hostile JSON designs and batch tables of the last round took quadratic time
// or unbounded memory for: a design of many alternating text runs, thousands of rows of
// one name, and a table of millions of rows read a row at a time.
#include "app/design_loading.h"
#include "cli/batch_names.h"
#include "cli/csv_table.h"
#include "document/design_capture.h"
#include "document/design_content.h"
#include "document/design_json.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace kelvane {
namespace {

double peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The start-up design whose top lines are `runs` runs of one letter, bold and plain in
// turn: each run differs from its neighbours, so none can be merged.
QByteArray alternatingRunsJson(int runs) {
    SealDocument doc;
    loadStartupDesign(doc);
    QByteArray json;
    encodeDesignJson(captureDesign(doc), QStringLiteral("b.json"), json);
    QJsonObject root = QJsonDocument::fromJson(json).object();
    QJsonObject ring = root.value("ringText").toObject();
    QJsonObject top = ring.value("topLines").toObject();
    QJsonArray paragraphs = top.value("paragraphs").toArray();
    QJsonObject paragraph = paragraphs[0].toObject();
    const QJsonObject model{{"text", ""},         {"font", "Arial"},     {"size", 15},
                            {"bold", false},      {"italic", false},     {"underline", false},
                            {"strikeOut", false}, {"colour", "#000000"}, {"charset", 0}};
    QJsonArray list;
    for (int i = 0; i < runs; ++i) {
        QJsonObject run = model;
        run.insert("text", QStringLiteral("A"));
        run.insert("bold", i % 2 == 0);
        list.append(run);
    }
    paragraph.insert("runs", list);
    paragraphs[0] = paragraph;
    top.insert("paragraphs", paragraphs);
    ring.insert("topLines", top);
    root.insert("ringText", ring);
    return QJsonDocument(root).toJson();
}

// Reading the design and its texts, as `kelvane convert` and opening it do.
void BM_ReadJsonAlternatingRuns(benchmark::State& st) {
    const QByteArray json = alternatingRunsJson(int(st.range(0)));
    for (auto _ : st) {
        DesignFile d;
        DesignContent content;
        if (!decodeDesignJson(json, QStringLiteral("b.json"), d).ok() ||
            !decodeDesignContent(d, QStringLiteral("b.json"), content).ok())
            st.SkipWithError("refused");
        benchmark::DoNotOptimize(content.TopLines.get());
    }
    st.SetComplexityN(st.range(0));
}
BENCHMARK(BM_ReadJsonAlternatingRuns)
    ->RangeMultiplier(2)
    ->Range(5000, 40000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The names of a batch whose rows all ask for one name.
void BM_BatchEqualNames(benchmark::State& st) {
    const QString name = QStringLiteral("same");
    for (auto _ : st) {
        BatchNames names;
        for (int i = 0; i < st.range(0); ++i)
            names.claim(name);
        for (int i = 0; i < st.range(0); ++i)
            benchmark::DoNotOptimize(names.give(name));
    }
    st.SetComplexityN(st.range(0));
}
BENCHMARK(BM_BatchEqualNames)
    ->RangeMultiplier(4)
    ->Range(2500, 40000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Two million rows (34 MB) read a row at a time: the peak stays what one row takes.
// Run it on its own (--benchmark_filter) for a meaningful peak.
void BM_CsvTwoMillionRows(benchmark::State& st) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rows.csv"));
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("company,number\n");
        QByteArray chunk;
        for (int i = 0; i < 2'000'000; ++i) {
            chunk += "NORTHWIND LTD," + QByteArray::number(i) + "\n";
            if (chunk.size() > 1 << 20) {
                f.write(chunk);
                chunk.clear();
            }
        }
        f.write(chunk);
    }
    const double before = peakRssMb();
    for (auto _ : st) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        CsvReader reader(f);
        CsvRecord record;
        qint64 rows = 0;
        while (reader.next(record))
            ++rows;
        benchmark::DoNotOptimize(rows);
    }
    st.counters["peakRssGrowthMB"] = peakRssMb() - before;
}
BENCHMARK(BM_CsvTwoMillionRows)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvane
