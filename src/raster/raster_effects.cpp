/*
 * Runs scripted effects in list order on one canvas, sharing one random source and one EffectRun,
 * so the order and the seed together decide the result. Stroke effects pick a target and then
 * pairs of start points toward it. The transforms get an empty status sink.
 */
#include "raster/raster_effects.h"

#include "raster/pressed_ink.h"
#include "raster/raster_transforms.h"

namespace kelvane {

namespace {

QPoint strokeTarget(const RasterEffect& e, int W, int H, RandomSource& rng) {
    // A chosen direction draws no random number. Without one, the auto-correction pair is drawn:
    // the smudge takes its first point, the discrepancy the opposite one.
    if (e.from)
        return directionTarget(*e.from, W, H);
    const auto [smudgeTarget, eraseTarget] = autoCorrectionTargets(W, H, rng);
    return e.kind == EffectKind::Smudge ? smudgeTarget : eraseTarget;
}

// As one click of a direction button: every stroke runs between two start points drawn
// toward the same target.
void strokes(Canvas& raster, const RasterEffect& e, EffectRun& run, RandomSource& rng) {
    const int W = raster.width(), H = raster.height();
    const QPoint target = strokeTarget(e, W, H, rng);
    for (int i = 0; i < e.amount; ++i) {
        // Each stroke draws a before b, which fixes the sequence that a seed replays.
        const QPoint a = StrokeStart(target, W, H, rng);
        const QPoint b = StrokeStart(target, W, H, rng);
        if (e.kind == EffectKind::Smudge)
            Lineit2(raster, a, b, run.smudgeGap, run.smudgeColour);
        else
            discrepancyStroke(raster, a, b);
    }
}

} // namespace

void pressInk(Canvas& raster, int level, RandomSource& rng) {
    raster.setImage(pressedInk(raster.image(), level, rng));
}

void applyRasterEffect(Canvas& raster, const RasterEffect& e, EffectRun& run, RandomSource& rng) {
    // An empty sink makes PercentProgress return at once, so scripted transforms show no status
    // text.
    const StatusSink quiet;
    switch (e.kind) {
    case EffectKind::Smudge:
    case EffectKind::Discrepancy:
        strokes(raster, e, run, rng);
        break;
    case EffectKind::Rotate:
        // A zero-degree rotation is skipped before either transform runs.
        if (e.amount == 0)
            break;
        if (e.smeared)
            rotateSmeared(raster, e.amount, rng, quiet);
        else
            rotatePlain(raster, e.amount, quiet);
        break;
    case EffectKind::Mirror:
        mirrorRaster(raster, quiet);
        break;
    case EffectKind::Negative:
        negativeRaster(raster, quiet);
        break;
    case EffectKind::PressedInk:
        pressInk(raster, e.amount, rng);
        break;
    }
}

void applyRasterEffects(Canvas& raster, const std::vector<RasterEffect>& effects, EffectRun& run,
                        RandomSource& rng) {
    for (const RasterEffect& e : effects)
        applyRasterEffect(raster, e, run, rng);
}

} // namespace kelvane
