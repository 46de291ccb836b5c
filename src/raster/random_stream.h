#pragma once
// The random source's raw numbers made ahead on a second thread, for work that takes tens
// of millions of them in a fixed order (the smeared rotation): the numbers taken are
// exactly those the source would give one by one, and when the stream ends the source
// stands just after the last number taken, as if they had been drawn from it directly.
#include "raster/random_source.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace kelvane {

class RandomStream {
public:
    explicit RandomStream(RandomSource& source);
    ~RandomStream();
    RandomStream(const RandomStream&) = delete;
    RandomStream& operator=(const RandomStream&) = delete;

    std::uint32_t next() {
        if (at_ == end_)
            nextBlock();
        return *at_++;
    }

    // The next n numbers in place, when the block being taken still holds n of them
    // (nullptr otherwise: the caller takes them one by one). Nothing is taken until skip.
    const std::uint32_t* peek(std::size_t n) {
        if (at_ == end_)
            nextBlock();
        return std::size_t(end_ - at_) >= n ? at_ : nullptr;
    }
    // Takes the n numbers a successful peek(n) showed.
    void skip(std::size_t n) { at_ += n; }

private:
    static constexpr std::size_t kBlock = std::size_t(1) << 16;
    static constexpr int kSlots = 4;
    enum : std::uint32_t { kFree = 0, kReady = 1 };

    struct Slot {
        std::atomic<std::uint32_t> state{kFree};
        RandomSource before; // the generator as it was before this block's numbers
        std::vector<std::uint32_t> numbers = std::vector<std::uint32_t>(kBlock);
    };

    void produce(RandomSource generator);
    void nextBlock();

    RandomSource& source_;
    std::array<Slot, kSlots> slots_;
    std::atomic<bool> stop_{false};
    long long current_ = -1; // the block being taken
    const std::uint32_t* at_ = nullptr;
    const std::uint32_t* end_ = nullptr;
    std::thread producer_;
};

} // namespace kelvane
