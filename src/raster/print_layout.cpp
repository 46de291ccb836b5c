#include "raster/print_layout.h"

#include "platform/errors.h"

#include <QCoreApplication>
#include <QMarginsF>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

namespace kelvane {

namespace {
constexpr double kMmPerInch = 25.4;
} // namespace

QPageLayout sheetPageLayout(const SealDocument& doc) {
    const double w = doc.SheetWidth * 10.0, h = doc.SheetHeight * 10.0; // mm
    // A page size is held upright; a wide sheet is an upright page turned to landscape.
    const bool landscape = w > h;
    const QPageSize size(landscape ? QSizeF(h, w) : QSizeF(w, h), QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QRectF sealPrintRect(const SealDocument& doc, const QPageLayout& layout, int resolution) {
    const double pxPerMm = resolution / kMmPerInch;
    const double side = doc.ShapeSize * pxPerMm;
    const QPointF centre(doc.SheetPlaceX * 10.0 * pxPerMm, doc.SheetPlaceY * 10.0 * pxPerMm);
    const QPointF origin = layout.paintRectPixels(resolution).topLeft();
    return QRectF(centre - QPointF(side / 2, side / 2) - origin, QSizeF(side, side));
}

void printSeal(QPagedPaintDevice& device, const SealDocument& doc, const Canvas& raster) {
    QPainter painter;
    if (!painter.begin(&device))
        throw FileError(QCoreApplication::translate(
            "kelvane::PrintLayout", "Cannot print: the printer could not be opened"));
    const QRectF target = sealPrintRect(doc, device.pageLayout(), device.logicalDpiX());
    // Smooth scaling: the raster is rarely at the printer's own resolution.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A PDF would otherwise get a JPEG of the seal, with ringing around every edge.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(target, raster.image());
    if (!painter.end())
        throw FileError(QCoreApplication::translate(
            "kelvane::PrintLayout", "Cannot print: the page could not be finished"));
}

} // namespace kelvane
