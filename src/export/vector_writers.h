#pragma once
// The vector formats of the artwork, each written by a small writer of its own. All
// keep the seal's true size: the curves are in millimetres and each format states its
// unit so that a reader shows the seal widthMm x heightMm.
#include "export/vector_art.h"

#include <QByteArray>

namespace kelvane {

// The page is art's widthMm x heightMm, the curves already placed on it.

// SVG: width and height in mm, a viewBox in mm; each ink one layer (an Inkscape layer
// group named by inkName()) holding one even-odd <path>; the cut line and the marks in
// layers of their own.
QByteArray svgDocument(const VectorArt& art);

// PDF 1.4, one page, the inks as filled vector paths (no images, no fonts): RGB fills, or
// with spotInks each ink a Separation colour space named by inkName(). The cut line is
// stroked in the Separation kCutContourName; with marks, TrimBox and BleedBox are set.
QByteArray pdfDocument(const VectorArt& art);

// Encapsulated PostScript 3.0, bounding box the page in points; spot inks and the cut
// line as custom colours (findcmykcustomcolor / setcustomcolor).
QByteArray epsDocument(const VectorArt& art);

// Curves flattened this closely for DXF.
constexpr double kDxfToleranceMm = 0.01;
// DXF R12 (AC1009): one closed POLYLINE per curve in mm, y up, one layer per ink named by
// inkName(), the cut line on layer CUT, the marks on layer MARKS.
QByteArray dxfDocument(const VectorArt& art);

} // namespace kelvane
