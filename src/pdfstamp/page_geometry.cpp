#include "pdfstamp/page_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvane {

namespace {
constexpr int kQuarterTurn = 90;
constexpr int kFullTurn = 360;
constexpr double kMmPerCm = 10.0;
} // namespace

int normalizedRotation(long long rotate) {
    // The value modulo a full turn, then, as Poppler (and so the window's page view)
    // shows it: a value between the quarter turns leaves the page unturned.
    const int turned = int((rotate % kFullTurn + kFullTurn) % kFullTurn);
    return turned % kQuarterTurn == 0 ? turned : 0;
}

QSizeF visiblePageSizeMm(const PageGeometry& page) {
    const double unitMm = page.userUnit / kPointsPerMm;
    const QSizeF size(page.box.width() * unitMm, page.box.height() * unitMm);
    return normalizedRotation(page.rotate) % 180 == 0 ? size : size.transposed();
}

QPointF userSpacePoint(const PageGeometry& page, QPointF viewMm) {
    const double unitsPerMm = kPointsPerMm / page.userUnit;
    const double dx = viewMm.x() * unitsPerMm, dy = viewMm.y() * unitsPerMm;
    const QRectF& b = page.box; // top() is the lower edge: y grows upward in user space
    switch (normalizedRotation(page.rotate)) {
    case 90:
        return {b.left() + dy, b.top() + dx};
    case 180:
        return {b.right() - dx, b.top() + dy};
    case 270:
        return {b.right() - dy, b.bottom() - dx};
    default:
        return {b.left() + dx, b.bottom() - dy};
    }
}

bool placeIsOnPage(const PageGeometry& page, QPointF placeCm) {
    return placeOntoPage(page, placeCm) == placeCm;
}

QPointF placeOntoPage(const PageGeometry& page, QPointF placeCm) {
    const QSizeF cm = visiblePageSizeMm(page) / kMmPerCm;
    return {std::clamp(placeCm.x(), 0.0, cm.width()), std::clamp(placeCm.y(), 0.0, cm.height())};
}

PdfMatrix sealMatrix(const PageGeometry& page, const SealPlacement& place) {
    const QPointF centre =
        userSpacePoint(page, QPointF(place.xCm * kMmPerCm, place.yCm * kMmPerCm));
    // The page is shown turned clockwise by /Rotate; turning the seal the same amount
    // counter-clockwise in user space shows it upright. The user's angle turns it
    // clockwise as seen, which is clockwise in user space too (no mirroring).
    const double turn = double(normalizedRotation(page.rotate)) - place.angleDeg;
    const double rad = turn * std::numbers::pi / 180.0;
    const double scale = kPointsPerMm / page.userUnit;
    const double cs = std::cos(rad) * scale, sn = std::sin(rad) * scale;
    return {cs, sn, -sn, cs, centre.x(), centre.y()};
}

} // namespace kelvane
