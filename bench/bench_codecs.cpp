// The codecs of the design file: a 1000 x 1000 one-bit picture and a three-row rich text,
// each written and read.
#include "platform/bitmap_file.h"
#include "platform/rtf_attributes.h"
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"

#include <QTextCursor>
#include <benchmark/benchmark.h>

namespace kelvane {
namespace {

// A white 1000 x 1000 one-bit picture: fill(1) picks colour-table index 1, which is white. Each
// row then gets a black pixel every 13 columns, starting at (y * 7) % 13, so rows 0, 1 and 2 start
// at x = 0, 7 and 1, giving a slanted pattern.
QImage monoPicture() {
    QImage img(1000, 1000, QImage::Format_Mono);
    img.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    img.fill(1);
    for (int y = 0; y < 1000; ++y)
        for (int x = (y * 7) % 13; x < 1000; x += 13)
            img.setPixel(x, y, 0);
    return img;
}

// Each of the three rows differs from its neighbours in size (14, 13, 12), boldness and colour,
// and all three carry charset 204.
void threeRows(QTextDocument& doc) {
    QTextCursor cursor(&doc);
    const char16_t* rows[] = {u"ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ", u"«Kelvane» • г. Москва",
                              u"ОГРН 1234567890123"};
    for (int i = 0; i < 3; ++i) {
        RtfCharAttributes a;
        a.face = QStringLiteral("Arial");
        a.pointSize = 14 - i;
        a.bold = i == 1;
        a.charset = 204;
        a.hasColour = i == 2;
        a.colour = qRgb(0, 0, 200);
        // The document already starts with one empty block, so a new block is added only before
        // the second and third rows, leaving exactly three paragraphs.
        if (i > 0)
            cursor.insertBlock();
        cursor.insertText(QString::fromUtf16(rows[i]), formatOf(a));
    }
}

void BM_WriteMonoBitmap(benchmark::State& st) {
    const QImage img = monoPicture();
    for (auto _ : st)
        benchmark::DoNotOptimize(writeBitmapFile(img));
}
BENCHMARK(BM_WriteMonoBitmap)->Unit(benchmark::kMillisecond);

void BM_ReadMonoBitmap(benchmark::State& st) {
    // The file is encoded once, outside the loop, so only the reading is timed.
    const QByteArray file = writeBitmapFile(monoPicture());
    for (auto _ : st)
        benchmark::DoNotOptimize(readBitmapFile(file));
}
BENCHMARK(BM_ReadMonoBitmap)->Unit(benchmark::kMillisecond);

void BM_WriteRtf(benchmark::State& st) {
    QTextDocument doc;
    threeRows(doc);
    for (auto _ : st)
        benchmark::DoNotOptimize(writeRtf(doc));
}
BENCHMARK(BM_WriteRtf)->Unit(benchmark::kMicrosecond);

void BM_ReadRtf(benchmark::State& st) {
    QTextDocument doc;
    threeRows(doc);
    // The RTF is written once here, so each iteration times only readRtf.
    const QByteArray rtf = writeRtf(doc);
    for (auto _ : st)
        benchmark::DoNotOptimize(readRtf(rtf));
}
BENCHMARK(BM_ReadRtf)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kelvane
