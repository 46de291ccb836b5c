#include "golden_designs.h"
#include "design_shapes.h"

#include "app/design_loading.h"
#include "contour/contour_path.h"
#include "contour/shape_panel.h"
#include "document/design_capture.h"
#include "platform/colour.h"
#include "platform/text_charset.h"

#include <QDir>
#include <QPainter>
#include <QTextCharFormat>
#include <QTextCursor>

namespace kelvane::test {

namespace {

// How one editor line is typed: face, whole points, Windows charset, colour (0: ink).
struct LineFont {
    const char* family = "Arial";
    int points = 15;
    int charset = kAnsiCharset;
    QColor colour = Qt::black;
    bool bold = false;
};

// Replaces the editor's text with lines, one paragraph each, all in font: the state of
// an editor after the user typed the lines with these attributes chosen.
void setLines(QTextDocument& editor, const QStringList& lines, const LineFont& font) {
    editor.clear();
    QTextCharFormat f;
    f.setFontFamilies({QString::fromLatin1(font.family)});
    f.setFontPointSize(font.points);
    f.setFontWeight(font.bold ? QFont::Bold : QFont::Normal);
    f.setForeground(font.colour);
    setCharset(f, font.charset);
    QTextCursor c(&editor);
    c.setCharFormat(f);
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            c.insertBlock(QTextBlockFormat(), f);
        c.insertText(lines[i], f);
    }
}

// A polygon fixed by a click on the shape panel at the start-up sketch size: the chain
// starts at vertex -(N div 2), at or next to the bottom, so the top text runs up the left
// side and over the top, and the bottom text ends at the bottom (as on a circle).
void setPolygonByClick(SealDocument& doc, int corners) {
    doc.ShapeKind = kShapePolygon;
    doc.PolygonCorners = corners;
    doc.ShapeSet = false;
    doc.ContourRadiusPx = doc.ContourRadiusXPx = doc.ContourRadiusYPx = 71;
    setShapeFromSketch(doc);
    updatePanelPixelSizes(doc);
}

// A closed polyline through points (mm), as drawn with the mouse and closed on its start.
void setPolyline(SealDocument& doc, const std::vector<MmPoint>& points) {
    doc.ShapeKind = kShapePolyline;
    const int n = int(points.size());
    for (int i = 0; i < n; ++i) {
        const MmPoint a = points[std::size_t(i)], b = points[std::size_t((i + 1) % n)];
        doc.ContourSegments[std::size_t(i + 1)] = {a.x, a.y, b.x, b.y};
    }
    doc.ContourSegmentCount = n;
    doc.PolygonCorners = 1; // the segment the fields show
    doc.PolylineDrawing = false;
    doc.PolylineTrailingSegment = false;
    doc.ShapeSet = true;
    updatePanelPixelSizes(doc);
}

// A second centre picture unlike the built-in emblem: a square frame with a cross and a
// dot, one bit per pixel like every opened centre picture.
QImage crossPicture() {
    QImage img(120, 120, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 10));
    p.drawRect(QRect(8, 8, 104, 104));
    p.drawLine(20, 20, 100, 100);
    p.drawLine(100, 20, 20, 100);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPoint(60, 32), 9, 9);
    p.end();
    return img.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
}

// ---- the designs ------------------------------------------------------------------

void startupTexts(SealDocument& doc) {
    setLines(*doc.TopLines, {QStringLiteral("KELVANE SEAL WORKS LIMITED COMPANY")}, {});
    setLines(*doc.BottomLines, {QStringLiteral("REGISTERED 2024")}, {});
    setLines(*doc.CentreLines, {QStringLiteral("FOR"), QStringLiteral("DOCUMENTS")},
             {.points = 8, .bold = true});
    // The centre rows sit over the start-up emblem; a smaller emblem keeps them readable.
    doc.CentrePictures[1].WidthPercent = doc.CentrePictures[1].HeightPercent = 60;
}

void ellipseInverted(SealDocument& doc) {
    setEllipse(doc, 19.0, 14.0);
    // Row 1: white letters on an ink band; row 2: plain letters over a 0.3 mm line, which
    // row 3 keeps apart from the inner contour.
    doc.RingLines[1].Inverted = true;
    doc.RingLines[1].HeadYield = 0.6;
    doc.RingLines[1].FootYield = 0.6;
    doc.RingLines[2].UnderlineThickness = 0.3;
    doc.RingLines[2].FootYield = 0.4;
    doc.RingLines[3].HeadYield = 0.4;
    setLines(*doc.TopLines,
             {QStringLiteral("INVERTED ROW ON AN ELLIPSE"), QStringLiteral("UNDERLINED ROW"),
              QStringLiteral("THIRD ROW")},
             {.points = 10});
    setLines(*doc.BottomLines, {QStringLiteral("BAND"), QStringLiteral("LINE"), QString()},
             {.points = 10});
    setLines(*doc.CentreLines, {QStringLiteral("ELLIPSE")}, {.points = 6});
    doc.CentrePictures[1].Shown = false;
}

void rectangleSplit(SealDocument& doc) {
    setRectangle(doc, 19.0, 13.0);
    doc.SplitToSides = true;
    doc.Controls.FramePictured = true;
    doc.PictureFrame = PictureBand{1.5, 30, true, false};
    doc.PictureFrameThicknessShown = 1.5;
    doc.PictureFrameCountShown = 30;
    doc.RingLines[1].HeadYield = 0.4;
    // Top text from the top side on, bottom text from the left side backward; whole words
    // on each side.
    setLines(*doc.TopLines, {QStringLiteral("NORTH SIDE EAST SIDE")}, {.points = 12});
    setLines(*doc.BottomLines, {QStringLiteral("WEST SOUTH")}, {.points = 12});
    setLines(*doc.CentreLines, {QStringLiteral("SPLIT"), QStringLiteral("TO SIDES")},
             {.points = 7});
    doc.CentrePictures[1].Shown = false;
}

void hexagonCyrillic(SealDocument& doc) {
    setPolygonByClick(doc, 6);
    doc.RingLines[1].SeparatorKind = 2;
    doc.RingLines[2].SeparatorKind = 7;
    doc.RingLines[2].HeadYield = 0.3;
    const LineFont cyrillic{.points = 11, .charset = kRussianCharset};
    setLines(*doc.TopLines,
             {QStringLiteral("ОБЩЕСТВО * С ОГРАНИЧЕННОЙ * ОТВЕТСТВЕННОСТЬЮ"),
              QStringLiteral("* РОМАШКА *")},
             cyrillic);
    setLines(*doc.BottomLines, {QStringLiteral("МОСКВА"), QString()}, cyrillic);
    setLines(*doc.CentreLines, {QStringLiteral("ПЕЧАТЬ")},
             {.points = 7, .charset = kRussianCharset});
    doc.CentrePictures[1].Shown = false;
}

void polylineContour(SealDocument& doc) {
    // An irregular pentagon drawn clockwise from its bottom-left corner, so that the top
    // text climbs the left side and the bottom text ends on the bottom edge.
    setPolyline(doc, {{-15.0, 17.0}, {-18.0, -5.0}, {0.0, -18.0}, {17.0, -6.0}, {14.0, 16.0}});
    setLines(*doc.TopLines, {QStringLiteral("FREE POLYLINE CONTOUR")}, {.points = 12});
    setLines(*doc.BottomLines, {QStringLiteral("DRAWN BY HAND")}, {.points = 12});
    doc.CentrePictures[1].Shown = false;
    setLines(*doc.CentreLines, {QStringLiteral("POLYLINE")}, {.points = 7});
}

void centrePictures(SealDocument& doc) {
    setCircle(doc, 18.0);
    doc.InkColour = rgb(255, 0, 0);
    setLines(*doc.TopLines, {QStringLiteral("TWO PICTURES IN RED INK")}, {});
    CentrePicture& left = doc.CentrePictures[1];
    left.Shown = true;
    left.WidthPercent = left.HeightPercent = 45;
    left.OffsetX = -6.0;
    left.OffsetY = -2.0;
    CentrePicture& right = doc.CentrePictures[2];
    right.Bitmap = crossPicture();
    right.Shown = true;
    right.WidthPercent = right.HeightPercent = 40;
    right.OffsetX = 6.5;
    right.OffsetY = 3.0;
    doc.CurrentCentrePicture = 2;
}

} // namespace

const std::vector<GoldenDesign>& goldenDesigns() {
    static const std::vector<GoldenDesign> designs{
        {"startup_texts", startupTexts},       {"ellipse_inverted", ellipseInverted},
        {"rectangle_split", rectangleSplit},   {"hexagon_cyrillic", hexagonCyrillic},
        {"polyline_contour", polylineContour}, {"centre_pictures", centrePictures},
    };
    return designs;
}

DesignFileResult writeGoldenDesigns(const QString& folder) {
    for (const GoldenDesign& d : goldenDesigns()) {
        SealDocument doc;
        loadStartupDesign(doc);
        d.build(doc);
        const QString path = QDir(folder).filePath(QString::fromLatin1(d.name) + ".kvf");
        const DesignFileResult r = writeDesignFile(path, captureDesign(doc));
        if (!r.ok())
            return r;
    }
    return {};
}

} // namespace kelvane::test
