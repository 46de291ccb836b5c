/*
 * Seeds the generator from the system clock's tick count, cut to 32 bits.
 */
#include "raster/random_source.h"

#include <chrono>

namespace kelvane {

RandomSource::RandomSource()
    : gen_(std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count())) {}

} // namespace kelvane
