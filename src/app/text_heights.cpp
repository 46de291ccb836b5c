#include "app/text_heights.h"

#include "centre/centre_text.h"
#include "platform/glyph_font.h"
#include "ringtext/glyph_drawing.h"
#include "ringtext/ring_rows.h"

#include <QCoreApplication>
#include <limits>

namespace kelvane {

namespace {

// Letters and digits; spaces, the empty-row placeholder, separator signs and
// symbol-face characters are not text to read.
bool isLetterGlyph(const GlyphCell& g) {
    return QChar::isLetterOrNumber(g.Char) && g.Charset != kSymbolCharset;
}

// Capital height over cell height in the glyph's face, as its "H" is drawn.
double capShare(const GlyphCell& g) {
    const double cap = capitalHeightRatio(fontSpecOf(g));
    return cap > 0 ? cap : 0.7;
}

// The smallest cap height of the row's letters, or nothing when it has none.
void addRow(std::vector<TextRowHeight>& out, const QString& name,
            const std::vector<GlyphCell>& cells, double heightScale) {
    double smallest = std::numeric_limits<double>::max();
    for (const GlyphCell& g : cells)
        if (isLetterGlyph(g) && g.HeightMm > 0)
            smallest = std::min(smallest, g.HeightMm * heightScale * capShare(g));
    if (smallest < std::numeric_limits<double>::max())
        out.push_back({name, smallest});
}

} // namespace

std::vector<TextRowHeight> textRowHeights(const SealDocument& doc) {
    std::vector<TextRowHeight> rows;
    RingRowReader reader(doc);
    for (int n = 1; n <= kRingLineCount && reader.hasMore(); ++n) {
        const RowGlyphs g = reader.readrowglyphs(n);
        const double scale = doc.RingLines[n].CharHeightPercent / 100.0;
        addRow(rows, QCoreApplication::translate("kelvane::TextHeights", "top line %1").arg(n),
               g.top, scale);
        addRow(rows, QCoreApplication::translate("kelvane::TextHeights", "bottom line %1").arg(n),
               g.bottom, scale);
    }
    const std::vector<CentreRow> centre = buildCentreRows(doc);
    for (std::size_t i = 0; i < centre.size(); ++i)
        addRow(rows,
               QCoreApplication::translate("kelvane::TextHeights", "centre line %1").arg(i + 1),
               centre[i].cells, doc.CentreCharHeightPercent / 100.0);
    return rows;
}

} // namespace kelvane
