/*
 * Splits one seal across several pages so that, laid side by side, the pages show it whole.
 * acrossSeals first turns the seal's ink box. acrossGroups then breaks the chosen pages into
 * groups of at most slicesMax. Within each group, every page gets one equal strip of the ink box,
 * placed against the chosen edge and clipped to a strip of that width. For the left and top edges
 * the slice order is reversed, so the group's first page gets the last slice.
 */
#include "pdfstamp/across_pages.h"

#include "platform/errors.h"

#include <QCoreApplication>
#include <QTransform>

namespace kelvane {

namespace {

constexpr double kMmPerCm = 10.0;

// The ink box of the seal turned clockwise by angleDeg as seen: its bounds.
QRectF turnedInkBox(const QRectF& inkMm, double angleDeg) {
    // Seen with y down, a clockwise turn is a positive rotation of QTransform.
    return QTransform().rotate(angleDeg).mapRect(inkMm);
}

bool acrossWidth(PageEdge edge) {
    return edge == PageEdge::Right || edge == PageEdge::Left;
}

// Slice number `slice` of `count` (0 = leftmost or topmost) onto its strip of the page.
PageSeal sliceOnPage(const AcrossRequest& r, const QRectF& ink, int page, int slice, int count) {
    // page counts from 1. Along the right or left edge the ink box is cut across its width,
    // otherwise across its height.
    const QSizeF pageMm = visiblePageSizeMm(r.pageGeometry[size_t(page - 1)]);
    const bool vertical = acrossWidth(r.edge);
    const double span = vertical ? ink.width() : ink.height();
    const double strip = span / count;
    // Example: an ink box from -20 to 20 mm cut 4 ways gives 10 mm strips, and slice 1 starts at
    // -10. At the right edge of a 210 mm page the strip starts at 200, so the centre lies at 200 -
    // (-10) = 210 mm. That puts the slice from 200 to the page edge.
    const double inkStart = (vertical ? ink.left() : ink.top()) + slice * strip;
    const double pageLength = vertical ? pageMm.width() : pageMm.height();
    const bool atFarEdge = r.edge == PageEdge::Right || r.edge == PageEdge::Bottom;
    const double stripStart = atFarEdge ? pageLength - strip : 0.0;
    // The centre that puts the slice's start on the strip's start.
    const double across = stripStart - inkStart;
    const double sideLength = vertical ? pageMm.height() : pageMm.width();
    // Without alongCm the seal sits halfway along the edge; the value given is converted from cm
    // to mm.
    const double along = r.alongCm ? *r.alongCm * kMmPerCm : sideLength / 2;

    PageSeal seal;
    seal.page = page;
    const QPointF centreMm = vertical ? QPointF(across, along) : QPointF(along, across);
    // The place is stored in cm, while the clip stays in mm.
    seal.place = {centreMm.x() / kMmPerCm, centreMm.y() / kMmPerCm, r.angleDeg};
    seal.clipMm = vertical ? QRectF(stripStart, 0, strip, pageMm.height())
                           : QRectF(0, stripStart, pageMm.width(), strip);
    return seal;
}

} // namespace

// groups is the ceiling of the page count over slicesMax, and an empty page list gives no groups.
// Example: 7 pages with slicesMax 3 make 3 groups of sizes 3, 2, 2 (7/3 = 2, remainder 1), not 3,
// 3, 1.
std::vector<std::vector<int>> acrossGroups(const std::vector<int>& pages, int slicesMax) {
    if (slicesMax < 1)
        throw KelvaneError(QCoreApplication::translate("kelvane::AcrossPages",
                                                       "--slices-max must be at least 1, not %1")
                               .arg(slicesMax));
    const size_t count = pages.size();
    const size_t groups = (count + size_t(slicesMax) - 1) / size_t(slicesMax);
    std::vector<std::vector<int>> out;
    size_t next = 0;
    for (size_t g = 0; g < groups; ++g) {
        // The first groups take one page more when the pages do not share out evenly.
        const size_t size = count / groups + (g < count % groups ? 1 : 0);
        out.emplace_back(pages.begin() + long(next), pages.begin() + long(next + size));
        next += size;
    }
    return out;
}

std::vector<PageSeal> acrossSeals(const AcrossRequest& r) {
    if (r.pages.empty())
        throw KelvaneError(
            QCoreApplication::translate("kelvane::AcrossPages", "No page is chosen to stamp"));
    const QRectF ink = turnedInkBox(r.inkMm, r.angleDeg);
    const bool reversed = r.edge == PageEdge::Left || r.edge == PageEdge::Top;
    std::vector<PageSeal> seals;
    for (const std::vector<int>& group : acrossGroups(r.pages, r.slicesMax)) {
        const int count = int(group.size());
        // k follows the pages' order in the group, while the slice index counts from the ink box's
        // left or top.
        for (int k = 0; k < count; ++k)
            seals.push_back(
                sliceOnPage(r, ink, group[size_t(k)], reversed ? count - 1 - k : k, count));
    }
    return seals;
}

// Case and surrounding spaces are ignored, while the error quotes the text as it was given.
PageEdge parsePageEdge(const QString& text) {
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("right"))
        return PageEdge::Right;
    if (t == QLatin1String("left"))
        return PageEdge::Left;
    if (t == QLatin1String("top"))
        return PageEdge::Top;
    if (t == QLatin1String("bottom"))
        return PageEdge::Bottom;
    throw KelvaneError(QCoreApplication::translate("kelvane::AcrossPages",
                                                   "--edge: '%1' is not right, left, top or bottom")
                           .arg(text));
}

} // namespace kelvane
