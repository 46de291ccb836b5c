#pragma once
// Searching rows of one-byte marks, which are long runs of one value: the library's byte
// search for a value, and eight bytes compared at a time for the end of a run.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kelvane {

// The first of n bytes from p on that is v; n if none.
inline std::size_t findByte(const std::uint8_t* p, std::size_t n, std::uint8_t v) {
    const void* at = std::memchr(p, v, n);
    return at ? std::size_t(static_cast<const std::uint8_t*>(at) - p) : n;
}

// The first of n bytes from p on that is not v; n if none.
inline std::size_t findOtherByte(const std::uint8_t* p, std::size_t n, std::uint8_t v) {
    const std::uint64_t pattern = 0x0101010101010101ull * v;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        if (word != pattern)
            break;
    }
    while (i < n && p[i] == v)
        ++i;
    return i;
}

} // namespace kelvane
