#pragma once
// Threshold masks of loaded pictures. Every picture the user opens for the seal (the frame
// picture, an underline picture, a centre picture, the sub-picture) is reduced to a mask
// before it is drawn: a pixel is ink as soon as any one of its red, green and blue values
// is at or below the threshold; only pixels light in all three channels stay paper.
//
//   threshold 128:  (200, 200, 200) -> paper      (200, 128, 255) -> ink
//   threshold 255:  every pixel is ink            threshold 0: only channels of 0 count
#include "platform/colour.h"

#include <QImage>

namespace kelvane {

// A picture of source's size, 32 bits per pixel: white paper, ink pixels in colour.
// Transparent parts of source count as paper (they are composed over white first).
QImage uncolor(const QImage& source, int threshold, Colour colour);

// The same mask with one bit per pixel (colour index 0 black ink, index 1 white paper),
// the form every one-colour picture of the design is kept in.
QImage uncolorMask(const QImage& source, int threshold);

} // namespace kelvane
