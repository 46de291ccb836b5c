#pragma once
// The font services of glyph drawing, on Qt: a font chosen by face name, character set,
// weight, italic, underline and strike-out; its text extent (advance and cell height,
// the cell being ascent + descent); and aliased, transparent output of a text turned by
// an escapement with its cell's top-left corner on a point.
//
// Outlines and metrics are cached per face, style and character, so measuring or drawing
// a glyph creates no font once that glyph has been seen. All calls belong to the GUI
// thread (the caches are not locked).
#include "platform/colour.h"
#include "platform/font_answers.h"

#include <QImage>
#include <QPainterPath>
#include <QString>
#include <cstdint>

namespace kelvane {

struct GlyphFontSpec {
    QString face;
    std::uint8_t charset = 1; // Windows character-set code; 2 = symbol
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

// The size of the measuring font: 1000 points on a 96 dpi screen.
constexpr double kMeasuringPointSize = 1000.0;
constexpr double kMeasuringPixelSize = kMeasuringPointSize * 96.0 / 72.0;

struct TextExtent {
    double width = 0;  // advance
    double height = 0; // cell height: ascent + descent
};

// Extent of text in the font at the measuring size.
TextExtent measureText(const GlyphFontSpec& font, const QString& text);

// What one character of a font is drawn with, after the symbol-face mapping and the
// search for a face that has the glyph.
struct ResolvedGlyph {
    char32_t unicode = 0;   // the character actually drawn
    QString family;         // the face that draws it
    quint32 glyphIndex = 0; // 0: no face has it (drawn as the face's missing glyph)
};
ResolvedGlyph resolveGlyph(const GlyphFontSpec& font, char32_t ch);

// Draws text in colour onto image with the top-left corner of its unturned cell at
// (x, y), turned by escapement tenths of a degree counter-clockwise about that corner.
// The cell is cellHeight pixels high; the text is stretched horizontally so that its
// advance is advance pixels (advance <= 0: natural proportions). Aliased; only the
// glyphs' own pixels are painted. Returns a rectangle that holds every painted pixel
// (empty when nothing was drawn), so that callers can post-process just that area.
QRect drawGlyphText(QImage& image, int x, int y, const QString& text, const GlyphFontSpec& font,
                    int cellHeight, int advance, int escapement, Colour colour);

// The outline drawGlyphText fills for the same arguments, in image pixels: what the
// layout findings measure is exactly what is drawn.
QPainterPath placedGlyphOutline(int x, int y, const QString& text, const GlyphFontSpec& font,
                                int cellHeight, int advance, int escapement);

// The height of the face's capital "H" as a share of its cell height.
double capitalHeightRatio(const GlyphFontSpec& font);

// What Qt's font database answers to one of the glyph layer's questions about the font
// configuration (`font_answers.h`).
QString answerFontQuestion(const FontQuestion& question);

// Drops every cached outline and metric (fonts added to the database later are seen).
void clearGlyphFontCaches();

} // namespace kelvane
