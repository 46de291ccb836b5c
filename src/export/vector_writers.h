#pragma once
// The vector formats of the artwork, each written by a small writer of its own. All
// keep the seal's true size: the curves are in millimetres and each format states its
// unit so that a reader shows the seal widthMm x heightMm.
#include "export/vector_art.h"

#include <QByteArray>

namespace kelvane {

// SVG: width and height in mm, a viewBox in mm, one even-odd <path> per ink.
QByteArray svgDocument(const VectorArt& art);

// Where the artwork sits on a PDF page: a page of the seal's own size, or a sheet with
// the seal's centre at a place on it.
struct PdfPlacement {
    double pageWidthMm = 0, pageHeightMm = 0; // 0: the artwork's own size
    double centreXMm = 0, centreYMm = 0;      // from the page's top-left corner
};
// PDF 1.4, one page, the inks as filled vector paths (no images, no fonts).
QByteArray pdfDocument(const VectorArt& art, const PdfPlacement& placement = {});

// Encapsulated PostScript 3.0, bounding box the artwork's size in points.
QByteArray epsDocument(const VectorArt& art);

// Curves flattened this closely for DXF.
constexpr double kDxfToleranceMm = 0.01;
// DXF R12 (AC1009): one closed POLYLINE per curve in mm, y up, one layer per ink.
QByteArray dxfDocument(const VectorArt& art);

} // namespace kelvane
