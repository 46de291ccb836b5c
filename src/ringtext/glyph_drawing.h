#pragma once
// Measuring and drawing single glyphs: the two operations all text of the seal rests on.
//
//   getcharl  the advance of a glyph in millimetres (its width-to-height ratio measured
//             on a 1000-point font, times its height and the width percentage);
//   putchar   one glyph on a raster at a pixel position, turned by an angle, stretched
//             by width and height percentages, aligned by bottom-centre, top-centre or
//             centre of its cell.
//
// Both keep no state of their own beyond the font caches of platform/glyph_font.h and
// the calibration fields of RenderState (CalibratedFontName, RotatedShiftRatio).
#include "document/render_state.h"
#include "document/seal_document.h"
#include "platform/canvas.h"
#include "platform/glyph_font.h"
#include "ringtext/glyph_cell.h"

#include <QString>

namespace kelvane {

// The point of the glyph cell that lies on the reference point.
enum GlyphAnchor : int {
    kAnchorBottomCentre = 0,
    kAnchorTopCentre = 1,
    kAnchorCentre = 2,
    kAnchorTopLeft = 3, // and any other value
};

// Where and how putchar draws a glyph.
struct GlyphPose {
    int mode = kAnchorBottomCentre;
    double angle = 0.0; // baseline direction, radians, counter-clockwise on screen
    int widthPercent = 100;
    int heightPercent = 100;
    int x = 0, y = 0;    // reference point, target pixels
    bool turned = false; // bottom text: turned by pi, modes 0 and 1 exchanged
    bool white = false;  // inverted row: drawn white
    int targetSize = 0;  // pixels that span ShapeSize millimetres
};

// Advance of the glyph in millimetres at widthPercent (no rounding).
double getcharl(const GlyphCell& glyph, int widthPercent);

// The font description of a cell (face, character set, style).
GlyphFontSpec fontSpecOf(const GlyphCell& glyph);

// Which text a drawn glyph belongs to, for the layout record (document/layout_record.h).
struct GlyphTag {
    TextPart part = TextPart::RingTop;
    int row = 1;
    int index = 0;
    int side = 0;
};

// Draws glyph with its attributes (the cell's Char is the text). Reads doc.ShapeSize and
// doc.InkColour; recalibrates state.RotatedShiftRatio when the face differs from
// state.CalibratedFontName. Notes the glyph in state.Record when there is one; draws
// nothing when state.MeasureOnly.
void putchar(const GlyphCell& glyph, const GlyphPose& pose, const SealDocument& doc,
             RenderState& state, Canvas& canvas, const GlyphTag& tag = {});

// Integer geometry of a drawn glyph, split out of putchar so that it can be checked on
// its own: cell sizes and the offset of the cell's top-left corner from the reference
// point.
struct GlyphCellGeometry {
    int H0 = 0, W0 = 0; // unstretched cell height and advance, pixels
    int H = 0, W = 0;   // stretched by the percentages
    int dx = 0, dy = 0; // top-left corner minus reference point
    int escapement = 0; // tenths of a degree, before drawrot's right-angle adjustment
    double angle = 0;   // after the turn of a bottom glyph
    int mode = 0;       // after the exchange of modes 0 and 1 of a bottom glyph
};
// textWidth / textHeight: the glyph's text extent on the measuring font (any scale).
GlyphCellGeometry glyphCellGeometry(double textWidth, double textHeight, double heightMm,
                                    const GlyphPose& pose, int shapeSize);

// Offset of the cell's top-left corner for mode at angle with cell W x H.
QPoint anchorOffset(int mode, double angle, int W, int H);

// Where and how drawrot draws a text.
struct RotatedCell {
    QPoint topLeft;                 // the top-left corner of the unturned cell
    int escapement = 0;             // turn, tenths of a degree counter-clockwise
    bool adjustRightAngles = false; // a multiple of 900 is drawn 0.1 degree clockwise of it
    int advance = 0;                // W: the cell's advance, pixels
    int height = 0;                 // H: the cell's height, pixels
    Colour colour = kBlack;
};

// Draws text turned and stretched into cell, with the face, character set and style of
// font.
void drawrot(Canvas& canvas, const QString& text, const RotatedCell& cell,
             const GlyphFontSpec& font);

// The escapement drawrot actually uses.
int adjustedEscapement(int escapement, bool adjustRightAngles);

// Measures and returns the shift ratio k of the face: how far, as a fraction of the cell
// height, the top of "0" drawn 0.1 degree turned lies from the top of "0" unturned.
double calibrot(const QString& fontName, std::uint8_t charset);

} // namespace kelvane
