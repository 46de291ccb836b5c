// Reading what hostile design files hold: rich texts with many formatting runs in one
// paragraph, the largest texts a design file may store, and an RLE picture whose runs
// all fall outside it. Each must read (or be refused) in time linear in its size.
#include "platform/bitmap_file.h"
#include "platform/rtf_reader.h"

#include <QtEndian>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace kelvane {
namespace {

// "{\rtf1 {\b x}y{\b x}y...}": runs bold toggles, each a run of its own.
QByteArray boldToggles(int runs) {
    QByteArray rtf("{\\rtf1 ");
    for (int i = 0; i < runs / 2; ++i)
        rtf += "{\\b x}y";
    return rtf + "}";
}

// Peak resident memory of the process so far, megabytes.
double peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_ReadRtfBoldToggles(benchmark::State& st) {
    const QByteArray rtf = boldToggles(int(st.range(0)));
    for (auto _ : st)
        benchmark::DoNotOptimize(readRtf(rtf));
    st.SetComplexityN(st.range(0));
}
BENCHMARK(BM_ReadRtfBoldToggles)
    ->RangeMultiplier(4)
    ->Range(1000, 64000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

constexpr int kMaxStoredText = 14999940; // the most a design file stores for a blob

// The largest text made of "\<newline>", the shortest paragraph mark: refused for its
// number of paragraphs, early. Run each of these on its own (--benchmark_filter) for a
// meaningful peak.
void BM_ReadRtfLargestParagraphMarks(benchmark::State& st) {
    QByteArray rtf("{\\rtf1 ");
    while (rtf.size() + 3 < kMaxStoredText)
        rtf += "\\\n";
    rtf += "}";
    for (auto _ : st) {
        const RtfReadResult r = readRtf(rtf);
        benchmark::DoNotOptimize(r.document.get());
    }
    st.counters["peakRssMB"] = peakRssMb();
}
BENCHMARK(BM_ReadRtfLargestParagraphMarks)->Iterations(1)->Unit(benchmark::kMillisecond);

// The most paragraphs and runs a text may have.
void BM_ReadRtfMostPieces(benchmark::State& st) {
    const QByteArray rtf = boldToggles(int(kMaxRtfPieces) - 2);
    for (auto _ : st) {
        const RtfReadResult r = readRtf(rtf);
        if (!r.ok())
            st.SkipWithError("refused");
        benchmark::DoNotOptimize(r.document.get());
    }
    st.counters["peakRssMB"] = peakRssMb();
}
BENCHMARK(BM_ReadRtfMostPieces)->Iterations(1)->Unit(benchmark::kMillisecond);

// The largest text of one paragraph of words.
void BM_ReadRtfLargestPlainText(benchmark::State& st) {
    QByteArray rtf("{\\rtf1 ");
    while (rtf.size() + 8 < kMaxStoredText)
        rtf += "seal of ";
    rtf += "}";
    for (auto _ : st) {
        const RtfReadResult r = readRtf(rtf);
        benchmark::DoNotOptimize(r.document.get());
    }
    st.counters["peakRssMB"] = peakRssMb();
}
BENCHMARK(BM_ReadRtfLargestPlainText)->Iterations(1)->Unit(benchmark::kMillisecond);

// A 1 x 1 RLE8 picture followed by the largest stream a design file stores, every run
// of 255 pixels past the picture's right edge.
void BM_ReadRleRunsOutsideThePicture(benchmark::State& st) {
    QByteArray f(14 + 40, '\0');
    f[0] = 'B';
    f[1] = 'M';
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, f.data() + at); };
    put32(14, 40);
    put32(18, 1); // width
    put32(22, 1); // height
    f[26] = 1;    // planes
    f[28] = 8;    // bits per pixel
    put32(30, 1); // RLE8
    put32(46, 2); // colours
    f += QByteArray("\0\0\0\0\xFF\xFF\xFF\0", 8);
    put32(10, quint32(f.size()));
    while (f.size() + 4 < kMaxStoredText)
        f += "\xFF\x01";
    f += QByteArray("\0\x01", 2);
    for (auto _ : st) {
        const BitmapReadResult r = readBitmapFile(f);
        if (!r.ok())
            st.SkipWithError("refused");
        benchmark::DoNotOptimize(r.image.constBits());
    }
}
BENCHMARK(BM_ReadRleRunsOutsideThePicture)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelvane
