#pragma once
// The one random generator of the raster effects. The program seeds it from the clock at
// start-up; tests seed it themselves so that a run repeats exactly.
#include "raster/mersenne_twister.h"

#include <cstddef>
#include <cstdint>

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
        const BelowRule rule(n);
        int v;
        while (!rule.take(gen_(), v)) {
        }
        return v;
    }

    // below(n) as a rule applied to the generator's raw numbers one by one, for work that
    // takes its numbers from a stream of them: take() gives the value, or false when the
    // number is rejected and the next one decides.
    class BelowRule {
    public:
        explicit BelowRule(int n) : range_(std::uint32_t(n)), threshold_((0u - range_) % range_) {}
        bool take(std::uint32_t raw, int& value) const {
            const std::uint64_t m = std::uint64_t(raw) * range_;
            if (std::uint32_t(m) < threshold_)
                return false;
            value = int(m >> 32);
            return true;
        }

    private:
        std::uint32_t range_, threshold_;
    };

    // The generator's next raw number, the next n of them into out, and n of them skipped.
    std::uint32_t raw() { return gen_(); }
    void raw(std::uint32_t* out, std::size_t n) { gen_.generate(out, n); }
    void discard(unsigned long long n) { gen_.discard(n); }

private:
    MersenneTwister gen_; // std::mt19937's sequence
};

} // namespace kelvane
