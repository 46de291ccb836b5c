#include "ringtext/glyph_drawing.h"

#include "platform/rounding.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace kelvane {

namespace {

constexpr double kPi = std::numbers::pi;

// Size of the calibration digit, points (as on the measuring canvas, 96 dpi).
constexpr double kCalibrationPointSize = 30.0;

// First row from the top of column x whose pixel is black; rows when none is.
int firstBlackRow(const Canvas& c, int x, int rows) {
    for (int y = 0; y < rows; ++y)
        if (c.pixel(x, y) == kBlack)
            return y;
    return rows;
}

// percent % of px, truncated, held within the pixel range the drawing works in.
int percentOf(int px, int percent) {
    const std::int64_t v = std::int64_t(px) * percent / 100;
    return int(std::clamp<std::int64_t>(v, -kFarPixel, kFarPixel));
}

} // namespace

GlyphFontSpec fontSpecOf(const GlyphCell& glyph) {
    GlyphFontSpec fontSpec;
    fontSpec.face = glyph.FontName;
    fontSpec.charset = glyph.Charset;
    fontSpec.bold = glyph.Bold;
    fontSpec.italic = glyph.Italic;
    fontSpec.underline = glyph.Underline;
    fontSpec.strikeOut = glyph.StrikeOut;
    return fontSpec;
}

double getcharl(const GlyphCell& glyph, int widthPercent) {
    const TextExtent e = measureText(fontSpecOf(glyph), glyph.text());
    if (e.height <= 0)
        return 0.0;
    return e.width * glyph.HeightMm / e.height * widthPercent / 100.0;
}

QPoint anchorOffset(int mode, double angle, int W, int H) {
    // The cell's top-left corner, seen from the reference point. With the baseline along
    // (cos a, -sin a) on screen, "up" in the glyph is (cos(a + pi/2), -sin(a + pi/2)):
    //
    //        TL +-----------+
    //           |  mode 1 ^ |   mode 1: top-centre
    //           |     *     |   mode 2: centre
    //           |  mode 0 v |   mode 0: bottom-centre
    //           +-----------+
    const double up = angle + kPi / 2;
    switch (mode) {
    case kAnchorBottomCentre:
        return {roundi(H * std::cos(up) - (W / 2.0) * std::cos(angle)),
                -roundi(H * std::sin(up) - (W / 2.0) * std::sin(angle))};
    case kAnchorTopCentre:
        return {-roundi((W / 2.0) * std::cos(angle)), roundi((W / 2.0) * std::sin(angle))};
    case kAnchorCentre:
        return {roundi((H / 2.0) * std::cos(up) - (W / 2.0) * std::cos(angle)),
                -roundi((H / 2.0) * std::sin(up) - (W / 2.0) * std::sin(angle))};
    default:
        return {0, 0};
    }
}

GlyphCellGeometry glyphCellGeometry(double textWidth, double textHeight, double heightMm,
                                    const GlyphPose& pose, int shapeSize) {
    GlyphCellGeometry g;
    g.angle = pose.angle;
    g.mode = pose.mode;
    if (pose.turned) {
        g.angle += kPi;
        if (g.mode == kAnchorBottomCentre)
            g.mode = kAnchorTopCentre;
        else if (g.mode == kAnchorTopCentre)
            g.mode = kAnchorBottomCentre;
    }
    const double scale = shapeSize > 0 ? double(pose.targetSize) / shapeSize : 0.0;
    g.H0 = roundi(scale * heightMm);
    g.W0 = textHeight > 0 ? roundi(textWidth * (scale * heightMm) / textHeight) : 0;
    // In 64 bits: a file may give any percentage.
    g.W = percentOf(g.W0, pose.widthPercent);
    g.H = percentOf(g.H0, pose.heightPercent);
    const QPoint d = anchorOffset(g.mode, g.angle, g.W, g.H);
    g.dx = d.x();
    g.dy = d.y();
    g.escapement = roundi(g.angle * 1800.0 / kPi);
    return g;
}

int adjustedEscapement(int escapement, bool adjustRightAngles) {
    // Never exactly 0, 90, 180 or 270 degrees: a tenth of a degree clockwise of it.
    if (adjustRightAngles && escapement % 900 == 0)
        return escapement - 1;
    return escapement;
}

void drawrot(Canvas& canvas, const QString& text, const RotatedCell& cell,
             const GlyphFontSpec& font) {
    // The advance is set directly, so the unstretched height is not needed: it only
    // served the width search of a font mapper that cannot be told an advance.
    if (cell.height <= 0 || text.isEmpty())
        return;
    // QPainter cuts the colour to the canvas's 5-6-5 pixels itself.
    drawGlyphText(canvas.image(), cell.topLeft.x(), cell.topLeft.y(), text, font, cell.height,
                  cell.advance, adjustedEscapement(cell.escapement, cell.adjustRightAngles),
                  cell.colour);
}

double calibrot(const QString& fontName, std::uint8_t charset) {
    GlyphFontSpec fontSpec;
    fontSpec.face = fontName;
    fontSpec.charset = charset;
    const QString zero = QStringLiteral("0");
    const double pixelSize = kCalibrationPointSize * 96.0 / 72.0;
    const TextExtent e = measureText(fontSpec, zero);
    const int T = kMeasuringPixelSize > 0 && e.height > 0
                      ? std::max(1, roundi(e.height * pixelSize / kMeasuringPixelSize))
                      : 1;
    const TextExtent atT{e.width * T / std::max(1.0, e.height), double(T)};
    const int W = std::max(1, roundi(atT.width));

    Canvas scratch(T, T, false);
    scratch.fill(kWhite);
    drawrot(scratch, zero, {.topLeft = {0, 0}, .escapement = -1, .advance = W, .height = T},
            fontSpec);
    const int y1 = firstBlackRow(scratch, T / 2, T);
    scratch.fill(kWhite);
    drawrot(scratch, zero, {.topLeft = {0, 0}, .escapement = 0, .advance = W, .height = T},
            fontSpec);
    const int y0 = firstBlackRow(scratch, T / 2, T);
    return std::abs(y1 - y0) / double(T);
}

namespace {

void recordGlyph(const GlyphCell& glyph, const GlyphTag& tag, const RotatedCell& cell,
                 const GlyphFontSpec& fontSpec, const GlyphPose& pose, LayoutRecord& record) {
    PlacedGlyph placed;
    placed.part = tag.part;
    placed.row = tag.row;
    placed.index = tag.index;
    placed.side = tag.side;
    placed.ch = glyph.Char;
    placed.angle = pose.angle;
    placed.capitalMm = glyph.HeightMm * pose.heightPercent / 100.0 * capitalHeightRatio(fontSpec);
    placed.ink = placedGlyphOutline(cell.topLeft.x(), cell.topLeft.y(), glyph.text(), fontSpec,
                                    cell.height, cell.advance,
                                    adjustedEscapement(cell.escapement, cell.adjustRightAngles));
    placed.bounds = placed.ink.boundingRect();
    placed.font = fontSpec;
    placed.topLeft = cell.topLeft;
    placed.escapement = adjustedEscapement(cell.escapement, cell.adjustRightAngles);
    placed.advance = cell.advance;
    placed.height = cell.height;
    record.glyphs.push_back(std::move(placed));
}

} // namespace

void putchar(const GlyphCell& glyph, const GlyphPose& pose, const SealDocument& doc,
             RenderState& state, Canvas& canvas, const GlyphTag& tag) {
    if (glyph.FontName != state.CalibratedFontName) {
        state.RotatedShiftRatio = calibrot(glyph.FontName, glyph.Charset);
        state.CalibratedFontName = glyph.FontName;
    }
    Colour colour = meansInk(glyph.Colour) ? doc.InkColour : glyph.Colour;
    if (pose.white)
        colour = kWhite;

    const GlyphFontSpec fontSpec = fontSpecOf(glyph);
    const QString text = glyph.text();
    const TextExtent e = measureText(fontSpec, text);
    const GlyphCellGeometry g =
        glyphCellGeometry(e.width, e.height, glyph.HeightMm, pose, doc.ShapeSize);
    // Every glyph moves k x H toward its own top (k from the calibration of its face).
    const double k = state.RotatedShiftRatio;
    const double up = g.angle + kPi / 2;
    const int x = pose.x + g.dx + roundi(std::cos(up) * g.H * k);
    const int y = pose.y + g.dy - roundi(std::sin(up) * g.H * k);
    const RotatedCell cell{.topLeft = {x, y},
                           .escapement = g.escapement,
                           .adjustRightAngles = true,
                           .advance = g.W,
                           .height = g.H,
                           .colour = colour};
    // Spaces leave no ink to note.
    if (state.Record && glyph.Char != U' ' && g.H > 0)
        recordGlyph(glyph, tag, cell, fontSpec, pose, *state.Record);
    if (!state.MeasureOnly)
        drawrot(canvas, text, cell, fontSpec);
}

} // namespace kelvane
