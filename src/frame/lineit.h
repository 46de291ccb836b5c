#pragma once
// One band along the contour at a depth: one or two lines with a gap, or a picture
// repeated along it. Draws the frame, the inner contour, underlines and inversion bands.
#include "document/render_state.h"
#include "document/seal_document.h"
#include "platform/canvas.h"

#include <QImage>
#include <optional>

namespace kelvane {

// What one band looks like, filled at the call site with designated initialisers:
//
//   contour ----------------------------------------  depth 0
//            offset
//   ======== thickness1 =============================  line 1, or the row of pictures
//            interval
//   ======== thickness2 =============================  line 2
struct ContourBand {
    double thickness1 = 0;           // mm: line 1, or the height of the row of pictures
    double thickness2 = 0;           // mm: line 2 (line bands only)
    double offset = 0;               // mm from the contour to the band's outer edge
    double interval = 0;             // mm between the two lines (line bands only)
    Colour colour = 0;               // 0 draws in the document's ink colour
    bool pictures = false;           // a row of pictures instead of lines
    const QImage* picture = nullptr; // the picture repeated along a picture band
    // Count of pictures, "Uniformity" (mitred corners, for line bands too) and one Count
    // per side. Its Thickness is not read: thickness1 is the band's.
    PictureBand settings;
    bool keepInset = false; // leaves CurrentInset where it was (inversion bands)
    // What the band is, for the layout record: the frame, an underline or inversion band
    // of ring row `row`, the inner contour.
    BandKind kind = BandKind::Frame;
    int row = 0;
    // The colour the whole target holds when nothing has been drawn on it yet (the frame,
    // the drawing's first step): an ellipse band then leaves its inside as it is.
    std::optional<Colour> blankTarget{};
};

void lineit(SealDocument& doc, RenderState& state, Canvas& target, const ContourBand& band);

} // namespace kelvane
