#pragma once
// Squared Euclidean distances on the pixel grid (Felzenszwalb and Huttenlocher's two
// passes of lower parabola envelopes): linear in the number of pixels whatever the
// distances, which keeps a disc opening of a 2800 px seal fast for any disc size.
#include <cstdint>
#include <vector>

namespace kelvane {

// For each pixel of a width x height grid, the squared distance between its centre and
// the centre of the nearest pixel with target[i] == want (0 on such pixels). With no such
// pixel at all, every distance is kFar.
constexpr std::int32_t kFarDistance = 1 << 30;
std::vector<std::int32_t> squaredDistances(const std::uint8_t* target, int width, int height,
                                           std::uint8_t want);

} // namespace kelvane
