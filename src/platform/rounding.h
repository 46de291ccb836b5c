#pragma once
// Integer rounding as the drawing code expects it: halves go to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), and integer division truncates toward zero.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kelvane {

// The farthest pixel coordinate a rounded value may name. A design file can hold any
// double, and converting one beyond int is undefined; no raster comes near 2^28 pixels,
// and sums of a few such coordinates still fit an int.
constexpr int kFarPixel = 1 << 28;

inline std::int64_t roundHalfEven(double v) {
    constexpr double kLimit = 9.0e18; // inside int64
    if (std::isnan(v))
        return 0;
    return std::int64_t(std::nearbyint(std::clamp(v, -kLimit, kLimit)));
}
// Rounded and held within +-kFarPixel; NaN gives 0.
inline int roundi(double v) {
    if (std::isnan(v))
        return 0;
    return int(std::nearbyint(std::clamp(v, double(-kFarPixel), double(kFarPixel))));
}

// Truncating integer division (C++ already truncates; named for readability at call sites
// that translate "div").
constexpr int divt(int a, int b) {
    return a / b;
}

} // namespace kelvane
