/*
 * Checks the seal's place on each given page in order. It stops at the first page whose visible
 * area does not hold the place, naming the place and that page's visible size in centimetres to
 * one decimal.
 */
#include "pdfapp/stamp_place.h"

#include "platform/errors.h"

#include <QCoreApplication>

namespace kelvane {

namespace {
constexpr double kMmPerCm = 10.0;
} // namespace

void checkPlaceOnPages(const PdfFacts& facts, const std::vector<int>& pages, QPointF placeCm) {
    for (int n : pages) {
        // Page numbers count from 1, so page n is facts.pages[n - 1].
        const PageGeometry& page = facts.pages[size_t(n - 1)];
        if (placeIsOnPage(page, placeCm))
            continue;
        const QSizeF cm = visiblePageSizeMm(page) / kMmPerCm;
        throw KelvaneError(QCoreApplication::translate(
                               "kelvane::StampPlace",
                               "The place %1,%2 cm lies outside page %3, which is %4 x %5 cm")
                               .arg(placeCm.x())
                               .arg(placeCm.y())
                               .arg(n)
                               .arg(cm.width(), 0, 'f', 1)
                               .arg(cm.height(), 0, 'f', 1));
    }
}

} // namespace kelvane
