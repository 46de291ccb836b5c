#include "raster/random_stream.h"

namespace kelvane {

RandomStream::RandomStream(RandomSource& source) : source_(source) {
    producer_ = std::thread([this, g = source] { produce(g); });
}

void RandomStream::produce(RandomSource generator) {
    for (std::size_t block = 0;; ++block) {
        Slot& s = slots_[block % kSlots];
        s.state.wait(kReady);
        if (stop_.load())
            return;
        s.before = generator;
        generator.raw(s.numbers.data(), s.numbers.size());
        s.state.store(kReady);
        s.state.notify_one();
    }
}

void RandomStream::nextBlock() {
    if (current_ >= 0) {
        Slot& done = slots_[std::size_t(current_) % kSlots];
        done.state.store(kFree);
        done.state.notify_one();
    }
    ++current_;
    Slot& s = slots_[std::size_t(current_) % kSlots];
    s.state.wait(kFree);
    at_ = s.numbers.data();
    end_ = at_ + s.numbers.size();
}

RandomStream::~RandomStream() {
    // The producer checks the stop flag after every wait, before it touches a slot, so the
    // block being taken keeps its numbers and the generator state they came from.
    stop_.store(true);
    for (Slot& s : slots_) {
        s.state.store(kFree);
        s.state.notify_one();
    }
    producer_.join();
    if (current_ < 0)
        return;
    const Slot& s = slots_[std::size_t(current_) % kSlots];
    source_ = s.before;
    source_.discard(std::uint64_t(at_ - s.numbers.data()));
}

} // namespace kelvane
