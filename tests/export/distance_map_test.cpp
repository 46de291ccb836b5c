#include "export/distance_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace kelvane {
namespace {

// Squared distance to the nearest wanted pixel, by looking at every pixel.
std::int32_t bruteForce(const std::vector<std::uint8_t>& grid, int w, int h, int x, int y) {
    std::int32_t best = kFarDistance;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (grid[std::size_t(j) * w + i])
                best = std::min(best, (i - x) * (i - x) + (j - y) * (j - y));
    return best;
}

struct GridCase {
    const char* name;
    double density; // share of wanted pixels
    std::int32_t limit;
};

class DistanceMap : public ::testing::TestWithParam<GridCase> {};

// Sparse and dense grids (long runs of wanted pixels, which the transform passes over),
// with and without a limit: below the limit every distance is exact, at or beyond it
// none comes out nearer than the limit.
TEST_P(DistanceMap, AgreesWithBruteForceBelowTheLimit) {
    const GridCase c = GetParam();
    constexpr int w = 61, h = 47;
    std::mt19937 random(7);
    std::bernoulli_distribution wanted(c.density);
    std::vector<std::uint8_t> grid(std::size_t(w) * h);
    for (auto& g : grid)
        g = wanted(random) ? 1 : 0;
    std::vector<std::int32_t> d;
    squaredDistancesInto(DistanceRequest{grid.data(), w, h, 1, c.limit}, d);
    const std::int64_t limitSquared = std::int64_t(c.limit) * c.limit;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::int32_t expected = bruteForce(grid, w, h, x, y);
            const std::int32_t got = d[std::size_t(y) * w + x];
            if (expected < limitSquared)
                ASSERT_EQ(got, expected) << c.name << " at " << x << "," << y;
            else
                ASSERT_GE(got, std::min<std::int64_t>(limitSquared, kFarDistance))
                    << c.name << " at " << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Grids, DistanceMap,
    ::testing::Values(GridCase{"sparse", 0.01, kFarDistance}, GridCase{"dense", 0.9, kFarDistance},
                      GridCase{"sparse limited", 0.01, 6}, GridCase{"half limited", 0.5, 2},
                      GridCase{"dense limited", 0.97, 3}, GridCase{"nothing wanted", 0.0, 5}),
    [](const auto& info) {
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

} // namespace
} // namespace kelvane
