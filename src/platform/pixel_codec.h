#pragma once
// The two ways a Canvas stores a pixel: a 16-bit 5-6-5 word on the high-colour surface the
// drawing was made for, a 32-bit 0xFFRRGGBB word on a full-colour one. Code that works on
// the rows directly is written once for both, with PixelCodec<Pixel> as its translator.
#include "platform/colour.h"

#include <cstdint>

namespace kelvane {

// The 5-6-5 word of c (each channel cut to its top bits), and the colour it reads back as
// (the bits repeated below, so that 31 reads as 255): from565(to565(c)) == quantise565(c).
constexpr std::uint16_t to565(Colour c) {
    return std::uint16_t(((c & 0xF8u) << 8) | ((c & 0xFC00u) >> 5) | ((c >> 19) & 0x1Fu));
}
constexpr Colour from565(std::uint16_t p) {
    const int r5 = p >> 11, g6 = (p >> 5) & 0x3F, b5 = p & 0x1F;
    return rgb((r5 << 3) | (r5 >> 2), (g6 << 2) | (g6 >> 4), (b5 << 3) | (b5 >> 2));
}
// QImage's 32-bit pixel of a 5-6-5 word, as QImage::Format_RGB16 converts it.
constexpr std::uint32_t argbOf565(std::uint16_t p) {
    return toArgb(from565(p));
}

template <typename Pixel> struct PixelCodec;

template <> struct PixelCodec<std::uint16_t> {
    static constexpr std::uint16_t kWhite = 0xFFFF;
    static constexpr std::uint16_t store(Colour c) { return to565(c); }
    static constexpr Colour colour(std::uint16_t p) { return from565(p); }
    static constexpr std::uint32_t argb(std::uint16_t p) { return argbOf565(p); }
};

template <> struct PixelCodec<std::uint32_t> {
    static constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
    static constexpr std::uint32_t store(Colour c) { return toArgb(c); }
    static constexpr Colour colour(std::uint32_t p) { return fromArgb(p); }
    static constexpr std::uint32_t argb(std::uint32_t p) { return p | 0xFF000000u; }
};

static_assert(from565(to565(rgb(253, 2, 130))) == quantise565(rgb(253, 2, 130)));
static_assert(to565(kWhite) == 0xFFFF && to565(rgb(255, 0, 0)) == 0xF800);
static_assert(to565(rgb(0, 255, 0)) == 0x07E0 && to565(rgb(0, 0, 255)) == 0x001F);

} // namespace kelvane
