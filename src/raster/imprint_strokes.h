#pragma once
// The strokes that make a created seal look like a real imprint. Every stroke of one
// action runs between two random start points that gather near a target:
//
//        B  border point (random edge, random place on it)
//         .
//          *  start = B + share * (T - B), share = sqrt(r) / 100
//           .
//            T  target
//
// A smudge stroke (Lineit2) drags the colour of the ink it leaves over the next few white
// pixels; a discrepancy stroke erases a one-pixel white line.
#include "platform/canvas.h"
#include "raster/random_source.h"

#include <QPoint>
#include <utility>

namespace kelvane {

// The nine "Direction" buttons, in the order of the 3 x 3 grid read row by row.
enum class Direction {
    TopLeft,
    Top,
    TopRight,
    Left,
    Centre,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

// The fixed target of a direction button on a W x H raster.
QPoint directionTarget(Direction d, int W, int H);

// A random point on a random raster edge; an edge on which the target lies is never
// used (a start from there could not move toward the target).
QPoint strokeEdgePoint(QPoint target, int W, int H, RandomSource& rng);

// StrokeStart: strokeEdgePoint moved toward target by a random share of the way, drawn
// for each coordinate apart.
QPoint StrokeStart(QPoint target, int W, int H, RandomSource& rng);

// Lineit2: one smudge stroke from a to b (both clamped into the raster). The walk runs
// toward increasing x (increasing y for steep strokes) whatever the order of a and b, so
// ink is dragged rightward or downward only. smudgeColour receives the colour dragged
// last; it starts the next stroke's value and is never the document's ink colour.
void Lineit2(Canvas& raster, QPoint a, QPoint b, int gap, Colour& smudgeColour);

// One discrepancy stroke: a one-pixel white line from a to b, b itself excluded, clipped
// to the raster (the same pixels as Canvas::line, drawn without per-pixel calls).
void discrepancyStroke(Canvas& raster, QPoint a, QPoint b);

// "Auto corr.": a random border point (one of the eight points b * W / 2, a * H / 2 that
// are not the centre) and the point opposite it.
std::pair<QPoint, QPoint> autoCorrectionTargets(int W, int H, RandomSource& rng);

} // namespace kelvane
