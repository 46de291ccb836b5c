#include "app/seal_rendering.h"

#include "app/render_pipeline.h"
#include "platform/errors.h"
#include "raster/ink_colour.h"
#include <QCoreApplication>

namespace kelvane {

Canvas renderSeal(SealDocument& doc, const SealRenderRequest& request) {
    if (request.ink) {
        const Colour c = *request.ink;
        doc.InkColour = inkColourFromBars(redOf(c), greenOf(c), blueOf(c));
        doc.Controls.InkRed = redOf(c);
        doc.Controls.InkGreen = greenOf(c);
        doc.Controls.InkBlue = blueOf(c);
    }
    if (!ShapeIsDefined(doc))
        throw KelvaneError(QCoreApplication::translate("kelvane::SealRendering", "Set the shape!"));
    // The drawing's background fill paints every pixel (the shape is defined).
    Canvas raster = Canvas::unpainted(request.size, request.size);
    // One drawing state for every seal drawn on this thread, as the window keeps one for
    // its drawings: a batch's rows then find their ring paths sampled by the row before
    // (62832 square roots a path), and the state's 2.4 MB path is not cleared once a seal.
    thread_local RenderState state;
    preview(doc, state, raster, PreviewOptions{true, true});
    if (!request.effects.empty()) {
        RandomSource rng;
        if (request.seed)
            rng.seed(*request.seed);
        EffectRun run;
        run.smudgeGap = doc.Controls.SmudgeGap;
        applyRasterEffects(raster, request.effects, run, rng);
    }
    return raster;
}

} // namespace kelvane
