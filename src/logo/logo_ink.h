#pragma once
// A logo's ink as its own curves: what a one-bit bitmap of it shows as ink (shapes dark
// enough for the threshold), as filled paths in the logo's own frame.
#include "logo/logo_file.h"

#include <QPainterPath>
#include <vector>

namespace kelvane {

struct LogoInk {
    // Areas of ink, each filled with its own fill rule, in the frame (0, 0) - size.
    std::vector<QPainterPath> fills;
    QSizeF size;
    // False when the logo holds something that is no curve (an embedded picture): its
    // curves alone would miss it.
    bool complete = true;
};

// The logo's painted shapes, in painting order, sorted into ink and paper by the
// threshold rule of the bitmap (a shape is ink when, over white, one of its red, green
// and blue is at or below threshold). Paper painted over ink cuts it away; paper under
// all ink (a white background) is left out.
LogoInk logoInk(const Logo& logo, int threshold);

} // namespace kelvane
