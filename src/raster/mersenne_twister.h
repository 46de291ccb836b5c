#pragma once
// The 32-bit Mersenne Twister, number for number the sequence of std::mt19937, made for
// work that takes its numbers by the million: the 624-word state is renewed in whole
// passes and tempered a block at a time, loops without branches that the compiler turns
// into vector instructions, where std::mt19937 tempers one number per call.
#include <array>
#include <cstddef>
#include <cstdint>

namespace kelvane {

class MersenneTwister {
public:
    static constexpr std::size_t kStateSize = 624;
    static constexpr std::uint32_t kDefaultSeed = 5489u;

    explicit MersenneTwister(std::uint32_t seed = kDefaultSeed) { this->seed(seed); }

    void seed(std::uint32_t s);

    std::uint32_t operator()() {
        if (index_ == kStateSize)
            renew();
        return temper(state_[index_++]);
    }

    // The next n numbers into out, as n calls would give them.
    void generate(std::uint32_t* out, std::size_t n);

    // The next n numbers skipped.
    void discard(unsigned long long n);

    friend bool operator==(const MersenneTwister&, const MersenneTwister&) = default;

private:
    static constexpr std::uint32_t temper(std::uint32_t y) {
        y ^= y >> 11;
        y ^= (y << 7) & 0x9D2C5680u;
        y ^= (y << 15) & 0xEFC60000u;
        return y ^ (y >> 18);
    }
    static void temperBlock(const std::uint32_t* in, std::uint32_t* out, std::size_t n);
    void renew(); // the next 624 words of state; index_ back to 0

    std::array<std::uint32_t, kStateSize> state_{};
    std::size_t index_ = kStateSize;
};

} // namespace kelvane
