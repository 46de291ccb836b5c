#pragma once
// The seal's raster split into its inks: one mask per ink colour, paper left out.
//
// A drawn seal has a handful of exact colours (the canvas stores 5-6-5 colours). A
// created seal with effects or a picture may hold a few stray shades besides: each of
// those joins the nearest main ink, or the paper when the paper is nearer, so that a
// vector file gets one filled shape per ink and not one per shade.
#include "platform/colour.h"

#include <QImage>
#include <cstdint>
#include <vector>

namespace kelvane {

// One byte per pixel, row by row: 1 for ink, 0 for paper.
struct InkMask {
    int width = 0, height = 0;
    std::vector<std::uint8_t> bits;

    InkMask() = default;
    InkMask(int w, int h) : width(w), height(h), bits(std::size_t(w) * std::size_t(h), 0) {}
    std::uint8_t at(int x, int y) const { return bits[std::size_t(y) * width + x]; }
    std::uint8_t* row(int y) { return bits.data() + std::size_t(y) * width; }
    const std::uint8_t* row(int y) const { return bits.data() + std::size_t(y) * width; }
    std::size_t count() const;
};

struct InkLayer {
    Colour colour = kBlack;
    InkMask mask;
};

enum class InkColouring {
    AsDesigned, // each ink in its own colour
    Black,      // every ink black, one layer
};

// True for the paper: white (the canvas's near-white background reads back white) or a
// transparent pixel.
inline bool isPaperPixel(std::uint32_t argb) {
    return (argb >> 24) == 0 || (argb & 0xFFFFFF) == 0xFFFFFF;
}

// The inks of raster (any 32-bit format), largest first. Shades that cover less than a
// small share of the ink join the nearest main ink or the paper.
std::vector<InkLayer> splitByInk(const QImage& raster, InkColouring colouring);

// Every pixel that is not paper.
InkMask inkMaskOf(const QImage& raster);

// The mask resampled to size x size pixels by area: a new pixel is ink when ink covers
// at least half of the source area it stands for.
InkMask scaleMaskByArea(const InkMask& mask, int size);

} // namespace kelvane
