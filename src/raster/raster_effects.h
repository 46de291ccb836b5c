#pragma once
// The effects of the "Edit and Create" page as a list that a script gives: each entry is
// what one click does to the created raster, run in the order of the list. The same
// strokes and transforms as the page, without its undo snapshots and viewport.
#include "platform/canvas.h"
#include "raster/imprint_strokes.h"
#include "raster/random_source.h"

#include <optional>
#include <vector>

namespace kelvane {

enum class EffectKind { Smudge, Discrepancy, Rotate, Mirror, Negative, PressedInk };

struct RasterEffect {
    EffectKind kind = EffectKind::Smudge;
    int amount = 0; // strokes (Smudge, Discrepancy), degrees (Rotate) or level (PressedInk)
    // Where the strokes gather; none: a random border point as "Auto corr." picks it
    // (the smudge toward it, the discrepancy toward the point opposite).
    std::optional<Direction> from;
    bool smeared = false; // Rotate: "Smudge" checked beside "Rotate"
};

// What carries from one effect to the next of the same run.
struct EffectRun {
    int smudgeGap = 3;            // "Smudge gap" of the design
    Colour smudgeColour = kWhite; // the colour the last smudge stroke dragged
};

// The created raster with its ink pressed at level (pressed_ink.h), kept in the canvas's
// colours.
void pressInk(Canvas& raster, int level, RandomSource& rng);

void applyRasterEffect(Canvas& raster, const RasterEffect& effect, EffectRun& run,
                       RandomSource& rng);

void applyRasterEffects(Canvas& raster, const std::vector<RasterEffect>& effects, EffectRun& run,
                        RandomSource& rng);

} // namespace kelvane
