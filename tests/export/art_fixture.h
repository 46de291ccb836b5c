#pragma once
// A small artwork raster with what tracing must get right: a thin ring (its inside is
// paper, a hole), a block with a square hole, and a disc in a second ink.
#include "platform/canvas.h"

namespace kelvane::test {

constexpr int kArtSize = 700;
constexpr double kArtSizeMm = 20.0; // 35 pixels per mm
constexpr Colour kRedInk = rgb(255, 0, 0);

inline Canvas artFixture() {
    Canvas c(kArtSize, kArtSize, false);
    c.fill(kWhite);
    c.ellipse(20, 20, 680, 680, kBlack, kBlack, 0);
    c.ellipse(60, 60, 640, 640, kWhite, kWhite, 0);
    c.fillRect(QRect(150, 250, 200, 200), kBlack);
    c.fillRect(QRect(200, 300, 100, 100), kWhite);
    c.ellipse(420, 280, 560, 420, kRedInk, kRedInk, 0);
    return c;
}

} // namespace kelvane::test
