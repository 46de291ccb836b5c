#pragma once
// The program's own sample emblem: the picture the centre pictures start with when there
// is no "rusgerb.bmp" to take them from.
#include <QImage>

namespace kelvane {

// Side of the built-in emblem in pixels: large enough to stay crisp when a full-size
// raster enlarges it to the free centre.
constexpr int kEmblemSide = 480;

// A five-pointed star, point up, inside a double ring (a broad outer ring and a thin inner
// one), black on white, one bit per pixel (index 0 black, 1 white). Made from its stored
// runs (emblem_runs.h): drawing it took a tenth of a small render's start.
QImage builtInEmblem();

// The emblem drawn on the canvas: the source of its stored runs (scripts/update-emblem
// writes them again).
QImage drawnBuiltInEmblem();

// The emblem from its stored runs, which must be the drawn one pixel for pixel; a null
// image when they describe no emblem (builtInEmblem then draws it).
QImage storedBuiltInEmblem();

} // namespace kelvane
