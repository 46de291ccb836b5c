#pragma once
// The one random generator of the raster effects. The program seeds it from the clock at
// start-up; tests seed it themselves so that a run repeats exactly.
#include <cstdint>
#include <random>

namespace kelvane {

class RandomSource {
public:
    RandomSource(); // seeded from the clock
    explicit RandomSource(std::uint32_t seed) : gen_(seed) {}

    void seed(std::uint32_t s) { gen_.seed(s); }

    // A uniform integer in 0..n - 1 (0 when n <= 1). Lemire's multiply-and-shift with
    // rejection: unbiased, and no division on the common path, which matters because the
    // smeared rotation draws tens of millions of these per action.
    int below(int n) {
        if (n <= 1)
            return 0;
        const std::uint32_t range = std::uint32_t(n);
        std::uint64_t m = std::uint64_t(gen_()) * range;
        std::uint32_t low = std::uint32_t(m);
        if (low < range) {
            const std::uint32_t threshold = (0u - range) % range;
            while (low < threshold) {
                m = std::uint64_t(gen_()) * range;
                low = std::uint32_t(m);
            }
        }
        return int(m >> 32);
    }

private:
    std::mt19937 gen_;
};

} // namespace kelvane
