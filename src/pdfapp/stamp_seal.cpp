/*
 * Turns the design into the artwork a stamper places, together with a preview for the screen.
 * Traced artwork follows a drawing at kMaxDrawingSize. Raster artwork is the design drawn at its
 * raster size, or drawn with pressed ink at a size fine enough to show its grain.
 */
#include "pdfapp/stamp_seal.h"

#include "app/design_drawing.h"
#include "export/ink_tracing.h"
#include "platform/errors.h"
#include "raster/pressed_ink.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace kelvane {

namespace {

constexpr double kMmPerInch = 25.4;

// A picture wider than kStampPreviewPixels is shrunk to fit that square, keeping its aspect.
// Narrower pictures keep their size.
QImage previewOf(const QImage& picture) {
    const QImage small = picture.width() > kStampPreviewPixels
                             ? picture.scaled(kStampPreviewPixels, kStampPreviewPixels,
                                              Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             : picture;
    return withClearPaper(small);
}

// Traced from the largest drawing, as production artwork is: the curves then stray from
// the design by a few micrometres, far below what a page shows.
Canvas drawingToTrace(SealDocument& doc) {
    return drawDesign(doc, kMaxDrawingSize);
}

SealArtwork traced(const Canvas& drawing, const SealDocument& doc) {
    return vectorSealArtwork(
        traceSeal(drawing.image(), TraceRequest{double(doc.ShapeSize), InkColouring::AsDesigned}));
}

} // namespace

StampSeal tracedStampSeal(SealDocument& doc) {
    const Canvas drawing = drawingToTrace(doc);
    // The drawing the curves follow stands for them on screen.
    return {traced(drawing, doc), previewOf(drawing.image())};
}

StampSeal rasterStampSeal(const SealDocument& doc, const Canvas& raster) {
    return {rasterSealArtwork(raster.image(), doc.ShapeSize), previewOf(raster.image())};
}

// Pressed ink always gives a raster, even when vector is asked for. Without ink, vector traces the
// design and raster draws it at its raster size.
SealArtwork stampSealFromDesign(SealDocument& doc, const StampSealRequest& request) {
    if (!ShapeIsDefined(doc))
        throw KelvaneError(QCoreApplication::translate("kelvane::StampCommand", "Set the shape!"));
    if (request.vector && request.inkEffect <= 0)
        return traced(drawingToTrace(doc), doc);
    if (request.inkEffect <= 0)
        return rasterSealArtwork(drawDesign(doc, doc.Controls.RasterSize).image(), doc.ShapeSize);
    // A 40 mm seal gives ceil(40 / 25.4 * 600) = 945 px. The raster size is used if it is larger,
    // and the result is kept between 1 and kMaxDrawingSize.
    const int finePx = int(std::ceil(doc.ShapeSize / kMmPerInch * kPressedInkMinDpi));
    const int size = std::clamp(std::max(finePx, doc.Controls.RasterSize), 1, kMaxDrawingSize);
    // The same seed gives the same grain.
    RandomSource rng(request.seed);
    return rasterSealArtwork(pressedInk(drawDesign(doc, size).image(), request.inkEffect, rng),
                             doc.ShapeSize);
}

} // namespace kelvane
