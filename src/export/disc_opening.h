#pragma once
// The residue of a disc opening: the pixels of a set that a disc, moved about inside the
// set, cannot cover: lines thinner than the disc, the slivers in sharp corners.
//
// A disc is a stack of rows. Each row of the grid first gets, for every pixel, its
// distance along the row to the nearest pixel outside the set; the disc then fits at a
// pixel when every row of the disc finds its half-width of room at that pixel, which is
// tested on whole rows of the grid at once (a byte a pixel, vector instructions). The
// squared Euclidean distances come out of the same row distances, exact and on demand,
// for the few pixels whose width is measured.
#include <cstdint>
#include <vector>

namespace kelvane {

// The marks of a pixel in the grid the opening works on.
enum OpeningMark : std::uint8_t {
    kOutsideSet = 0,
    kInSet = 1,
    kDiscFits = 2, // the erosion: the disc's centre can stand here
    kResidue = 3,  // in the set, out of reach of the disc
};

struct DiscOpeningRequest {
    std::vector<std::uint8_t>* grid = nullptr; // width x height, kOutsideSet or kInSet
    int width = 0, height = 0;
    double radius = 1;  // of the disc, pixels
    double putBack = 1; // radius with which the disc is put back on the erosion
};

// Marks grid in place (kDiscFits, kResidue) and keeps what depthAt needs. Pixels beyond
// the grid's edges count as neither in nor outside the set: the disc fits against an edge.
class DiscOpening {
public:
    explicit DiscOpening(const DiscOpeningRequest& request);

    // The squared distance from (x, y) to the centre of the nearest pixel outside the set
    // (0 outside it), exact below radius squared and capped at the first whole number
    // above it.
    std::int32_t depthAt(int x, int y) const;

private:
    template <typename Run> void open(std::vector<Run>& runs);
    template <typename Run> std::int32_t depthIn(const std::vector<Run>& runs, int x, int y) const;

    std::vector<std::uint8_t>& grid_;
    int w_, h_;
    double radius_, putBack_;
    std::int32_t keep_; // the squared distance at which the disc fits
    // Each pixel's distance along its row to the nearest pixel outside the set, capped at
    // the largest the type holds: bytes when the disc's rows fit in them.
    std::vector<std::uint8_t> shortRuns_;
    std::vector<std::uint16_t> longRuns_;
};

} // namespace kelvane
