#pragma once
// What one drawing placed, kept when the drawing is asked to: every glyph with the very
// outline that was filled, every band along the contour, every picture's box and the
// runs of text with the path they were spread over. The layout findings read it; the
// drawing itself never does. All positions are target pixels unless a name says mm.
#include "platform/glyph_font.h"

#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QString>
#include <vector>

namespace kelvane {

// Which text a glyph or a run belongs to.
enum class TextPart {
    RingTop,    // "Top lines", row = ring row
    RingBottom, // "Bottom lines", row = ring row
    Centre,     // "Text in center", row = centre line
};

struct PlacedGlyph {
    TextPart part = TextPart::RingTop;
    int row = 1;          // ring row or centre line, from 1
    int index = 0;        // position in its line's text, from 0
    char32_t ch = 0;      // the character as typed
    int side = 0;         // the polygon side of a row split to sides, from 1; 0 otherwise
    double angle = 0;     // the baseline's direction on the path, radians
    double capitalMm = 0; // height of a capital of its face at its size and stretch
    QPainterPath ink;     // the glyph's outline exactly as it was filled
    QRectF bounds;        // ink.boundingRect()
    // The cell it was drawn in (drawGlyphText's arguments), so that the letter can be
    // drawn again on its own.
    GlyphFontSpec font;
    QPoint topLeft;
    int escapement = 0, advance = 0, height = 0;
};

// One stretch of text putline spread along a path: a whole text, or a side's share.
struct PlacedRun {
    TextPart part = TextPart::RingTop;
    int row = 1;
    int first = 0, count = 0; // glyph indices of the run in its line's text
    int side = 0;             // as PlacedGlyph::side
    double textMm = 0;        // the run's advances end to end
    double pathMm = 0;        // the length of path it was given
};

enum class BandKind { Frame, Underline, InnerContour, Inversion };

// A band along the contour: its outer edge offset mm inward, thickness mm deep.
struct PlacedBand {
    BandKind kind = BandKind::Frame;
    int row = 0; // ring row of an underline or inversion band
    double offsetMm = 0;
    double thicknessMm = 0;
};

struct PlacedPicture {
    int number = 0; // centre picture 1..5; 0 the sub-picture
    QRect box;      // where it is stretched to
    QImage bitmap;  // black ink on white paper, stretched into box
};

struct LayoutRecord {
    int targetSize = 0; // pixels that span the drawing area ("Shape size")
    int centreX = 0, centreY = 0;
    double shapeSizeMm = 0;
    double centreInsetMm = 0; // depth of the free centre when the centre was drawn
    bool centreDrawn = false;
    std::vector<PlacedGlyph> glyphs;
    std::vector<PlacedRun> runs;
    std::vector<PlacedBand> bands;
    std::vector<PlacedPicture> pictures;

    double pixelsPerMm() const { return shapeSizeMm > 0 ? targetSize / shapeSizeMm : 0.0; }
};

} // namespace kelvane
