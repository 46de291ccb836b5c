#pragma once
// The shape panel: a 150 x 150 pixel picture of the contour that also takes the mouse.
// 150 pixels stand for ShapeSize mm and the seal's centre is pixel (75, 75). These are
// the panel's drawing and its mouse rules over the document; the widget only forwards
// events and shows the result.
#include "document/seal_document.h"
#include "platform/canvas.h"

#include <QString>

namespace kelvane {

constexpr int kShapePanelSize = 150;
constexpr int kShapePanelCentre = 75;
// The parameter file holds the chain with five entries to spare in 1001 (it refuses
// N + 5 > 1001), so the editor stops at 996 segments: every drawn polyline can be saved
// and read back.
constexpr int kMaxPolylineSegments = 996;

// clearform: white panel with the red centre mark.
void clearform(Canvas& panel);
// showform: the contour (shape set) or the sketch that follows the mouse, then the centre
// mark. Updates the pixel sizes and, while a polyline is drawn, moves the end of its last
// segment to the mouse.
void showform(SealDocument& doc, Canvas& panel);

// "X coordinate = <x> mm, " padded to 26 characters, then "Y = <y> mm", in mm with one
// decimal.
QString shapePanelStatusText(const SealDocument& doc, int x, int y);
// Mouse move: the sketch sizes in pixels and the last mouse position.
void trackShapePanelMouse(SealDocument& doc, int x, int y);

// A click that fixes an unset polygon, ellipse, circle or rectangle from the sketch sizes
// (applied after the fields have shown the values, so that a polygon fixed by a click
// starts its chain at vertex -(N div 2)).
void setShapeFromSketch(SealDocument& doc);

enum class PolylineButton { Left, Middle, Right };
struct PolylineClick {
    bool full = false;  // a 997th segment was refused; nothing changed
    int selected = 0;   // segment the fields show (0: none)
    int lowerBound = 0; // of the segment selector
};
// A click on the panel while the kind is Polyline: left/middle add a segment starting at
// the click, right ends or resumes drawing.
PolylineClick polylineMouseUp(SealDocument& doc, PolylineButton button, int x, int y);

// Polyline field edits for segment k: a start coordinate (X1 / Y1) moves the previous
// segment's end along when both met there; an end coordinate (X2 / Y2) moves the next
// segment's start along. Segments outside 1..ContourSegmentCount are left alone.
void setPolylineStart(SealDocument& doc, int k, bool x, double value);
void setPolylineEnd(SealDocument& doc, int k, bool x, double value);

// The three panel pixel sizes from the millimetre radii.
void updatePanelPixelSizes(SealDocument& doc);

} // namespace kelvane
