#include "export/palette_rows.h"

#include <algorithm>
#include <cstring>

namespace kelvane {

namespace {

// Looks colours up in the table, remembering the last one: a seal's rows are long runs of
// one colour, so nearly every pixel is found without a search.
class ColourIndexer {
public:
    explicit ColourIndexer(QList<QRgb>& table) : table_(table) {}

    // The index of c, appended to the table when new; -1 when the table is full.
    int indexOf(QRgb c) {
        if (c == last_ && lastIndex_ >= 0)
            return lastIndex_;
        qsizetype i = table_.indexOf(c);
        if (i < 0) {
            if (table_.size() == kPaletteLimit)
                return -1;
            table_.append(c);
            i = table_.size() - 1;
        }
        last_ = c;
        lastIndex_ = int(i);
        return lastIndex_;
    }

private:
    QList<QRgb>& table_;
    QRgb last_ = 0;
    int lastIndex_ = -1;
};

// Pixels as they go into the file: the raster's 32-bit pixels with an opaque alpha.
inline QRgb opaque(std::uint32_t argb) {
    return argb | 0xFF000000u;
}

// The colours of the raster, first seen first; false when there are too many.
bool collectColours(const Canvas& raster, QList<QRgb>& table) {
    ColourIndexer indexer(table);
    const int w = raster.width(), h = raster.height();
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* p = raster.row(y);
        std::uint32_t run = p[0];
        if (indexer.indexOf(opaque(run)) < 0)
            return false;
        for (int x = 1; x < w; ++x) {
            if (p[x] == run)
                continue;
            run = p[x];
            if (indexer.indexOf(opaque(run)) < 0)
                return false;
        }
    }
    return true;
}

// Eight pixels to a byte, the first in the high bit: set where the pixel is `one`.
void packOneBit(const std::uint32_t* p, int w, QRgb one, uchar* out) {
    const auto is = [one](std::uint32_t v) { return int(opaque(v) == one); };
    int x = 0;
    for (; x + 8 <= w; x += 8, p += 8)
        *out++ = uchar(is(p[0]) << 7 | is(p[1]) << 6 | is(p[2]) << 5 | is(p[3]) << 4 |
                       is(p[4]) << 3 | is(p[5]) << 2 | is(p[6]) << 1 | is(p[7]));
    if (x < w) {
        uchar last = 0;
        for (int bit = 7; x < w; ++x, --bit, ++p)
            last |= uchar(is(*p) << bit);
        *out = last;
    }
}

} // namespace

std::optional<PaletteRows> paletteRows(const Canvas& raster) {
    PaletteRows r;
    r.width = raster.width();
    r.height = raster.height();
    if (r.width <= 0 || r.height <= 0 || !collectColours(raster, r.table))
        return std::nullopt;
    r.depth = r.table.size() <= 2 ? 1 : 8;
    r.rowBytes = r.depth == 1 ? (qsizetype(r.width) + 7) / 8 : qsizetype(r.width);
    // Every byte is written below: the filter byte and the indices of each row.
    r.data = QByteArray(qsizetype(r.height) * (r.rowBytes + 1), Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(r.data.data());
    ColourIndexer indexer(r.table);
    for (int y = 0; y < r.height; ++y, out += r.rowBytes + 1) {
        out[0] = 0;
        const std::uint32_t* p = raster.row(y);
        if (r.table.size() == 1) {
            std::memset(out + 1, 0, std::size_t(r.rowBytes));
            continue;
        }
        if (r.depth == 1) {
            packOneBit(p, r.width, r.table[1], out + 1); // index 1 is the set bit
            continue;
        }
        for (int x = 0; x < r.width; ++x)
            out[1 + x] = uchar(indexer.indexOf(opaque(p[x])));
    }
    return r;
}

QImage paletteRowsImage(const PaletteRows& rows) {
    QImage img(rows.width, rows.height,
               rows.depth == 1 ? QImage::Format_Mono : QImage::Format_Indexed8);
    img.setColorTable(rows.table.size() == 1 ? QList<QRgb>{rows.table[0], rows.table[0]}
                                             : rows.table);
    for (int y = 0; y < rows.height; ++y)
        std::memcpy(img.scanLine(y), rows.row(y), std::size_t(rows.rowBytes));
    return img;
}

} // namespace kelvane
