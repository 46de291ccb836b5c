#pragma once
// The engraving check of artwork: ink too thin to survive engraving and paper gaps too
// narrow to stay open.
//
// Ink is opened with a disc as wide as the minimum line: erosion keeps the centres where
// the disc fits inside the ink, dilation puts the disc back on them. Whatever vanishes is
// thinner than the disc. The same on the paper finds narrow gaps. A disc rounds every
// sharp corner too, so a vanished piece counts only where it reaches farther than a
// corner's sliver does (see kept in engraving_check.cpp). Text is judged by its height
// (checkTextHeights), not stroke by stroke: a text mask leaves glyphs out of the line
// check and gaps that touch glyphs out of the gap check.
//
// A slit is a narrow gap that cuts a line in two: short across the line, with the line
// running on at both of its sides. It is found among the narrow gaps whatever its length
// and wherever it lies, glyphs included: a rule of underscores that falls apart is such a
// line.
//
// Widths are the typical width of a piece: the median of its width along its middle
// (the ridge of its distance map), so that neither a corner nor the staircase of a
// slanted edge shifts them.
#include "export/ink_layers.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

namespace kelvane {

struct EngravingLimits {
    double minLineMm = 0.3;
    double minGapMm = 0.3;
    double minTextMm = 1.5; // cap height
};

struct ArtFault {
    enum class Kind { ThinLine, NarrowGap, Slit };
    Kind kind = Kind::ThinLine;
    double widthMm = 0; // the piece's typical width
    QPoint spot;        // a pixel in its middle where it is that wide
    QRect area;         // pixels of the piece
    int pixels = 0;
    double insetMm = 0; // distance of spot from the seal's outer edge
};

struct ArtCheckInput {
    const InkMask* ink = nullptr;  // every ink of the seal
    const InkMask* text = nullptr; // the glyphs' pixels; may be null
    double pixelsPerMm = 70;
    EngravingLimits limits;
};

struct ArtCheckResult {
    std::vector<ArtFault> faults; // thin lines, gaps, slits; each kind largest area first
    InkMask marked;               // 1 on every pixel of a fault
};

ArtCheckResult checkArtwork(const ArtCheckInput& input);
// The same with the glyphs' pixels from drawText (input.text is not read), called on the
// calling thread while the lines and gaps are opened on two others.
ArtCheckResult checkArtwork(const ArtCheckInput& input, const std::function<InkMask()>& drawText);

// A glyph row's smallest cap height, as the app measures it from the text layout.
struct TextRowHeight {
    QString row; // "ring row 1", "centre row 2"
    double capHeightMm = 0;
};
struct TextFault {
    QString row;
    double capHeightMm = 0;
};
std::vector<TextFault> checkTextHeights(const std::vector<TextRowHeight>& rows, double minTextMm);

// The seal with the faults' pixels in a contrasting colour (red, or cyan on a red seal)
// and a ring around each small fault so that it can be found.
QImage markFaults(const QImage& seal, const ArtCheckResult& result);

} // namespace kelvane
