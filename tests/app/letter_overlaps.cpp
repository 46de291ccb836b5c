/*
 * Finds which (part, row) pairs of a design truly have letters on letters. The design is laid out
 * at kTruthPixelsPerMm per millimetre of shape size, and each placed glyph is drawn alone into a
 * grayscale mask cut to its ink. Every pair of glyphs whose masks share at least
 * kTruthOverlapPixels dark pixels is charged to one part by chargedPart, except pairs of two
 * joining characters. partsFoundOverlapping turns three finding kinds into the same keys, so the
 * two sets can be compared.
 */
#include "letter_overlaps.h"

#include "app/render_pipeline.h"
#include "platform/glyph_font.h"

#include <QImage>
#include <cmath>
#include <memory>

namespace kelvane::test {

namespace {

// area is in layout pixels, and image is only the ink's bounding box, so image pixel (0,0) lies at
// area.topLeft(). glyph points into the layout record and is valid only while that record lives.
struct LetterMask {
    const PlacedGlyph* glyph = nullptr;
    QRect area; // target pixels the mask covers
    QImage image;
};

// The letter drawn alone: drawn in a square around its cell's corner large enough for any
// turn, then cut to its ink, one byte a pixel.
LetterMask drawAlone(const PlacedGlyph& g) {
    // The cell's diagonal plus 2 pixels keeps the glyph inside the square at any turn about
    // topLeft. Example: advance 30 and height 40 give reach 52 and a 105-pixel square.
    const int reach = int(std::ceil(std::hypot(g.advance, g.height))) + 2;
    const QRect square(g.topLeft.x() - reach, g.topLeft.y() - reach, 2 * reach + 1, 2 * reach + 1);
    QImage drawn(square.size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    drawGlyphText(drawn, g.topLeft.x() - square.left(), g.topLeft.y() - square.top(),
                  QString::fromUcs4(&g.ch, 1), g.font, g.height, g.advance, g.escapement, kBlack);
    // Pixels darker than 128 count as ink. A glyph with no ink, such as a space, leaves inked
    // empty, so its mask never intersects another.
    QImage ink = drawn.convertToFormat(QImage::Format_Grayscale8);
    QRect inked;
    for (int y = 0; y < ink.height(); ++y) {
        const uchar* row = ink.constScanLine(y);
        for (int x = 0; x < ink.width(); ++x)
            if (row[x] < 128)
                inked |= QRect(x, y, 1, 1);
    }
    LetterMask m;
    m.glyph = &g;
    m.area = inked.translated(square.topLeft());
    m.image = ink.copy(inked);
    return m;
}

int sharedPixels(const LetterMask& a, const LetterMask& b) {
    // common is in layout pixels, and each row and column is mapped back into each mask by
    // subtracting that mask's top-left corner. Callers check that the areas intersect first.
    const QRect common = a.area & b.area;
    int n = 0;
    for (int y = common.top(); y <= common.bottom(); ++y) {
        const uchar* ra = a.image.constScanLine(y - a.area.top());
        const uchar* rb = b.image.constScanLine(y - b.area.top());
        for (int x = common.left(); x <= common.right(); ++x)
            n += ra[x - a.area.left()] < 128 && rb[x - b.area.left()] < 128;
    }
    return n;
}

// Underscores, dashes and rules are meant to join: the findings leave their pairs out.
bool joinsNeighbours(char32_t c) {
    return c == U'_' || c == U'-' || c == U'\u2010' || c == U'\u2012' || c == U'\u2013' ||
           c == U'\u2014' || c == U'\u2015' || c == U'\u2500' || c == U'\u203E';
}

// Picks the part an overlap is charged to. The same part and row charge that row, and a top row
// meeting a bottom row on the same row charges the top. A centre letter against a ring letter
// charges the centre, and anything else charges the later row. Example: top row 1 against bottom
// row 3 charges bottom row 3.
std::pair<int, int> chargedPart(const PlacedGlyph& a, const PlacedGlyph& b) {
    const auto key = [](const PlacedGlyph& g) { return std::pair(int(g.part), g.row); };
    if (a.part == b.part && a.row == b.row)
        return key(a);
    const bool aCentre = a.part == TextPart::Centre, bCentre = b.part == TextPart::Centre;
    if (!aCentre && !bCentre && a.row == b.row)
        return key(a.part == TextPart::RingTop ? a : b);
    if (aCentre != bCentre)
        return key(aCentre ? a : b);
    return key(a.row > b.row ? a : b);
}

} // namespace

std::set<std::pair<int, int>> partsWithLetterOverlaps(SealDocument& doc) {
    // Kept across calls, so every call renders with the same state object.
    static RenderState state;
    LayoutRecord record;
    // The max keeps the target size positive when ShapeSize is zero or negative. Example: a 50 mm
    // shape is drawn 1000 pixels across.
    measureLayout(doc, state, std::max(1, doc.ShapeSize) * kTruthPixelsPerMm, record);
    std::vector<LetterMask> masks;
    for (const PlacedGlyph& g : record.glyphs)
        masks.push_back(drawAlone(g));
    std::set<std::pair<int, int>> parts;
    // Each unordered pair is tried once. The cheap area test comes before the per-pixel count.
    for (std::size_t i = 0; i < masks.size(); ++i)
        for (std::size_t j = i + 1; j < masks.size(); ++j)
            if (!(joinsNeighbours(masks[i].glyph->ch) && joinsNeighbours(masks[j].glyph->ch)) &&
                masks[i].area.intersects(masks[j].area) &&
                sharedPixels(masks[i], masks[j]) >= kTruthOverlapPixels)
                parts.insert(chargedPart(*masks[i].glyph, *masks[j].glyph));
    return parts;
}

std::set<std::pair<int, int>> partsFoundOverlapping(const std::vector<LayoutFinding>& found) {
    std::set<std::pair<int, int>> parts;
    // Only these three kinds count, and repeats of the same part collapse in the set.
    for (const LayoutFinding& f : found)
        if (f.kind == FindingKind::LettersOverlap || f.kind == FindingKind::TopCrossesBottom ||
            f.kind == FindingKind::RowOverlapsText)
            parts.insert({int(f.subject.part), f.subject.row});
    return parts;
}

} // namespace kelvane::test
