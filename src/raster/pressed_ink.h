#pragma once
// Ink that looks pressed by a rubber stamp rather than printed: a flat, perfect imprint
// on every page looks pasted. Three techniques, each scaled by one level (0 to 100) and
// measured against the picture's side, so that the look is the same at any resolution:
//
//   pressure   the stamp never presses evenly: a smooth field of a few blobs across the
//              seal (value noise on a grid of kPressureCells, two octaves) lightens the
//              ink where the pressure is low, by up to kPressureLightening at level 100;
//   edges      rubber spreads ink past its edges and takes it back unevenly: the ink's
//              outline is blurred over kFeatherRadius of the side and cut again at half
//              cover with a fine noise added, so the edges fray without the strokes
//              growing or shrinking;
//   mottling   paper takes ink grain by grain: a fine noise (cells of kMottleCell of the
//              side) lightens single specks by up to kMottleLightening, and where the
//              pressure is low a few specks (up to kDropoutShare of the ink) stay almost
//              bare.
//
// Paper (pure white) around the seal stays paper except where a frayed edge spreads ink
// onto it. The random source decides every noise: the same seed gives the same imprint.
#include "raster/random_source.h"

#include <QImage>

namespace kelvane {

constexpr int kMaxPressedInkLevel = 100;
// What the window offers first: clearly pressed, every letter still whole.
constexpr int kDefaultPressedInkLevel = 50;

// Tuning of the techniques at level 100 (see above).
constexpr double kPressureCells = 3.0;       // blobs across the seal's side
constexpr double kPressureLightening = 0.55; // of the ink's strength where pressure is least
constexpr double kFeatherRadius = 0.0025;    // of the side
constexpr double kEdgeFraying = 0.45;        // noise added to the edge's cover (0..1)
constexpr double kMottleCell = 0.002;        // of the side
constexpr double kMottleLightening = 0.3;    // of the ink's strength
constexpr double kDropoutShare = 0.06;       // of the ink where the pressure is least

// The picture with its ink pressed at level (0: unchanged, 100: strongest). Any format;
// the result is 32-bit RGB.
QImage pressedInk(const QImage& picture, int level, RandomSource& rng);

} // namespace kelvane
