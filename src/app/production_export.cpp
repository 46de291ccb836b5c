#include "app/production_export.h"

#include "app/design_drawing.h"
#include "app/length_text.h"
#include "export/bilevel_files.h"
#include "export/ink_tracing.h"
#include "export/production_files.h"
#include "platform/errors.h"
#include <QCoreApplication>

namespace kelvane {

namespace {

// The sheet of the "A4" page choice.
constexpr double kA4WidthMm = 210.0, kA4HeightMm = 297.0;
constexpr double kMmPerCm = 10.0;

// The seal's ink at size x size pixels, one bit: drawn at that size where the drawing
// can be, otherwise resampled by area from the largest drawing or the created seal.
InkMask bilevelMask(SealDocument& doc, const ProductionRequest& r, int size) {
    if (r.created) {
        const InkMask ink = inkMaskOf(r.created->image());
        return ink.width == size ? ink : scaleMaskByArea(ink, size);
    }
    if (size >= kMinDrawingSize && size <= kMaxDrawingSize)
        return inkMaskOf(drawDesign(doc, size).image());
    return scaleMaskByArea(inkMaskOf(drawDesign(doc, kMaxDrawingSize).image()), size);
}

QString writeBilevel(SealDocument& doc, const ProductionRequest& r, ArtFormat format) {
    if (r.dpi < kMinArtDpi || r.dpi > kMaxArtDpi)
        throw KelvaneError(QCoreApplication::translate("kelvane::ProductionExport",
                                                       "--dpi must be from %1 to %2, not %3")
                               .arg(kMinArtDpi)
                               .arg(kMaxArtDpi)
                               .arg(r.dpi));
    const int size = pixelsForSize(doc.ShapeSize, r.dpi);
    saveBilevelArt(bilevelMask(doc, r, size), format, r.dpi, r.output);
    return QCoreApplication::translate("kelvane::ProductionExport",
                                       "Wrote %1 (%2 x %2 px, 1 bit, %3 dpi)")
        .arg(r.output)
        .arg(size)
        .arg(r.dpi);
}

QString writeVector(SealDocument& doc, const ProductionRequest& r, ArtFormat format) {
    const Canvas drawn = r.created ? Canvas() : drawDesign(doc, kMaxDrawingSize);
    const QImage& raster = r.created ? r.created->image() : drawn.image();
    const VectorArt art = traceSeal(raster, TraceRequest{double(doc.ShapeSize), r.colouring});
    PdfPlacement placement;
    if (r.sheetPage && format == ArtFormat::Pdf)
        placement = PdfPlacement{kA4WidthMm, kA4HeightMm, doc.SheetPlaceX * kMmPerCm,
                                 doc.SheetPlaceY * kMmPerCm};
    saveVectorArt(art, format, r.output, placement);
    std::size_t curves = 0;
    for (const InkShape& ink : art.inks)
        curves += ink.curves.size();
    return QCoreApplication::translate("kelvane::ProductionExport",
                                       "Wrote %1 (%2 x %3 mm, %4 ink(s), %5 curves)")
        .arg(r.output, millimetreText(art.widthMm), millimetreText(art.heightMm))
        .arg(art.inks.size())
        .arg(curves);
}

} // namespace

QString exportForProduction(SealDocument& doc, const ProductionRequest& request) {
    const ArtFormat format = artFormatOf(request.output);
    return isVectorFormat(format) ? writeVector(doc, request, format)
                                  : writeBilevel(doc, request, format);
}

} // namespace kelvane
