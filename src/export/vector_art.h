#pragma once
// Artwork as curves at true size: each ink colour is a set of closed curves in
// millimetres, origin at the top-left corner of the seal's square, x right, y down.
// Curves of one colour are filled with the even-odd rule, so a curve inside another
// is a hole (the inside of an "O", the paper between two frame lines) and the artwork
// is right on any background.
#include "platform/colour.h"

#include <vector>

namespace kelvane {

struct ArtPoint {
    double x = 0, y = 0;
};

// A straight line to end, or a cubic Bezier through c1 and c2 to end.
struct ArtSegment {
    bool curved = false;
    ArtPoint c1, c2, end;
};

// A closed curve: starts at start, each segment goes on from where the previous
// ended, the last one ends back at start.
struct ArtCurve {
    ArtPoint start;
    std::vector<ArtSegment> segments;
};

struct InkShape {
    Colour colour = kBlack;
    std::vector<ArtCurve> curves;
};

struct VectorArt {
    double widthMm = 0, heightMm = 0;
    std::vector<InkShape> inks;
};

// The curve as a polygon whose points stray from the true curve by at most toleranceMm.
// The closing point (equal to start) is not repeated.
std::vector<ArtPoint> flattenCurve(const ArtCurve& curve, double toleranceMm);

} // namespace kelvane
