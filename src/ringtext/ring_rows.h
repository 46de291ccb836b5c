#pragma once
// The glyphs of the ring rows: row n is line n of "Top lines" and line n of "Bottom
// lines", each character a GlyphCell with its own face, size, style, colour and
// character set. A "*" is the row's separator sign.
#include "document/seal_document.h"
#include "ringtext/editor_lines.h"
#include "ringtext/glyph_cell.h"

#include <vector>

namespace kelvane {

// The glyph of one editor character: size in whole points times mmPerPoint; a "*"
// becomes the separator of separatorKind (face, sign, character set 1).
GlyphCell glyphOf(char32_t ch, const TextStyle& style, double mmPerPoint, int separatorKind);

// A row without text still takes its place: one space of negligible height.
GlyphCell placeholderGlyph();

struct RowGlyphs {
    std::vector<GlyphCell> top, bottom; // at most kMaxRowGlyphs each
};

// Reads the ring rows in order, one line of each editor per row, from a snapshot of
// both documents taken when the reader is made (one layout pass).
class RingRowReader {
public:
    explicit RingRowReader(const SealDocument& doc);

    // The glyphs of row n (1..50), the next line of each editor. A line longer than
    // kMaxRowGlyphs keeps its first kMaxRowGlyphs glyphs; the next row still starts at
    // the next line. With both lines empty, the top text is the placeholder glyph.
    RowGlyphs readrowglyphs(int n);

    // True while either editor has characters after its read position.
    bool hasMore() const { return top_.hasMore() || bottom_.hasMore(); }

private:
    std::vector<GlyphCell> readLine(EditorText& text, int n);

    const SealDocument& doc_;
    EditorText top_, bottom_;
};

} // namespace kelvane
