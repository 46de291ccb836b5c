#pragma once
// The program's own sample emblem: the picture the centre pictures start with when there
// is no "rusgerb.bmp" to take them from.
#include <QImage>

namespace kelvane {

// Side of the built-in emblem in pixels: large enough to stay crisp when a full-size
// raster enlarges it to the free centre.
constexpr int kEmblemSide = 480;

// A five-pointed star, point up, inside a double ring (a broad outer ring and a thin inner
// one), black on white, one bit per pixel (index 0 black, 1 white).
QImage builtInEmblem();

} // namespace kelvane
