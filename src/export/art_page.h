#pragma once
// The page the artwork is written on: fitted to the seal's outline with a margin, the
// square of the shape size, or a sheet with the seal at a place on it; mirrored for a
// die, with a cut line around the outline and a printer's marks outside the trim box.
#include "export/vector_art.h"

#include <optional>
#include <vector>

namespace kelvane {

constexpr double kDefaultMarginMm = 2.0;
constexpr double kMaxMarginMm = 100.0;
constexpr double kMaxCutLineMm = 50.0;
// Printers trim to the trim box and let ink run this far past it.
constexpr double kBleedMm = 3.0;
// The band around the trim box that holds the marks.
constexpr double kMarksBandMm = 10.0;

enum class PageFit {
    Outline, // the outline's bounding box plus the margin, the seal centred
    Square,  // the square the seal is drawn on (the shape size)
    Sheet,   // a sheet of its own size, the seal's centre at a place on it
};

struct PageLayout {
    PageFit fit = PageFit::Outline;
    double marginMm = kDefaultMarginMm;
    bool mirror = false;
    std::optional<double> cutLineMm; // the cut line this far outside the outline
    bool marks = false;
    double sheetWidthMm = 0, sheetHeightMm = 0;
    ArtPoint sheetCentreMm; // Sheet: where the square's centre goes
};

// The part of the drawing square (squareMm wide, origin at its top-left corner) that the
// page shows, before marks: sealBox (what the seal covers: its outline's box, grown to
// any ink beyond it) grown by the margin, or the square itself. An empty sealBox means
// the whole square.
ArtBox trimBoxOf(const ArtBox& sealBox, double squareMm, const PageLayout& layout);

// Puts art, drawn on its square, onto its page: moves the curves, sets the page size,
// mirrors, adds the cut line around outline (a closed polygon on the square) and the
// marks.
void layOutPage(VectorArt& art, const std::vector<ArtPoint>& outline, const ArtBox& sealBox,
                const PageLayout& layout);

// The smallest box holding the points; empty for none.
ArtBox boxOfPoints(const std::vector<ArtPoint>& points);
// The smallest box holding both; an empty box adds nothing.
ArtBox unitedBox(const ArtBox& a, const ArtBox& b);

// The closed polygon moved outward by d mm (inward for d < 0), corners mitred; a corner
// sharper than the mitre limit is bevelled so that no spike runs off.
std::vector<ArtPoint> offsetPolygon(const std::vector<ArtPoint>& polygon, double d);

// A closed curve through the polygon's points.
ArtCurve polygonCurve(const std::vector<ArtPoint>& polygon);

} // namespace kelvane
