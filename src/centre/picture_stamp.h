#pragma once
// Stamping a one-colour picture onto the seal: the picture is stretched to its drawn
// size, its ink is coloured, and the result is ANDed onto the target. Centre pictures and
// the sub-picture are both drawn this way.
#include "platform/canvas.h"

#include <QImage>
#include <cstdint>

namespace kelvane {

// Where a picture lands on the target: its top-left pixel and its drawn size. 64-bit,
// because a typed percentage has no upper limit and the box may reach far outside the
// target; only the part over the target is ever computed.
struct StampBox {
    std::int64_t left = 0, top = 0, width = 0, height = 0;
};

// Draws picture (black ink on white paper) into box on target in colour c.
//
// Stretching: a drawn pixel covers a block of source pixels. When the picture is shrunk
// the block holds several source pixels and their AND is taken, so a drawn pixel stays
// ink when any source pixel under it is ink and a one-pixel line survives any reduction:
//
//   source (shrunk 4:1)     drawn
//   . . . . # . . .         . #
//
// When it is enlarged the block is the one nearest source pixel (left/top rounding).
// Colouring: the block's value v becomes c | v (ink turns c, paper stays white).
// Placement: the target pixel becomes target & (c | v), so paper leaves it unchanged
// and ink ANDs c into what is already drawn (c on the near-white background).
// A box of zero or negative size draws nothing.
void stampPicture(Canvas& target, const QImage& picture, const StampBox& box, Colour c);

} // namespace kelvane
