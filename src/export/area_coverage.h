#pragma once
// The exact share of each pixel that a set of closed polygons covers: each edge adds the
// signed area it sweeps to the pixels it crosses, and a running sum along each row turns
// those into coverage. Polygons inside one another with the opposite turn (the holes of
// traced ink) cancel, so a pixel that a hole's edge crosses gets just the ink's share.
#include "export/vector_art.h"

#include <vector>

namespace kelvane {

struct CoverageBand {
    int width = 0;
    int top = 0;  // first row of the band
    int rows = 0; // rows in the band
};

// Coverage in [0, 1] of each pixel of the band, row by row (pixel (x, y) is the square
// [x, x+1] x [y, y+1]), written into cover (its storage reused).
void polygonCoverage(const std::vector<std::vector<ArtPoint>>& polygons, const CoverageBand& band,
                     std::vector<float>& cover);

} // namespace kelvane
