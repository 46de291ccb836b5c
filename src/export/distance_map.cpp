#include "export/distance_map.h"

#include <algorithm>

namespace kelvane {

namespace {

// One row: d[x] = min over q of f[q] + (x - q)^2, through the lower envelope of the
// parabolas rooted at (q, f[q]). v holds the roots of the envelope, z the boundaries.
void envelope(const std::int32_t* f, std::int32_t* d, int n, std::vector<int>& v,
              std::vector<double>& z) {
    int k = -1;
    for (int q = 0; q < n; ++q) {
        if (f[q] >= kFarDistance)
            continue;
        double s = 0;
        while (k >= 0) {
            const int p = v[std::size_t(k)];
            s = (double(f[q]) + double(q) * q - double(f[p]) - double(p) * p) / (2.0 * (q - p));
            if (s > z[std::size_t(k)])
                break;
            --k;
        }
        ++k;
        v[std::size_t(k)] = q;
        z[std::size_t(k)] = k == 0 ? -1e300 : s;
        z[std::size_t(k) + 1] = 1e300;
    }
    if (k < 0) {
        std::fill(d, d + n, kFarDistance);
        return;
    }
    int j = 0;
    for (int x = 0; x < n; ++x) {
        while (z[std::size_t(j) + 1] < x)
            ++j;
        const int p = v[std::size_t(j)];
        const std::int64_t dist = std::int64_t(x - p) * (x - p) + f[p];
        d[x] = std::int32_t(std::min<std::int64_t>(dist, kFarDistance));
    }
}

} // namespace

std::vector<std::int32_t> squaredDistances(const std::uint8_t* target, int width, int height,
                                           std::uint8_t want) {
    const std::size_t n = std::size_t(width) * std::size_t(height);
    std::vector<std::int32_t> g(n);
    // Down each column: the distance to the nearest target above or below, squared.
    std::vector<std::int32_t> up(static_cast<std::size_t>(width), -1);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* t = target + std::size_t(y) * width;
        std::int32_t* row = g.data() + std::size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            if (t[x] == want)
                up[std::size_t(x)] = y;
            row[x] = up[std::size_t(x)] < 0 ? kFarDistance : y - up[std::size_t(x)];
        }
    }
    std::vector<std::int32_t> down(static_cast<std::size_t>(width), -1);
    for (int y = height - 1; y >= 0; --y) {
        const std::uint8_t* t = target + std::size_t(y) * width;
        std::int32_t* row = g.data() + std::size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            if (t[x] == want)
                down[std::size_t(x)] = y;
            if (down[std::size_t(x)] >= 0)
                row[x] = std::min(row[x], down[std::size_t(x)] - y);
            if (row[x] < kFarDistance)
                row[x] *= row[x];
        }
    }
    // Along each row.
    std::vector<std::int32_t> d(n);
    std::vector<int> v(static_cast<std::size_t>(width));
    std::vector<double> z(static_cast<std::size_t>(width) + 1);
    for (int y = 0; y < height; ++y)
        envelope(g.data() + std::size_t(y) * width, d.data() + std::size_t(y) * width, width, v, z);
    return d;
}

} // namespace kelvane
