#include "raster/mersenne_twister.h"

#include <algorithm>

namespace kelvane {

namespace {

// The renewal and the tempering are made twice on x86-64, for AVX2 (eight words at a
// time) and for the SSE2 every such processor has; the loader picks one at start.
#if defined(__x86_64__) && defined(__GNUC__)
#define KELVANE_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define KELVANE_WIDE_VECTORS
#endif

constexpr std::size_t kShift = 397; // the word each new word is mixed with, ahead of it
constexpr std::uint32_t kMatrix = 0x9908B0DFu;
constexpr std::uint32_t kUpper = 0x80000000u, kLower = 0x7FFFFFFFu;
constexpr std::uint32_t kSeedMultiplier = 1812433253u;

// New word from the upper bit of one word, the lower bits of the next and the word
// kShift ahead; the odd case's matrix comes from a mask, not a branch.
inline std::uint32_t twist(std::uint32_t here, std::uint32_t next, std::uint32_t ahead) {
    const std::uint32_t y = (here & kUpper) | (next & kLower);
    return ahead ^ (y >> 1) ^ (kMatrix & (0u - (y & 1u)));
}

} // namespace

void MersenneTwister::seed(std::uint32_t s) {
    state_[0] = s;
    for (std::size_t i = 1; i < kStateSize; ++i) {
        const std::uint32_t prev = state_[i - 1];
        state_[i] = kSeedMultiplier * (prev ^ (prev >> 30)) + std::uint32_t(i);
    }
    index_ = kStateSize;
}

// Three passes, each free of dependences within a vector's width: the first reads words
// kShift ahead that are still old, the second reads words N - kShift behind that the
// first pass (or itself, 227 words earlier) has made, the last wraps round to word 0.
KELVANE_WIDE_VECTORS void MersenneTwister::renew() {
    constexpr std::size_t N = kStateSize, M = kShift;
    std::uint32_t* s = state_.data();
    for (std::size_t i = 0; i < N - M; ++i)
        s[i] = twist(s[i], s[i + 1], s[i + M]);
    for (std::size_t i = N - M; i < N - 1; ++i)
        s[i] = twist(s[i], s[i + 1], s[i - (N - M)]);
    s[N - 1] = twist(s[N - 1], s[0], s[M - 1]);
    index_ = 0;
}

KELVANE_WIDE_VECTORS void MersenneTwister::temperBlock(const std::uint32_t* in, std::uint32_t* out,
                                                       std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        out[i] = temper(in[i]);
}

void MersenneTwister::generate(std::uint32_t* out, std::size_t n) {
    while (n > 0) {
        if (index_ == kStateSize)
            renew();
        const std::size_t take = std::min(n, kStateSize - index_);
        temperBlock(state_.data() + index_, out, take);
        index_ += take;
        out += take;
        n -= take;
    }
}

void MersenneTwister::discard(unsigned long long n) {
    while (n > 0) {
        if (index_ == kStateSize)
            renew();
        const auto take = std::min<unsigned long long>(n, kStateSize - index_);
        index_ += std::size_t(take);
        n -= take;
    }
}

} // namespace kelvane
