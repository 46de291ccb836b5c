#pragma once
// Squared Euclidean distances on the pixel grid (Felzenszwalb and Huttenlocher's two
// passes of lower parabola envelopes): linear in the number of pixels whatever the
// distances, which keeps a disc opening of a 2800 px seal fast for any disc size.
#include <cstdint>
#include <vector>

namespace kelvane {

constexpr std::int32_t kFarDistance = 1 << 30;

struct DistanceRequest {
    const std::uint8_t* target = nullptr;
    int width = 0;
    int height = 0;
    std::uint8_t want = 1;
    // Distances below limit pixels come out exact; those at or beyond it come out as
    // limit squared or more. A morphological test by a disc needs nothing farther than
    // the disc, and leaving the far pixels out of the envelopes saves most of the work.
    std::int32_t limit = kFarDistance;
};
// For each pixel of a width x height grid, the squared distance between its centre and
// the centre of the nearest pixel with target[i] == want (0 on such pixels); with no such
// pixel at all, every distance is kFarDistance. Written into out, reusing its storage: a
// 2800 px grid takes 31 MB, and a fresh block of that size costs more in page faults than
// the transform itself.
void squaredDistancesInto(const DistanceRequest& request, std::vector<std::int32_t>& out);

} // namespace kelvane
