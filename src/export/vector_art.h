#pragma once
// Artwork as curves at true size: each ink colour is a set of closed curves in
// millimetres, origin at the top-left corner of the seal's square, x right, y down.
// Curves of one colour are filled with the even-odd rule, so a curve inside another
// is a hole (the inside of an "O", the paper between two frame lines) and the artwork
// is right on any background.
#include "platform/colour.h"

#include <QByteArray>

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

// An area filled with a rule of its own: the shapes of a picture drawn from its own
// curves keep the rule they were drawn with.
struct ArtFill {
    std::vector<ArtCurve> curves;
    bool evenOdd = false; // otherwise non-zero winding
};

struct InkShape {
    Colour colour = kBlack;
    std::vector<ArtCurve> curves; // filled even-odd
    std::vector<ArtFill> fills{}; // further areas of the same ink
    bool empty() const { return curves.empty() && fills.empty(); }
};

// A rectangle on the page, millimetres from its top-left corner.
struct ArtBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    bool isEmpty() const { return !(right > left && bottom > top); }
};

struct ArtLine {
    ArtPoint from, to;
};

// A printer's marks: crop marks on the trim box's corners and registration targets,
// hairlines in the registration colour (every separation), all outside the bleed box.
struct PrinterMarks {
    std::vector<ArtLine> lines;
    std::vector<ArtCurve> circles;
    ArtBox trimBox, bleedBox; // empty: the page has no marks
};

struct VectorArt {
    double widthMm = 0, heightMm = 0;
    std::vector<InkShape> inks;
    // Spot inks: each ink a separation of its own, named by inkName(), where the format
    // has separations (PDF, EPS); otherwise each is filled in its RGB colour.
    bool spotInks = false;
    // The cut line for plotters and lasers: closed curves stroked as a hairline in the
    // spot colour kCutContourName, never filled.
    std::vector<ArtCurve> cutLine;
    PrinterMarks marks;
};

// The spot colour name cutting plotters and laser software look for.
constexpr const char* kCutContourName = "CutContour";
// The width the cut line and the marks are stroked with: thinner than any ink line, so
// a RIP that prints it anyway shows a hairline.
constexpr double kHairlineMm = 0.025;
// Crop and registration marks are stroked this wide (about a quarter point).
constexpr double kMarkLineMm = 0.1;

// The name an ink's layer, group and separation carry: "INK_1E3A8A" for RGB(30, 58, 138).
QByteArray inkName(Colour colour);

// The smallest box holding every point of the curves (control points included), or an
// empty box for none.
ArtBox boxOfCurves(const std::vector<ArtCurve>& curves);

// The curve as a polygon whose points stray from the true curve by at most toleranceMm.
// The closing point (equal to start) is not repeated.
std::vector<ArtPoint> flattenCurve(const ArtCurve& curve, double toleranceMm);

} // namespace kelvane
