#pragma once
// potrace's outlines of a one-bit bitmap. The library lives in the bilevel module, so the
// drawing commands never map potrace; the rest of the program reaches it through
// bilevel/bilevel_calls.h.
#include <climits>
#include <cstddef>
#include <vector>

namespace kelvane {

// A one-bit bitmap as potrace reads it: each row is wordsPerRow words, its leftmost pixel
// in the most significant bit of the first; a set bit is ink. Rows go down.
struct TraceBitmap {
    using Word = unsigned long; // potrace's word
    static constexpr int kWordBits = int(sizeof(Word) * CHAR_BIT);

    int width = 0, height = 0, wordsPerRow = 0;
    std::vector<Word> words;

    TraceBitmap() = default;
    TraceBitmap(int w, int h)
        : width(w), height(h), wordsPerRow((w + kWordBits - 1) / kWordBits),
          words(std::size_t(wordsPerRow) * std::size_t(h), 0) {}
    Word* row(int y) { return words.data() + std::size_t(y) * std::size_t(wordsPerRow); }
};

struct TracedPoint {
    double x = 0, y = 0;
};

// One piece of an outline as potrace gives it, in the bitmap's pixels: a corner is two
// straight lines, through c2 to end (c1 unused); otherwise a cubic Bezier through c1 and
// c2 to end.
struct TracedSegment {
    bool corner = false;
    TracedPoint c1, c2, end;
};

// A closed outline: it starts where its last segment ends.
using TracedOutline = std::vector<TracedSegment>;

// The outlines of the bitmap's ink, ink areas of at most speckPixels pixels left out.
// False when potrace runs out of memory.
bool potraceOutlines(const TraceBitmap& bitmap, int speckPixels,
                     std::vector<TracedOutline>& outlines);

} // namespace kelvane
