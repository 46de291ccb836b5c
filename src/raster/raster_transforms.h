#pragma once
// Transforms of the whole created raster: rotation (plain or smeared along the arc),
// colour negative and left-right mirror. Paper is pure white; rotations move only the
// inked pixels and leave the rest of the raster white.
#include "platform/canvas.h"
#include "raster/percent_progress.h"
#include "raster/random_source.h"

namespace kelvane {

// Rotation by degrees (clockwise on the screen for positive angles) about the point
// (W div 2, W div 2). Each inked pixel p at (x, y) goes to (X, Y); when its right-hand
// neighbour has the same colour, (X + 1, Y) is set too, which closes the one-pixel gaps
// that rounding tears into turned lines. Progress: "Rotation: " n "%".
void rotatePlain(Canvas& raster, int degrees, const StatusSink& status);

// Smeared rotation: every inked pixel is drawn at the steps a = 1..degrees (or -1..degrees)
// with the chance (a / degrees)^4, drawn from rng for every step; the final position is
// always drawn, so the seal turns by degrees and trails a fading smear back along the arc.
void rotateSmeared(Canvas& raster, int degrees, RandomSource& rng, const StatusSink& status);

// Every pixel's red, green and blue replaced by 255 minus themselves. Progress:
// "Negative: " n "%".
void negativeRaster(Canvas& raster, const StatusSink& status);

// Columns x and W - 1 - x exchanged. Progress: "Mirror: " n "%".
void mirrorRaster(Canvas& raster, const StatusSink& status);

} // namespace kelvane
