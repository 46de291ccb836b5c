#pragma once
// A seal across the pages' edge (a "riding" seal): the seal is cut into as many slices as
// pages, and page i carries slice i in a strip at the same edge, so that the pages fanned
// out (each one peeking out a strip's width beyond the one above it) show the whole seal
// and no page can be swapped unnoticed.
//
//   --edge right, three pages: the strips of pages 1, 2, 3 set side by side
//
//     page 1   page 2   page 3
//     ...|##   ...|##   ...|##          ## = the page's strip at its right edge
//        | (     |  ---   |   )          each strip holds one slice of the seal,
//        | (     |  ---   |   )          left to right
//
// The first page lies on top, so with the left or top edge the slices go the other way:
// the last page peeks out furthest, and holds the slice furthest out.
#include "pdfstamp/page_geometry.h"
#include "pdfstamp/pdf_stamper.h"

#include <QString>
#include <optional>
#include <vector>

namespace kelvane {

enum class PageEdge { Right, Left, Top, Bottom };

// At most this many slices, by default: beyond, each slice is too narrow to tell apart.
constexpr int kDefaultSlicesMax = 20;

struct AcrossRequest {
    std::vector<int> pages;                 // numbered from 1, in order
    std::vector<PageGeometry> pageGeometry; // every page of the PDF
    PageEdge edge = PageEdge::Right;
    // The seal's centre along the edge, in cm from the top (right, left edge) or from the
    // left (top, bottom edge); none: the middle of the edge.
    std::optional<double> alongCm;
    double angleDeg = 0;
    QRectF inkMm; // the seal's ink box from its centre, y down (sealInkBoxMm)
    int slicesMax = kDefaultSlicesMax;
};

// The pages in groups of at most slicesMax, as even as can be; each group carries a seal
// of its own.
std::vector<std::vector<int>> acrossGroups(const std::vector<int>& pages, int slicesMax);

// One clipped seal per page of request.pages. Throws KelvaneError when slicesMax < 1 or no
// page is named.
std::vector<PageSeal> acrossSeals(const AcrossRequest& request);

// "right", "left", "top" or "bottom"; throws KelvaneError for anything else.
PageEdge parsePageEdge(const QString& text);

} // namespace kelvane
