#include "raster/mersenne_twister.h"
#include "raster/random_stream.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace kelvane {
namespace {

constexpr std::uint32_t kSeeds[] = {0u, 1u, 5489u, 20261213u, 0xFFFFFFFFu};

// Blocks of every awkward length: shorter than, equal to and longer than the state,
// ending just before, on and just after a renewal of it.
constexpr std::size_t kBlocks[] = {1, 7, 623, 1, 624, 625, 1000, 3, 1248, 2};

TEST(MersenneTwister, GivesStdMt19937sNumbersOneByOneAndInBlocks) {
    for (const std::uint32_t seed : kSeeds) {
        std::mt19937 reference(seed);
        MersenneTwister single(seed), blocks(seed);
        for (const std::size_t n : kBlocks) {
            std::vector<std::uint32_t> got(n);
            blocks.generate(got.data(), n);
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint32_t want = std::uint32_t(reference());
                ASSERT_EQ(single(), want) << "seed " << seed;
                ASSERT_EQ(got[i], want) << "seed " << seed << ", block of " << n << ", " << i;
            }
        }
    }
}

TEST(MersenneTwister, DiscardAndReseedFollowStdMt19937) {
    std::mt19937 reference(77);
    MersenneTwister mine(77);
    for (const unsigned long long n : {0ull, 1ull, 623ull, 624ull, 5000ull, 1ull}) {
        reference.discard(n);
        mine.discard(n);
        ASSERT_EQ(mine(), std::uint32_t(reference())) << n;
    }
    reference.seed(9);
    mine.seed(9);
    EXPECT_EQ(mine(), std::uint32_t(reference()));
    EXPECT_EQ(MersenneTwister(), MersenneTwister(5489u));
}

// The stream's numbers taken one by one and in place, mixed, are the source's own, and
// the source goes on after the last number taken.
TEST(RandomStream, PeekedAndTakenNumbersAreTheSources) {
    RandomSource source(3), reference(3);
    {
        RandomStream stream(source);
        for (int round = 0; round < 5000; ++round) {
            const std::size_t n = std::size_t(1 + round % 97);
            if (const std::uint32_t* p = stream.peek(n); p && round % 3) {
                for (std::size_t i = 0; i < n; ++i)
                    ASSERT_EQ(p[i], reference.raw()) << round;
                stream.skip(n);
            } else {
                for (std::size_t i = 0; i < n; ++i)
                    ASSERT_EQ(stream.next(), reference.raw()) << round;
            }
        }
    }
    EXPECT_EQ(source.raw(), reference.raw());
}

} // namespace
} // namespace kelvane
