#pragma once
// Integer rounding as the drawing code expects it: halves go to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), and integer division truncates toward zero.
#include <cmath>
#include <cstdint>

namespace kelvane {

inline std::int64_t roundHalfEven(double v) {
    return std::int64_t(std::nearbyint(v));
}
inline int roundi(double v) {
    return int(std::nearbyint(v));
}

// Truncating integer division (C++ already truncates; named for readability at call sites
// that translate "div").
constexpr int divt(int a, int b) {
    return a / b;
}

} // namespace kelvane
