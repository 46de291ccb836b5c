#pragma once
// The colour value of the design: 0x00BBGGRR, red in the low byte. Files and the
// document store it as a signed 32-bit integer. Where a drawing step says so, 0 and
// 0x80000000 (a system colour with the top bit set) stand for "use the ink colour".
#include <QColor>
#include <cstdint>

namespace kelvane {

using Colour = std::uint32_t;

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kNearWhite = 0xFDFDFD; // RGB(253, 253, 253): the background fill
constexpr Colour kSystemColourFlag = 0x80000000u;

constexpr int redOf(Colour c) {
    return int(c & 0xFF);
}
constexpr int greenOf(Colour c) {
    return int((c >> 8) & 0xFF);
}
constexpr int blueOf(Colour c) {
    return int((c >> 16) & 0xFF);
}
constexpr Colour rgb(int r, int g, int b) {
    return Colour(r & 0xFF) | (Colour(g & 0xFF) << 8) | (Colour(b & 0xFF) << 16);
}

// Each of red, green and blue replaced by 255 minus itself (caption colour on a panel).
constexpr Colour inverseColour(Colour c) {
    return rgb(255 - redOf(c), 255 - greenOf(c), 255 - blueOf(c));
}

// True for the values that mean "draw in the ink colour".
constexpr bool meansInk(Colour c) {
    return c == 0 || c == kSystemColourFlag;
}

// The colour a 5-6-5 raster stores for c: each channel cut to 5 or 6 bits and
// widened again the way a 16-bit surface reads back (253 -> 255, 1 -> 0).
constexpr Colour quantise565(Colour c) {
    const int r5 = redOf(c) >> 3, g6 = greenOf(c) >> 2, b5 = blueOf(c) >> 3;
    return rgb((r5 << 3) | (r5 >> 2), (g6 << 2) | (g6 >> 4), (b5 << 3) | (b5 >> 2));
}

inline QColor toQColor(Colour c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}
inline Colour fromQColor(const QColor& q) {
    return rgb(q.red(), q.green(), q.blue());
}
// QImage's 32-bit pixel (0xAARRGGBB) to and from the design's colour.
constexpr Colour fromArgb(std::uint32_t argb) {
    return rgb(int((argb >> 16) & 0xFF), int((argb >> 8) & 0xFF), int(argb & 0xFF));
}
constexpr std::uint32_t toArgb(Colour c) {
    return 0xFF000000u | (std::uint32_t(redOf(c)) << 16) | (std::uint32_t(greenOf(c)) << 8) |
           std::uint32_t(blueOf(c));
}

} // namespace kelvane
