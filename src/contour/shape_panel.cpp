/*
 * Draws and edits the shape panel, a square of kShapePanelSize pixels around centre pixel C.
 * showform draws the stored contour once ShapeSet holds. Before that it draws a sketch sized by
 * the pixel radii that trackShapePanelMouse takes from the mouse, and setShapeFromSketch turns
 * those radii into millimetres and builds the contour. For polylines, polylineMouseUp adds
 * segments, showform drags the last one's end to the mouse, and setPolylineStart/End move a vertex
 * together with the neighbour sharing it.
 */
#include "contour/shape_panel.h"

#include "contour/contour_path.h"
#include "platform/number_text.h"
#include "platform/rounding.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvane {

namespace {

constexpr Colour kRed = 0x0000FF;
constexpr int C = kShapePanelCentre;

// Crosses C on both axes, from C - 3 to C + 4.
void centreMark(Canvas& panel) {
    panel.line({C, C - 3}, {C, C + 4}, kRed);
    panel.line({C - 3, C}, {C + 4, C}, kRed);
}

// Millimetres from the centre to panel pixels, with the panel side standing for ShapeSize mm.
QPoint panelPoint(const SealDocument& doc, double x, double y) {
    return {C + mmtop(doc, kShapePanelSize, x), C + mmtop(doc, kShapePanelSize, y)};
}

// Changes the document as it draws. While a polyline is being drawn, the last segment's end is
// first moved to the mouse position in millimetres, which is how that segment follows the mouse.
void drawSegments(SealDocument& doc, Canvas& panel) {
    const int n = std::clamp(doc.ContourSegmentCount, 0, kMaxContourSegments);
    if (doc.ShapeKind == kShapePolyline && doc.PolylineDrawing && n > 0) {
        doc.ContourSegments[n].X2 = ptomm(doc, doc.ShapePanelMouseX - C);
        doc.ContourSegments[n].Y2 = ptomm(doc, doc.ShapePanelMouseY - C);
    }
    for (int k = 1; k <= n; ++k) {
        const ContourSegment& s = doc.ContourSegments[k];
        panel.line(panelPoint(doc, s.X1, s.Y1), panelPoint(doc, s.X2, s.Y2), kBlack);
    }
}

// Outline in black, filled white: the box [75 - rx, 75 + rx) x [75 - ry, 75 + ry).
void ellipseOutline(Canvas& panel, int rx, int ry) {
    panel.ellipse(C - rx, C - ry, C + rx, C + ry, kBlack, kWhite);
}

// Uses the same vertex angles as BuildPolygon, vertex 0 on top, but in pixels from the tracked
// ContourRadiusPx and always starting at vertex 0.
void polygonSketch(const SealDocument& doc, Canvas& panel) {
    const int n = std::max(doc.PolygonCorners, 1);
    const double r = doc.ContourRadiusPx;
    auto angle = [n](int j) { return 2.0 * std::numbers::pi * j / n - std::numbers::pi / 2; };
    for (int j = 0; j < n; ++j) {
        const QPoint from(C + roundi(r * std::cos(angle(j))), C + roundi(r * std::sin(angle(j))));
        // int() cuts toward zero, so for the triangle a y of -37.6 becomes -37.
        const double ey = r * std::sin(angle(j + 1));
        // The triangle's sketch truncates its end points' y instead of rounding.
        const QPoint to(C + roundi(r * std::cos(angle(j + 1))),
                        C + (n == 3 ? int(ey) : roundi(ey)));
        panel.line(from, to, kBlack);
    }
}

void rectangleSketch(const SealDocument& doc, Canvas& panel) {
    const int l = C - doc.ContourRadiusXPx, r = C + doc.ContourRadiusXPx;
    const int t = C - doc.ContourRadiusYPx, b = C + doc.ContourRadiusYPx;
    panel.line({l, t}, {r, t}, kBlack); // top
    panel.line({l, b}, {r, b}, kBlack); // bottom
    panel.line({r, t}, {r, b}, kBlack); // right
    panel.line({l, t}, {l, b}, kBlack); // left
}

bool samePoint(double dx, double dy) {
    return std::abs(dx + dy) < 0.00001; // a signed sum, as the editor has always compared
}

} // namespace

void clearform(Canvas& panel) {
    // Covers pixels 0 to kShapePanelSize inclusive on both axes.
    panel.fillRect(QRect(0, 0, kShapePanelSize + 1, kShapePanelSize + 1), kWhite);
    centreMark(panel);
}

// Recomputed from the millimetre sizes, overwriting what mouse tracking left.
void updatePanelPixelSizes(SealDocument& doc) {
    doc.ContourRadiusXPx = mmtop(doc, kShapePanelSize, doc.ContourRadiusX);
    doc.ContourRadiusYPx = mmtop(doc, kShapePanelSize, doc.ContourRadiusY);
    doc.ContourRadiusPx = mmtop(doc, kShapePanelSize, doc.ContourRadius);
}

void showform(SealDocument& doc, Canvas& panel) {
    // A set shape is drawn from its stored contour; while the user still sketches a
    // polygon or rectangle, the sketch follows the mouse.
    if (doc.ShapeSet)
        updatePanelPixelSizes(doc);
    switch (doc.ShapeKind) {
    case kShapePolyline:
        drawSegments(doc, panel);
        break;
    case kShapePolygon:
        doc.ShapeSet ? drawSegments(doc, panel) : polygonSketch(doc, panel);
        break;
    case kShapeRectangle:
        doc.ShapeSet ? drawSegments(doc, panel) : rectangleSketch(doc, panel);
        break;
    case kShapeEllipse:
        ellipseOutline(panel, doc.ContourRadiusXPx, doc.ContourRadiusYPx);
        break;
    case kShapeCircle:
        ellipseOutline(panel, doc.ContourRadiusPx, doc.ContourRadiusPx);
        break;
    default:
        break;
    }
    // The centre mark goes last so no shape covers it.
    centreMark(panel);
}

QString shapePanelStatusText(const SealDocument& doc, int x, int y) {
    // Each coordinate is shown in mm rounded to one decimal: 12.34 mm shows as 12.3.
    auto mm = [&](int v) { return floatToText(roundi(10 * ptomm(doc, v - C)) / 10.0); };
    // Y keeps its column while the digits of X change: the first part is padded.
    const QString text =
        QCoreApplication::translate("kelvane::ShapePanel", "X coordinate = %1 mm, ").arg(mm(x));
    return text.leftJustified(26, QLatin1Char(' ')) +
           QCoreApplication::translate("kelvane::ShapePanel", "Y = %1 mm").arg(mm(y));
}

// Radii are the mouse's distances from C. A mouse at (C + 30, C - 40) gives 30 and 40 on the axes
// and a circle radius of 50, which is kept within 2..75; the stored position is kept at 1 or more.
void trackShapePanelMouse(SealDocument& doc, int x, int y) {
    const int dx = std::abs(x - C), dy = std::abs(y - C);
    doc.ContourRadiusXPx = dx;
    doc.ContourRadiusYPx = dy;
    doc.ShapePanelMouseX = std::max(x, 1);
    doc.ShapePanelMouseY = std::max(y, 1);
    doc.ContourRadiusPx = std::clamp(roundi(std::sqrt(double(dx) * dx + double(dy) * dy)), 2, 75);
}

// Must follow trackShapePanelMouse, whose pixel radii it converts. The polygon starts at vertex
// -(corners / 2), e.g. -2 for a pentagon. BuildPolygon then sets the final segment count itself.
void setShapeFromSketch(SealDocument& doc) {
    switch (doc.ShapeKind) {
    case kShapePolygon:
        doc.ContourRadius = ptomm(doc, doc.ContourRadiusPx);
        doc.ContourSegmentCount = doc.PolygonCorners;
        BuildPolygon(doc, -(doc.PolygonCorners / 2));
        break;
    case kShapeEllipse:
        doc.ContourRadiusX = ptomm(doc, doc.ContourRadiusXPx);
        doc.ContourRadiusY = ptomm(doc, doc.ContourRadiusYPx);
        break;
    case kShapeCircle:
        doc.ContourRadius = ptomm(doc, doc.ContourRadiusPx);
        break;
    case kShapeRectangle:
        doc.ContourRadiusX = ptomm(doc, doc.ContourRadiusXPx);
        doc.ContourRadiusY = ptomm(doc, doc.ContourRadiusYPx);
        BuildRectangle(doc);
        break;
    // Polylines and unknown kinds leave ShapeSet untouched.
    default:
        return;
    }
    doc.ShapeSet = true;
}

// The right button toggles drawing, dropping the segment that follows the mouse when drawing
// stops. A left click adds a zero-length segment at the click, or only reports full once
// kMaxPolylineSegments are there.
PolylineClick polylineMouseUp(SealDocument& doc, PolylineButton button, int x, int y) {
    PolylineClick result;
    int& n = doc.ContourSegmentCount;
    if (button == PolylineButton::Right) {
        if (n > 0 && doc.PolylineDrawing) {
            --n; // drop the segment that was following the mouse
            doc.PolylineTrailingSegment = false;
        }
        doc.PolylineDrawing = !doc.PolylineDrawing;
    } else if (n >= kMaxPolylineSegments) {
        result.full = true;
    } else {
        doc.PolylineDrawing = true;
        // PolylineTrailingSegment is set only when the last segment already has a length.
        const bool lastIsPoint = n > 0 && doc.ContourSegments[n].X1 == doc.ContourSegments[n].X2 &&
                                 doc.ContourSegments[n].Y1 == doc.ContourSegments[n].Y2;
        if (!lastIsPoint)
            doc.PolylineTrailingSegment = true;
        ++n;
        const double sx = ptomm(doc, x - C), sy = ptomm(doc, y - C);
        // Its end follows the mouse from the next drawing on.
        doc.ContourSegments[n] = {sx, sy, sx, sy};
    }
    n = std::clamp(n, 0, kMaxPolylineSegments);
    // The selected index trails the count while drawing or with fewer than two segments. Drawing
    // with n = 3 selects 2, a finished chain of 3 selects 3, and an empty one selects 0.
    result.selected = (doc.PolylineDrawing || n < 2) ? n - 1 : n;
    if (n == 0)
        result.selected = 0;
    result.lowerBound = n == 0 ? 0 : 1;
    return result;
}

// An out-of-range k does nothing. When the previous segment's end matches this start under
// samePoint, it takes the same value, so the joint stays shared.
void setPolylineStart(SealDocument& doc, int k, bool x, double value) {
    if (k < 1 || k > doc.ContourSegmentCount)
        return;
    ContourSegment& s = doc.ContourSegments[k];
    if (k > 1) {
        ContourSegment& prev = doc.ContourSegments[k - 1];
        if (samePoint(s.X1 - prev.X2, s.Y1 - prev.Y2))
            (x ? prev.X2 : prev.Y2) = value; // the shared vertex moves
    }
    (x ? s.X1 : s.Y1) = value;
}

// Mirrors setPolylineStart: the next segment's start follows this end when the two match.
void setPolylineEnd(SealDocument& doc, int k, bool x, double value) {
    if (k < 1 || k > doc.ContourSegmentCount)
        return;
    ContourSegment& s = doc.ContourSegments[k];
    if (k < doc.ContourSegmentCount) {
        ContourSegment& next = doc.ContourSegments[k + 1];
        if (samePoint(s.X2 - next.X1, s.Y2 - next.Y1))
            (x ? next.X1 : next.Y1) = value;
    }
    (x ? s.X2 : s.Y2) = value;
}

} // namespace kelvane
