#include "app/stamp_seal.h"

#include "app/render_pipeline.h"
#include "platform/errors.h"

namespace kelvane {

StampSeal stampSealFromRaster(const SealDocument& doc, const Canvas& raster, bool vector) {
    // Tracing the raster into outlines comes with the production artwork; until then the
    // raster stands in for both.
    return {rasterSealArtwork(raster.image(), doc.ShapeSize), !vector};
}

StampSeal stampSealFromDesign(SealDocument& doc, bool vector) {
    if (!ShapeIsDefined(doc))
        throw KelvaneError(QStringLiteral("Set the shape!"));
    const int side = doc.Controls.RasterSize;
    Canvas raster(side, side);
    RenderState state;
    preview(doc, state, raster, PreviewOptions{true, true});
    return stampSealFromRaster(doc, raster, vector);
}

} // namespace kelvane
