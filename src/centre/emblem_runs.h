#pragma once
// The built-in emblem (emblem.h) as stored runs of ink, so that a start-up does not draw
// it: for each row from the top, the number of its ink spans and then each span's first
// pixel and the pixel after its last. scripts/update-emblem writes emblem_runs.cpp from
// the drawn emblem; a test holds the two equal.
#include <cstddef>
#include <cstdint>

namespace kelvane {

extern const std::uint16_t kBuiltInEmblemRuns[];
extern const std::size_t kBuiltInEmblemRunsSize;

} // namespace kelvane
