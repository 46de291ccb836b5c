#include "platform/bitmap_file.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QList>
#include <QRgb>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace kelvane {
namespace {

// The file header: "BM", the file size, two reserved words, the offset of the pixels.
constexpr char kBitmapMagic[2] = {'B', 'M'};
constexpr int kFileHeaderSize = 14;
constexpr int kPixelOffsetField = 10;

// Sizes of the info headers that follow it; the first field of each is its size.
constexpr quint32 kCoreHeaderSize = 12;    // OS/2 1.x BITMAPCOREHEADER
constexpr quint32 kInfoHeaderSize = 40;    // BITMAPINFOHEADER
constexpr quint32 kV2InfoHeaderSize = 52;  // with red, green and blue masks
constexpr quint32 kV3InfoHeaderSize = 56;  // with an alpha mask too
constexpr quint32 kOs2InfoHeaderSize = 64; // OS/2 2.x: its compression codes differ
constexpr quint32 kV4HeaderSize = 108;     // BITMAPV4HEADER
constexpr quint32 kV5HeaderSize = 124;     // BITMAPV5HEADER

// Field offsets inside the info header.
constexpr int kCoreWidthField = 4, kCoreHeightField = 6, kCorePlanesField = 8,
              kCoreBitCountField = 10;
constexpr int kWidthField = 4, kHeightField = 8, kPlanesField = 12, kBitCountField = 14,
              kCompressionField = 16, kColoursUsedField = 32, kMasksField = 40;

constexpr int kCorePaletteEntrySize = 3; // BGR
constexpr int kPaletteEntrySize = 4;     // BGR and a reserved byte
// A picture deeper than 8 bits may carry a display palette; more than 256 colours is not
// a palette but damage.
constexpr qint64 kMaxDisplayPalette = 256;

enum Compression : quint32 {
    BiRgb = 0,
    BiRle8 = 1,
    BiRle4 = 2,
    BiBitFields = 3,
    BiAlphaBitFields = 6,
};

// ---------------------------------------------------------------- reading helpers

quint16 u16At(const uchar* p) {
    return quint16(p[0] | (p[1] << 8));
}
quint32 u32At(const uchar* p) {
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}
qint32 i32At(const uchar* p) {
    return qint32(u32At(p));
}

BitmapReadResult failure(BitmapError error, const QString& message) {
    BitmapReadResult r;
    r.error = error;
    r.message = message;
    return r;
}

// The header fields the decoders need, whatever header the file has.
struct Header {
    qint64 width = 0;
    qint64 height = 0; // positive; topDown tells the row order
    bool topDown = false;
    int bitCount = 0;
    quint32 compression = BiRgb;
    quint32 masks[4] = {0, 0, 0, 0}; // red, green, blue, alpha
    bool hasMasks = false;
    qint64 paletteOffset = 0;
    int paletteEntrySize = kPaletteEntrySize;
    qint64 paletteCount = 0;
    qint64 headersEnd = 0; // end of headers, masks and palette
};

// One contiguous run of set bits: its shift and width. False for empty or gapped masks.
bool maskShape(quint32 mask, int& shift, int& bits) {
    if (mask == 0)
        return false;
    shift = std::countr_zero(mask);
    bits = std::popcount(mask);
    return (mask >> shift) == (bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1);
}

// ------------------------------------------------------------- header steps

// The bytes the header steps read: the whole file and the info header inside it.
struct HeaderBytes {
    const uchar* file = nullptr;
    qint64 size = 0;
    const uchar* info = nullptr; // just after the file header
    quint32 infoSize = 0;
    bool core() const { return infoSize == kCoreHeaderSize; }
};

bool isKnownInfoHeaderSize(quint32 size) {
    switch (size) {
    case kCoreHeaderSize:
    case kInfoHeaderSize:
    case kV2InfoHeaderSize:
    case kV3InfoHeaderSize:
    case kOs2InfoHeaderSize:
    case kV4HeaderSize:
    case kV5HeaderSize:
        return true;
    default:
        return false;
    }
}

bool isBitmapDepth(int bitCount) {
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
           bitCount == 32;
}

// The file header: the signature and the size of the info header, which must be a
// known one and lie wholly inside the file.
BitmapReadResult readFileHeader(const QByteArray& bytes, HeaderBytes& in) {
    in.file = reinterpret_cast<const uchar*>(bytes.constData());
    in.size = bytes.size();
    if (in.size < kFileHeaderSize + 4)
        return failure(
            BitmapError::TooShort,
            QCoreApplication::translate("kelvane::BitmapFile",
                                        "The bitmap file is too short (%1 bytes) to hold its "
                                        "headers.")
                .arg(in.size));
    if (in.file[0] != kBitmapMagic[0] || in.file[1] != kBitmapMagic[1])
        return failure(
            BitmapError::NotABitmap,
            QCoreApplication::translate("kelvane::BitmapFile",
                                        "The data is not a bitmap file (no \"BM\" signature)."));
    in.infoSize = u32At(in.file + kFileHeaderSize);
    if (!isKnownInfoHeaderSize(in.infoSize))
        return failure(BitmapError::BadHeader,
                       QCoreApplication::translate("kelvane::BitmapFile",
                                                   "The bitmap header size %1 is not a known one.")
                           .arg(in.infoSize));
    if (in.size < kFileHeaderSize + qint64(in.infoSize))
        return failure(BitmapError::TooShort,
                       QCoreApplication::translate(
                           "kelvane::BitmapFile", "The bitmap file ends inside its %1-byte header.")
                           .arg(in.infoSize));
    in.info = in.file + kFileHeaderSize;
    return {};
}

// The OS/2 core header: 16-bit sizes, rows always bottom-up, no compression and a palette
// of BGR triples. Returns the planes field.
int readCoreHeader(const uchar* ih, Header& h) {
    h.width = u16At(ih + kCoreWidthField);
    h.height = u16At(ih + kCoreHeightField);
    h.bitCount = u16At(ih + kCoreBitCountField);
    h.paletteEntrySize = kCorePaletteEntrySize;
    return u16At(ih + kCorePlanesField);
}

// The first 40 bytes that every later header shares. A negative height stores the rows
// top-down. Returns the planes field.
int readInfoHeader(const uchar* ih, Header& h) {
    h.width = i32At(ih + kWidthField);
    const qint64 height = i32At(ih + kHeightField);
    h.topDown = height < 0;
    h.height = height < 0 ? -height : height;
    h.bitCount = u16At(ih + kBitCountField);
    h.compression = u32At(ih + kCompressionField);
    return u16At(ih + kPlanesField);
}

// One plane, a bitmap depth the header variant allows, and a compression that fits it.
BitmapReadResult checkPixelFormat(const HeaderBytes& in, int planes, const Header& h) {
    if (planes != 1)
        return failure(BitmapError::BadHeader,
                       QCoreApplication::translate("kelvane::BitmapFile",
                                                   "The bitmap has %1 planes instead of 1.")
                           .arg(planes));
    const int bc = h.bitCount;
    if (!isBitmapDepth(bc))
        return failure(BitmapError::BadHeader,
                       QCoreApplication::translate("kelvane::BitmapFile",
                                                   "%1 bits per pixel is not a bitmap depth.")
                           .arg(bc));
    if (in.core() && bc != 1 && bc != 4 && bc != 8 && bc != 24)
        return failure(BitmapError::BadHeader,
                       QCoreApplication::translate("kelvane::BitmapFile",
                                                   "An OS/2 bitmap cannot have %1 bits per pixel.")
                           .arg(bc));
    const quint32 c = h.compression;
    const bool compressionFits = c == BiRgb || (c == BiRle8 && bc == 8) ||
                                 (c == BiRle4 && bc == 4) ||
                                 ((c == BiBitFields || c == BiAlphaBitFields) &&
                                  (bc == 16 || bc == 32) && in.infoSize != kOs2InfoHeaderSize);
    if (!compressionFits)
        return failure(
            BitmapError::BadHeader,
            QCoreApplication::translate("kelvane::BitmapFile",
                                        "Compression %1 is not possible at %2 bits per pixel.")
                .arg(c)
                .arg(bc));
    if (h.topDown && (c == BiRle8 || c == BiRle4))
        return failure(
            BitmapError::BadHeader,
            QCoreApplication::translate("kelvane::BitmapFile",
                                        "A compressed bitmap cannot be stored top-down."));
    return {};
}

// Sides and area within the limits, before any memory is taken for the rows.
BitmapReadResult checkPictureSize(const Header& h) {
    if (h.width < 1 || h.height < 1 || h.width > kMaxBitmapSide || h.height > kMaxBitmapSide)
        return failure(
            BitmapError::BadSize,
            QCoreApplication::translate("kelvane::BitmapFile",
                                        "The bitmap size %1 x %2 is not between 1 and %3 pixels "
                                        "a side.")
                .arg(h.width)
                .arg(h.topDown ? -h.height : h.height)
                .arg(kMaxBitmapSide));
    if (h.width * h.height > kMaxBitmapPixels)
        return failure(
            BitmapError::BadSize,
            QCoreApplication::translate("kelvane::BitmapFile",
                                        "The bitmap of %1 x %2 pixels is larger than %3 pixels.")
                .arg(h.width)
                .arg(h.height)
                .arg(kMaxBitmapPixels));
    return {};
}

// Colour masks of a BI_BITFIELDS picture: after a 40-byte header they follow it (three,
// or four with BI_ALPHABITFIELDS); V2 and later headers hold them at offset 40, the
// alpha mask from V3 on. Sets where the palette starts.
BitmapReadResult readMasks(const HeaderBytes& in, Header& h) {
    h.paletteOffset = kFileHeaderSize + qint64(in.infoSize);
    if (h.compression != BiBitFields && h.compression != BiAlphaBitFields)
        return {};
    h.hasMasks = true;
    if (in.infoSize == kInfoHeaderSize) {
        const int count = h.compression == BiAlphaBitFields ? 4 : 3;
        if (in.size < h.paletteOffset + 4 * count)
            return failure(
                BitmapError::TooShort,
                QCoreApplication::translate("kelvane::BitmapFile",
                                            "The bitmap file ends inside its colour masks."));
        for (int i = 0; i < count; ++i)
            h.masks[i] = u32At(in.file + h.paletteOffset + 4 * i);
        h.paletteOffset += 4 * count;
    } else {
        const int count = in.infoSize >= kV3InfoHeaderSize ? 4 : 3;
        for (int i = 0; i < count; ++i)
            h.masks[i] = u32At(in.info + kMasksField + 4 * i);
    }
    return {};
}

// Red, green and blue masks must each be one run of bits within the pixel, the masks
// must not overlap, and an alpha mask, when there is one, likewise.
BitmapReadResult checkMasks(const Header& h) {
    if (!h.hasMasks)
        return {};
    const quint32 limit = h.bitCount == 16 ? 0xFFFFu : 0xFFFFFFFFu;
    quint32 seen = 0;
    for (int i = 0; i < 4; ++i) {
        int shift, bits;
        const quint32 mask = h.masks[i];
        const bool required = i < 3;
        if ((required || mask != 0) &&
            (!maskShape(mask, shift, bits) || (mask & ~limit) != 0 || (mask & seen) != 0))
            return failure(
                BitmapError::BadBitFields,
                QCoreApplication::translate("kelvane::BitmapFile",
                                            "The bitmap's colour mask %1 is empty, gapped, "
                                            "overlapping or wider than %2 bits.")
                    .arg(mask, 8, 16, QLatin1Char('0'))
                    .arg(h.bitCount));
        seen |= mask;
    }
    return {};
}

// The palette: the colours of a picture of up to 8 bits (all the depth allows when the
// header gives no count), or a display palette of a deeper one, which is skipped. Sets
// where the headers end.
BitmapReadResult readPaletteExtent(const HeaderBytes& in, Header& h) {
    const int bc = h.bitCount;
    qint64 skipped = 0;
    if (bc <= 8) {
        const qint64 colours = in.core() ? 0 : u32At(in.info + kColoursUsedField);
        if (colours > (1 << bc))
            return failure(
                BitmapError::BadPalette,
                QCoreApplication::translate("kelvane::BitmapFile",
                                            "The bitmap claims %1 colours at %2 bits per pixel.")
                    .arg(colours)
                    .arg(bc));
        h.paletteCount = colours ? colours : (1 << bc);
    } else if (!in.core()) {
        const qint64 colours = u32At(in.info + kColoursUsedField);
        if (colours > kMaxDisplayPalette)
            return failure(BitmapError::BadPalette,
                           QCoreApplication::translate("kelvane::BitmapFile",
                                                       "The bitmap claims a palette of %1 colours.")
                               .arg(colours));
        h.paletteCount = 0;
        skipped = colours * h.paletteEntrySize;
    }
    h.headersEnd = h.paletteOffset + skipped + h.paletteCount * h.paletteEntrySize;
    if (h.headersEnd > in.size)
        return failure(
            BitmapError::BadPalette,
            QCoreApplication::translate("kelvane::BitmapFile",
                                        "The bitmap file ends inside its palette of %1 colours.")
                .arg(h.paletteCount));
    return {};
}

// The headers, step by step; the first fault found is the one reported.
BitmapReadResult parseHeader(const QByteArray& bytes, Header& h) {
    HeaderBytes in;
    BitmapReadResult r = readFileHeader(bytes, in);
    if (!r.ok())
        return r;
    const int planes = in.core() ? readCoreHeader(in.info, h) : readInfoHeader(in.info, h);
    r = checkPixelFormat(in, planes, h);
    if (r.ok())
        r = checkPictureSize(h);
    if (r.ok())
        r = readMasks(in, h);
    if (r.ok())
        r = checkMasks(h);
    if (r.ok())
        r = readPaletteExtent(in, h);
    return r;
}

QList<QRgb> readPalette(const QByteArray& bytes, const Header& h) {
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + h.paletteOffset;
    QList<QRgb> table;
    table.reserve(h.paletteCount);
    for (qint64 i = 0; i < h.paletteCount; ++i, p += h.paletteEntrySize)
        table.append(qRgb(p[2], p[1], p[0]));
    return table;
}

// Every index the rows use must name a colour of the table: Qt reads the table
// unchecked. Missing entries are black, as Windows shows them.
void completeColourTable(QImage& image, QList<QRgb> table, int usedIndices) {
    while (table.size() < usedIndices)
        table.append(qRgb(0, 0, 0));
    image.setColorTable(table);
}

// --------------------------------------------------------- uncompressed rows

struct RowSource {
    const uchar* base;
    qint64 stride;
    qint64 height;
    bool topDown;
    const uchar* row(qint64 y) const { return base + stride * (topDown ? y : height - 1 - y); }
};

quint8 scaleChannel(quint32 value, quint32 mask, int shift, int bits) {
    const quint32 v = (value & mask) >> shift;
    const quint32 max = bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
    return quint8((quint64(v) * 255 + max / 2) / max);
}

void readMaskedRows(const RowSource& src, const Header& h, QImage& image) {
    int shift[4] = {}, bits[4] = {};
    for (int i = 0; i < 4; ++i)
        if (h.masks[i])
            maskShape(h.masks[i], shift[i], bits[i]);
    const bool alpha = h.masks[3] != 0;
    bool anyAlpha = false;
    const int bytesPerPixel = h.bitCount / 8;
    for (qint64 y = 0; y < h.height; ++y) {
        const uchar* s = src.row(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        for (qint64 x = 0; x < h.width; ++x, s += bytesPerPixel) {
            const quint32 v = bytesPerPixel == 2 ? u16At(s) : u32At(s);
            const int a = alpha ? scaleChannel(v, h.masks[3], shift[3], bits[3]) : 255;
            anyAlpha |= alpha && a != 0;
            out[x] = qRgba(scaleChannel(v, h.masks[0], shift[0], bits[0]),
                           scaleChannel(v, h.masks[1], shift[1], bits[1]),
                           scaleChannel(v, h.masks[2], shift[2], bits[2]), a);
        }
    }
    // Many writers fill an alpha mask's bits with zero: such a picture is opaque.
    if (alpha && !anyAlpha)
        image = image.convertToFormat(QImage::Format_RGB32);
}

BitmapReadResult readUncompressed(const QByteArray& bytes, const Header& h, qint64 offset) {
    const qint64 stride = ((h.width * h.bitCount + 31) / 32) * 4;
    const qint64 lastRow = (h.width * h.bitCount + 7) / 8;
    const qint64 need = stride * (h.height - 1) + lastRow;
    if (offset + need > bytes.size())
        return failure(
            BitmapError::TruncatedPixels,
            QCoreApplication::translate("kelvane::BitmapFile",
                                        "The bitmap's rows need %1 bytes but the file holds %2.")
                .arg(need)
                .arg(std::max<qint64>(0, bytes.size() - offset)));
    const RowSource src{reinterpret_cast<const uchar*>(bytes.constData()) + offset, stride,
                        h.height, h.topDown};
    const int w = int(h.width), hh = int(h.height);
    BitmapReadResult r;
    r.bitCount = h.bitCount;
    QImage& img = r.image;
    const quint32* m = h.masks;
    const bool is565 = m[0] == 0xF800 && m[1] == 0x07E0 && m[2] == 0x001F && m[3] == 0;
    const bool is555 =
        !h.hasMasks || (m[0] == 0x7C00 && m[1] == 0x03E0 && m[2] == 0x001F && m[3] == 0);
    const bool isRgb32 =
        !h.hasMasks || (m[0] == 0xFF0000 && m[1] == 0xFF00 && m[2] == 0xFF && m[3] == 0);
    switch (h.bitCount) {
    case 1:
        img = QImage(w, hh, QImage::Format_Mono);
        break;
    case 4:
    case 8:
        img = QImage(w, hh, QImage::Format_Indexed8);
        break;
    case 16:
        img = QImage(w, hh,
                     is565   ? QImage::Format_RGB16
                     : is555 ? QImage::Format_RGB555
                             : (m[3] ? QImage::Format_ARGB32 : QImage::Format_RGB32));
        break;
    case 24:
        img = QImage(w, hh, QImage::Format_RGB888);
        break;
    default:
        img = QImage(w, hh, isRgb32 || !m[3] ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        break;
    }
    if (img.isNull())
        return failure(
            BitmapError::BadSize,
            QCoreApplication::translate("kelvane::BitmapFile",
                                        "There is not enough memory for a %1 x %2 picture.")
                .arg(w)
                .arg(hh));
    int maxIndex = -1;
    for (int y = 0; y < hh && h.bitCount <= 8; ++y) {
        const uchar* s = src.row(y);
        uchar* out = img.scanLine(y);
        if (h.bitCount == 1) {
            std::memcpy(out, s, size_t(lastRow));
            maxIndex = std::max(maxIndex, 1);
        } else if (h.bitCount == 4) {
            for (int x = 0; x < w; ++x) {
                out[x] = (x & 1) ? (s[x / 2] & 0x0F) : (s[x / 2] >> 4);
                maxIndex = std::max<int>(maxIndex, out[x]);
            }
        } else {
            std::memcpy(out, s, size_t(w));
            maxIndex = std::max<int>(maxIndex, *std::max_element(out, out + w));
        }
    }
    if (h.bitCount <= 8) {
        completeColourTable(img, readPalette(bytes, h), maxIndex + 1);
        return r;
    }
    if ((h.bitCount == 16 && (is565 || is555))) {
        for (int y = 0; y < hh; ++y) {
            const uchar* s = src.row(y);
            auto* out = reinterpret_cast<quint16*>(img.scanLine(y));
            for (int x = 0; x < w; ++x)
                out[x] = u16At(s + 2 * x);
        }
    } else if (h.bitCount == 24) {
        for (int y = 0; y < hh; ++y) {
            const uchar* s = src.row(y);
            uchar* out = img.scanLine(y);
            for (int x = 0; x < w; ++x, s += 3, out += 3) {
                out[0] = s[2];
                out[1] = s[1];
                out[2] = s[0];
            }
        }
    } else if (h.bitCount == 32 && isRgb32) {
        for (int y = 0; y < hh; ++y) {
            const uchar* s = src.row(y);
            auto* out = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < w; ++x, s += 4)
                out[x] = qRgb(s[2], s[1], s[0]);
        }
    } else {
        readMaskedRows(src, h, img);
    }
    return r;
}

// ----------------------------------------------------------------- RLE rows

// Decodes RLE8 / RLE4 codes into an indexed picture. Every code is checked against the
// bytes left; pixels that a code puts outside the picture are dropped, as Windows clips.
BitmapReadResult readRle(const QByteArray& bytes, const Header& h, qint64 offset) {
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + offset;
    const auto* end = reinterpret_cast<const uchar*>(bytes.constData()) + bytes.size();
    const bool rle4 = h.compression == BiRle4;
    const qint64 w = h.width, hh = h.height;
    BitmapReadResult r;
    r.bitCount = h.bitCount;
    r.image = QImage(int(w), int(hh), QImage::Format_Indexed8);
    if (r.image.isNull())
        return failure(
            BitmapError::BadSize,
            QCoreApplication::translate("kelvane::BitmapFile",
                                        "There is not enough memory for a %1 x %2 picture.")
                .arg(w)
                .arg(hh));
    r.image.fill(0);     // pixels a delta skips keep colour 0
    qint64 x = 0, y = 0; // y counts rows from the bottom
    int maxIndex = 0;
    // Puts the first of n pixels that fit in the row (index(i) gives pixel i) and moves
    // past all n: pixels beyond the right edge are dropped by arithmetic, not one by one,
    // so a stream of runs outside a small picture costs no more than reading it.
    auto putRun = [&](int n, auto index) {
        const qint64 shown = std::clamp<qint64>(w - x, 0, n);
        uchar* row = shown > 0 ? r.image.scanLine(int(hh - 1 - y)) : nullptr;
        for (qint64 i = 0; i < shown; ++i) {
            const uchar v = index(int(i));
            row[x + i] = v;
            maxIndex = std::max<int>(maxIndex, v);
        }
        x = std::min(x + n, w);
    };
    const auto rleError = [](const QString& why) {
        return failure(BitmapError::BadRle, QCoreApplication::translate("kelvane::BitmapFile",
                                                                        "The compressed bitmap %1")
                                                .arg(why));
    };
    for (;;) {
        if (y >= hh)
            break; // every row is done; a missing end mark loses nothing
        if (end - p < 2)
            return rleError(QCoreApplication::translate("kelvane::BitmapFile",
                                                        "ends before its end-of-picture mark."));
        const int n = p[0], c = p[1];
        p += 2;
        if (n > 0) {
            putRun(n,
                   [&](int i) { return rle4 ? uchar((i & 1) ? (c & 0x0F) : (c >> 4)) : uchar(c); });
            continue;
        }
        if (c == 0) { // end of row
            x = 0;
            ++y;
        } else if (c == 1) { // end of picture
            break;
        } else if (c == 2) { // delta
            if (end - p < 2)
                return rleError(QCoreApplication::translate("kelvane::BitmapFile",
                                                            "ends inside a position move."));
            x = std::min(x + p[0], w);
            y = std::min(y + p[1], hh);
            p += 2;
        } else { // c pixels stored as they are, padded to a 16-bit boundary
            const qint64 dataBytes = rle4 ? (c + 1) / 2 : c;
            const qint64 padded = (dataBytes + 1) & ~qint64(1);
            if (end - p < dataBytes)
                return rleError(QCoreApplication::translate("kelvane::BitmapFile",
                                                            "ends inside a run of %1 pixels.")
                                    .arg(c));
            putRun(c, [&](int i) {
                return rle4 ? uchar((i & 1) ? (p[i / 2] & 0x0F) : (p[i / 2] >> 4)) : p[i];
            });
            p += std::min<qint64>(padded, end - p);
        }
    }
    completeColourTable(r.image, readPalette(bytes, h), maxIndex + 1);
    return r;
}

// ----------------------------------------------------------------- writing

void put16(QByteArray& out, quint32 v) {
    out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
}
void put32(QByteArray& out, quint32 v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// The sixteen colours of the Windows default palette, for 4-bit files of colour pictures.
QList<QRgb> windowsSixteenColours() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// The picture in the in-memory format whose rows the file copies.
QImage pictureForDepth(const QImage& image, int bitCount) {
    switch (bitCount) {
    case 1:
        return image.format() == QImage::Format_Mono
                   ? image
                   : image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    case 4:
        if (image.format() == QImage::Format_Indexed8 && image.colorCount() <= 16)
            return image;
        return image.convertToFormat(QImage::Format_Indexed8, windowsSixteenColours(),
                                     Qt::ThresholdDither);
    case 8:
        return image.format() == QImage::Format_Indexed8
                   ? image
                   : image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    case 16:
        return image.convertToFormat(QImage::Format_RGB16);
    case 24:
        return image.convertToFormat(QImage::Format_RGB888);
    default:
        return image.convertToFormat(QImage::Format_RGB32);
    }
}

} // namespace

BitmapReadResult readBitmapFile(const QByteArray& bytes) {
    Header h;
    BitmapReadResult r = parseHeader(bytes, h);
    if (!r.ok())
        return r;
    const qint64 declared =
        u32At(reinterpret_cast<const uchar*>(bytes.constData()) + kPixelOffsetField);
    const qint64 offset = declared == 0 ? h.headersEnd : declared;
    if (offset < h.headersEnd || offset >= bytes.size())
        return failure(
            BitmapError::BadPixelOffset,
            QCoreApplication::translate("kelvane::BitmapFile",
                                        "The bitmap's pixels are said to start at byte %1, "
                                        "outside %2 ... %3.")
                .arg(offset)
                .arg(h.headersEnd)
                .arg(bytes.size() - 1));
    if (h.compression == BiRle8 || h.compression == BiRle4)
        return readRle(bytes, h, offset);
    return readUncompressed(bytes, h, offset);
}

int defaultBitmapBitCount(QImage::Format format) {
    switch (format) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
        return 1;
    case QImage::Format_Indexed8:
        return 8;
    case QImage::Format_RGB16:
    case QImage::Format_RGB555:
        return 16;
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return 32;
    default:
        return 24;
    }
}

QByteArray writeBitmapFile(const QImage& image, int bitCount) {
    if (image.isNull())
        return {};
    if (bitCount == 0)
        bitCount = defaultBitmapBitCount(image.format());
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 &&
        bitCount != 32)
        return {};
    const QImage img = pictureForDepth(image, bitCount);
    const int w = img.width(), h = img.height();
    QList<QRgb> palette;
    if (bitCount <= 8) {
        palette = img.colorTable();
        // A picture made without a colour table shows index 0 black, 1 white.
        for (int i = int(palette.size()); i < 2; ++i)
            palette.append(i == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        palette = palette.mid(0, 1 << bitCount);
    }
    const qint64 stride = ((qint64(w) * bitCount + 31) / 32) * 4;
    const int masksSize = bitCount == 16 ? 3 * 4 : 0; // red, green and blue
    const qint64 offBits =
        kFileHeaderSize + kInfoHeaderSize + masksSize + palette.size() * kPaletteEntrySize;
    const qint64 fileSize = offBits + stride * h;

    QByteArray out;
    out.reserve(qsizetype(fileSize));
    out.append(kBitmapMagic, sizeof kBitmapMagic);
    put32(out, quint32(fileSize));
    put32(out, 0);
    put32(out, quint32(offBits));
    put32(out, kInfoHeaderSize);
    put32(out, quint32(w));
    put32(out, quint32(h)); // positive: rows bottom-up
    put16(out, 1);
    put16(out, quint32(bitCount));
    put32(out, bitCount == 16 ? BiBitFields : BiRgb);
    put32(out, quint32(stride * h));
    put32(out, quint32(std::max(0, img.dotsPerMeterX())));
    put32(out, quint32(std::max(0, img.dotsPerMeterY())));
    const bool fullPalette = palette.size() == (qsizetype(1) << std::min(bitCount, 30));
    put32(out, bitCount <= 8 && !fullPalette ? quint32(palette.size()) : 0);
    put32(out, 0);
    if (bitCount == 16) {
        put32(out, 0xF800);
        put32(out, 0x07E0);
        put32(out, 0x001F);
    }
    for (QRgb c : palette)
        put32(out, quint32(qBlue(c)) | (quint32(qGreen(c)) << 8) | (quint32(qRed(c)) << 16));

    QByteArray row(qsizetype(stride), '\0');
    for (int y = h - 1; y >= 0; --y) {
        const uchar* s = img.constScanLine(y);
        auto* r = reinterpret_cast<uchar*>(row.data());
        std::fill(r, r + stride, 0);
        switch (bitCount) {
        case 1: {
            const int full = (w + 7) / 8;
            std::memcpy(r, s, size_t(full));
            if (w % 8) // bits past the right edge are written as zero
                r[full - 1] &= uchar(0xFF << (8 - w % 8));
            break;
        }
        case 4:
            for (int x = 0; x < w; ++x)
                r[x / 2] |= uchar((s[x] & 0x0F) << ((x & 1) ? 0 : 4));
            break;
        case 8:
            std::memcpy(r, s, size_t(w));
            break;
        case 16: {
            const auto* p = reinterpret_cast<const quint16*>(s);
            for (int x = 0; x < w; ++x) {
                r[2 * x] = uchar(p[x] & 0xFF);
                r[2 * x + 1] = uchar(p[x] >> 8);
            }
            break;
        }
        case 24:
            for (int x = 0; x < w; ++x) {
                r[3 * x] = s[3 * x + 2];
                r[3 * x + 1] = s[3 * x + 1];
                r[3 * x + 2] = s[3 * x];
            }
            break;
        default: {
            const auto* p = reinterpret_cast<const QRgb*>(s);
            for (int x = 0; x < w; ++x) { // the fourth byte is reserved: zero
                r[4 * x] = uchar(qBlue(p[x]));
                r[4 * x + 1] = uchar(qGreen(p[x]));
                r[4 * x + 2] = uchar(qRed(p[x]));
            }
            break;
        }
        }
        out.append(row);
    }
    return out;
}

bool writeBitmapFile(const QImage& image, QIODevice& device, int bitCount) {
    const QByteArray bytes = writeBitmapFile(image, bitCount);
    return !bytes.isEmpty() && device.write(bytes) == bytes.size();
}

} // namespace kelvane
