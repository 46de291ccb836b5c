/*
 * Turns the two ring editors' text into glyph rows. RingRowReader copies both editor texts from
 * the document when it is built. Each readrowglyphs call reads the next line of each copy and
 * converts every styled character through glyphOf, using the document's ring scale and that row's
 * separator kind.
 */
#include "ringtext/ring_rows.h"

#include "ringtext/separators.h"

namespace kelvane {

GlyphCell glyphOf(char32_t ch, const TextStyle& style, double mmPerPoint, int separatorKind) {
    GlyphCell g;
    g.FontName = GlyphCell::cutFontName(style.family);
    g.Char = ch;
    g.Charset = std::uint8_t(style.charset);
    g.Underline = style.underline;
    g.StrikeOut = style.strikeOut;
    g.Bold = style.bold;
    g.Italic = style.italic;
    g.Colour = style.colour;
    // Height in millimetres is the whole point size scaled by mmPerPoint; for example, 15 pt at
    // 0.1 gives 1.5 mm.
    g.HeightMm = style.pointSize * mmPerPoint;
    // The separator swap runs last, so a star keeps the height, colour and style set above and
    // changes only face, character and charset.
    if (ch == U'*')
        makeSeparator(g, separatorKind);
    return g;
}

GlyphCell placeholderGlyph() {
    GlyphCell g;
    g.FontName = QStringLiteral("Arial");
    g.Charset = kDefaultCharset;
    g.Char = U' ';
    g.Colour = 0;
    g.HeightMm = 0.00001;
    return g;
}

RingRowReader::RingRowReader(const SealDocument& doc)
    : doc_(doc), top_(doc.TopLines.get()), bottom_(doc.BottomLines.get()) {}

std::vector<GlyphCell> RingRowReader::readLine(EditorText& text, int n) {
    // n is used unconverted as the index into RingLines, so each row number read must be a valid
    // index there.
    const int kind = doc_.RingLines[std::size_t(n)].SeparatorKind;
    std::vector<GlyphCell> glyphs;
    for (const StyledChar& c : text.readLine(kMaxRowGlyphs))
        glyphs.push_back(glyphOf(c.ch, text.style(c.style), doc_.RingMmPerPoint, kind));
    return glyphs;
}

RowGlyphs RingRowReader::readrowglyphs(int n) {
    RowGlyphs row;
    row.top = readLine(top_, n);
    row.bottom = readLine(bottom_, n);
    if (row.top.empty() && row.bottom.empty())
        row.top.push_back(placeholderGlyph());
    return row;
}

} // namespace kelvane
