#include "export/disc_opening.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace kelvane {
namespace {

struct Grid {
    int w, h;
    std::vector<std::uint8_t> in; // 1: in the set
    bool at(int x, int y) const { return in[std::size_t(y) * w + x] != 0; }
};

// Squared distance from (x, y) to the nearest pixel outside the set, by looking at every
// pixel (pixels beyond the grid are not outside).
std::int64_t depthByHand(const Grid& g, int x, int y) {
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (int j = 0; j < g.h; ++j)
        for (int i = 0; i < g.w; ++i)
            if (!g.at(i, j))
                best = std::min<std::int64_t>(best, (i - x) * (i - x) + (j - y) * (j - y));
    return best;
}

struct OpeningCase {
    const char* name;
    double density; // share of pixels in the set
    double radius, putBack;
};

class DiscOpeningAgainstTheDefinition : public ::testing::TestWithParam<OpeningCase> {};

// Every pixel, by the definitions: the disc fits where nothing outside lies nearer than
// radius; a pixel is residue when it is in the set and no pixel where the disc fits lies
// within putBack; depths are exact below radius squared.
TEST_P(DiscOpeningAgainstTheDefinition, AgreesPixelForPixel) {
    const OpeningCase c = GetParam();
    Grid g{53, 41, {}};
    std::mt19937 random(11);
    std::bernoulli_distribution inSet(c.density);
    for (int i = 0; i < g.w * g.h; ++i)
        g.in.push_back(inSet(random) ? 1 : 0);
    // Broad blocks, so that the disc fits somewhere.
    for (int y = 5; y < 30; ++y)
        for (int x = 8; x < 40; ++x)
            g.in[std::size_t(y) * g.w + x] = 1;
    std::vector<std::uint8_t> marks(g.in);
    const DiscOpening opening(DiscOpeningRequest{&marks, g.w, g.h, c.radius, c.putBack});
    const auto keep = std::int64_t(std::ceil(c.radius * c.radius));
    std::vector<bool> fits(g.in.size());
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x)
            fits[std::size_t(y) * g.w + x] = g.at(x, y) && depthByHand(g, x, y) >= keep;
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            const std::size_t i = std::size_t(y) * g.w + x;
            bool covered = false;
            for (int j = 0; j < g.h && !covered; ++j)
                for (int k = 0; k < g.w && !covered; ++k)
                    covered = fits[std::size_t(j) * g.w + k] &&
                              (k - x) * (k - x) + (j - y) * (j - y) <= c.putBack * c.putBack;
            const std::uint8_t expected = !g.at(x, y) ? kOutsideSet
                                          : fits[i]   ? kDiscFits
                                          : covered   ? kInSet
                                                      : kResidue;
            ASSERT_EQ(marks[i], expected) << c.name << " at " << x << "," << y;
            ASSERT_EQ(opening.depthAt(x, y), std::min(depthByHand(g, x, y), keep))
                << c.name << " at " << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Grids, DiscOpeningAgainstTheDefinition,
                         ::testing::Values(OpeningCase{"sparse", 0.3, 2.5, 3.5},
                                           OpeningCase{"dense", 0.9, 4.0, 5.0},
                                           OpeningCase{"whole radius", 0.97, 3.0, 3.0},
                                           OpeningCase{"wide disc", 0.99, 9.5, 10.5}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

TEST(DiscOpening, ADiscWiderThanBytesHoldTakesTheSameWay) {
    // A block 600 pixels high: a disc of radius 280 fits in it, covers its sides and
    // leaves the slivers of its corners; distances that large need more than a byte.
    constexpr int w = 1400, h = 700;
    std::vector<std::uint8_t> marks(std::size_t(w) * h, kOutsideSet);
    for (int y = 50; y < 650; ++y)
        for (int x = 100; x < 1300; ++x)
            marks[std::size_t(y) * w + x] = kInSet;
    const DiscOpening opening(DiscOpeningRequest{&marks, w, h, 280, 281});
    EXPECT_EQ(marks[std::size_t(350) * w + 700], kDiscFits);
    EXPECT_EQ(marks[std::size_t(350) * w + 100], kInSet);  // the disc reaches the side
    EXPECT_EQ(marks[std::size_t(50) * w + 100], kResidue); // but not into the corner
    EXPECT_EQ(opening.depthAt(300, 350), 201 * 201);
}

} // namespace
} // namespace kelvane
