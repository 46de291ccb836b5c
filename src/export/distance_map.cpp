#include "export/distance_map.h"

#include <algorithm>
#include <cmath>

namespace kelvane {

namespace {

struct EnvelopeRow {
    const std::int32_t* f; // squared column distances of one row
    std::int32_t* d;       // the row's squared distances
    int n;
    std::int32_t skipFrom; // parabolas rooted this high cannot give a wanted distance
};

// A zero inside a run of zeros is never the nearest root for a pixel outside the run (an
// end of the run is nearer) and the pixels of the run are at distance 0 anyway; inside a
// large target area most roots are such zeros.
bool insideZeroRun(const std::int32_t* f, int q, int n) {
    return f[q] == 0 && q > 0 && q + 1 < n && f[q - 1] == 0 && f[q + 1] == 0;
}

// One row: d[x] = min over q of f[q] + (x - q)^2, through the lower envelope of the
// parabolas rooted at (q, f[q]). v holds the roots of the envelope, z the boundaries.
void envelope(const EnvelopeRow& row, std::vector<int>& v, std::vector<double>& z) {
    const std::int32_t* f = row.f;
    int k = -1;
    for (int q = 0; q < row.n; ++q) {
        if (f[q] >= row.skipFrom || insideZeroRun(f, q, row.n))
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
        std::fill(row.d, row.d + row.n, kFarDistance);
        return;
    }
    // Segment j of the envelope holds the pixels x with z[j] < x <= z[j + 1]; each is
    // filled in one run, without comparing every pixel with the boundaries.
    const double last = row.n - 1;
    for (int j = 0; j <= k; ++j) {
        const int p = v[std::size_t(j)];
        const std::int64_t fp = f[p];
        const int from =
            j == 0 ? 0 : int(std::clamp(std::floor(z[std::size_t(j)]) + 1, 0.0, last + 1));
        const int to =
            j == k ? row.n - 1 : int(std::clamp(std::floor(z[std::size_t(j) + 1]), -1.0, last));
        for (int x = from; x <= to; ++x) {
            const std::int64_t dist = std::int64_t(x - p) * (x - p) + fp;
            row.d[x] = f[x] == 0 ? 0 : std::int32_t(std::min<std::int64_t>(dist, kFarDistance));
        }
    }
}

} // namespace

void squaredDistancesInto(const DistanceRequest& request, std::vector<std::int32_t>& out) {
    const int width = request.width, height = request.height;
    const std::uint8_t* target = request.target;
    const std::uint8_t want = request.want;
    out.resize(std::size_t(width) * std::size_t(height));
    // Down each column: the distance to the nearest target above, then below, squared.
    // The loops are free of branches so that the compiler can run them on whole vectors.
    constexpr std::int32_t kNone = -(1 << 20); // a row far above any real one
    std::vector<std::int32_t> nearest(static_cast<std::size_t>(width), kNone);
    std::int32_t* closest = nearest.data();
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* t = target + std::size_t(y) * width;
        std::int32_t* row = out.data() + std::size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            closest[x] = t[x] == want ? y : closest[x];
            row[x] = y - closest[x];
        }
    }
    const std::int32_t kNoneBelow = height + (1 << 20);
    std::fill(nearest.begin(), nearest.end(), kNoneBelow);
    // A column without any target keeps a distance beyond any limit; it goes to kFar
    // before squaring, as does any distance whose square would reach kFar.
    constexpr std::int32_t kBeyond = 1 << 15; // its square is kFarDistance
    for (int y = height - 1; y >= 0; --y) {
        const std::uint8_t* t = target + std::size_t(y) * width;
        std::int32_t* row = out.data() + std::size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            closest[x] = t[x] == want ? y : closest[x];
            const std::int32_t d = std::min(row[x], closest[x] - y);
            row[x] = d >= kBeyond ? kFarDistance : d * d;
        }
    }
    // Along each row, from a copy of the row so that the result can go in its place.
    const std::int64_t limit = std::max<std::int32_t>(request.limit, 0);
    const auto skipFrom = std::int32_t(std::min<std::int64_t>(limit * limit, kFarDistance));
    std::vector<std::int32_t> column(static_cast<std::size_t>(width));
    std::vector<int> v(static_cast<std::size_t>(width));
    std::vector<double> z(static_cast<std::size_t>(width) + 1);
    for (int y = 0; y < height; ++y) {
        std::int32_t* row = out.data() + std::size_t(y) * width;
        std::copy(row, row + width, column.begin());
        envelope(EnvelopeRow{column.data(), row, width, skipFrom}, v, z);
    }
}

} // namespace kelvane
