// preview() of a design with ring and centre text: two ring rows, each with a top and a
// bottom text of 40 glyphs in two faces, and three centre rows; on a circle and on a
// rectangle with "Splitting to sides"; at the preview's 140 px and at 2800 px.
#include "app/design_loading.h"
#include "app/render_pipeline.h"
#include "centre/centre_text.h"
#include "contour/contour_path.h"
#include "ringtext/ring_layout.h"

#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace kelvane {

namespace {

// 40 glyphs in words, alternating between two faces word by word.
void typeRow(QTextDocument& doc, const QString& words, int points) {
    QTextCursor cursor(&doc);
    cursor.movePosition(QTextCursor::End);
    if (!doc.isEmpty())
        cursor.insertText(QStringLiteral("\n"));
    const QStringList parts = words.left(40).split(u' ');
    for (int i = 0; i < parts.size(); ++i) {
        QTextCharFormat f;
        f.setFontFamilies({i % 2 ? QStringLiteral("Times New Roman") : QStringLiteral("Arial")});
        f.setFontPointSize(points);
        cursor.insertText(parts[i] + (i + 1 < parts.size() ? QStringLiteral(" ") : QString()), f);
    }
}

void textDesign(SealDocument& doc, bool rectangle) {
    loadStartupDesign(doc);
    const QString top = QStringLiteral("LIMITED LIABILITY COMPANY KELVANE WORKS *");
    const QString bottom = QStringLiteral("REGISTRATION NUMBER 1234567890 CITY NAME");
    typeRow(*doc.TopLines, top, 11);
    typeRow(*doc.TopLines, top, 9);
    typeRow(*doc.BottomLines, bottom, 11);
    typeRow(*doc.BottomLines, bottom, 9);
    typeRow(*doc.CentreLines, QStringLiteral("FOR DOCUMENTS"), 5);
    typeRow(*doc.CentreLines, QStringLiteral("No 42"), 6);
    typeRow(*doc.CentreLines, QStringLiteral("KELVANE"), 5);
    if (rectangle) {
        doc.ShapeKind = kShapeRectangle;
        doc.ContourRadiusX = 19;
        doc.ContourRadiusY = 13;
        BuildRectangle(doc);
        doc.SplitToSides = true;
    }
}

void BM_PreviewWithText(benchmark::State& st) {
    SealDocument doc;
    textDesign(doc, st.range(1) != 0);
    const int size = int(st.range(0));
    Canvas raster(size, size);
    RenderState state;
    const PreviewOptions options{size > 1000, true};
    for (auto _ : st)
        preview(doc, state, raster, options);
}

// Only the two text steps, on a target prepared as preview() prepares it.
void BM_TextStepsOnly(benchmark::State& st) {
    SealDocument doc;
    textDesign(doc, st.range(1) != 0);
    const int size = int(st.range(0));
    Canvas raster(size, size);
    RenderState state;
    state.TargetSize = size;
    state.TargetCentreX = state.TargetCentreY = size / 2;
    state.FullResolution = size > 1000;
    getradius(doc);
    for (auto _ : st) {
        state.CalibratedFontName = QStringLiteral("noname");
        state.CurrentInset = 0.4;
        state.InsetLimit = doc.ContourInnerRadius;
        putalllines(doc, state, raster);
        putcenlines(doc, state, raster);
    }
}

} // namespace

// Arguments: raster size, contour (0 circle, 1 rectangle split by sides).
BENCHMARK(BM_PreviewWithText)->ArgsProduct({{140, 2800}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextStepsOnly)->ArgsProduct({{140, 2800}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace kelvane
