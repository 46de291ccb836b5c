#pragma once
// The sample designs of the golden-image tests, built in code so that they can be made
// again whenever the parameter file or the drawing changes (scripts/update-goldens).
// Each one exercises a main feature of the drawing:
//
//   startup_texts      the start-up circle with a top and a bottom ring text, two centre lines
//   ellipse_inverted   an ellipse, an inverted ring row and an underlined one
//   rectangle_split    a rectangle with "Splitting to sides" and a picture frame
//   hexagon_cyrillic   a 6-cornered polygon, separators 2 and 7, Cyrillic Arial (charset 204)
//   polyline_contour   a free polyline contour
//   centre_pictures    two centre pictures moved apart, drawn in a red ink
//
// The files live in tests/designs/<name>.kvf beside their golden image <name>.png.
#include "document/parameter_file.h"

#include <QString>
#include <vector>

namespace kelvane::test {

struct GoldenDesign {
    const char* name;                 // file name without extension
    void (*build)(SealDocument& doc); // fills doc from the start-up design on
};

const std::vector<GoldenDesign>& goldenDesigns();

// Writes <folder>/<name>.kvf for every design; stops at the first failure.
DesignFileResult writeGoldenDesigns(const QString& folder);

} // namespace kelvane::test
