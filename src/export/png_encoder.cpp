/*
 * Assembles a palette PNG from rows whose data already holds each row's filter byte and indices.
 * encodePalettePng compresses that data once with libdeflate. It then writes the signature and the
 * chunks through ChunkWriter in the order PNG requires: header, palette, optional transparency and
 * resolution, image data, end. ChunkWriter appends each chunk's length, type, body and CRC to the
 * one shared output buffer.
 */
#include "export/png_encoder.h"

#include <QtEndian>
#include <libdeflate.h>
#include <memory>

namespace kelvane {

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr int kSignatureBytes = 8;
constexpr quint8 kPaletteColourType = 3;
constexpr quint8 kUnitMetre = 1;
// libdeflate's levels: 1 is its fastest; 6, its default, compresses about as well as
// zlib's best on a seal's runs, still several times faster than zlib's default.
constexpr int kFastestLevel = 1;
constexpr int kDefaultLevel = 6;

class ChunkWriter {
public:
    explicit ChunkWriter(QByteArray& out) : out_(out) {}

    // The CRC covers the type and the body but not the length, so start is taken after the length
    // is written.
    void chunk(const char type[4], const QByteArray& body) {
        appendBigEndian(quint32(body.size()));
        const qsizetype start = out_.size();
        out_.append(type, 4);
        out_.append(body);
        const auto* crcFrom = reinterpret_cast<const uchar*>(out_.constData()) + start;
        appendBigEndian(quint32(libdeflate_crc32(0, crcFrom, std::size_t(out_.size() - start))));
    }

private:
    void appendBigEndian(quint32 v) {
        char b[4];
        qToBigEndian(v, b);
        out_.append(b, 4);
    }
    QByteArray& out_;
};

QByteArray bigEndian(std::initializer_list<quint32> values) {
    QByteArray b;
    for (quint32 v : values) {
        char c[4];
        qToBigEndian(v, c);
        b.append(c, 4);
    }
    return b;
}

QByteArray header(const PaletteRows& rows) {
    QByteArray h = bigEndian({quint32(rows.width), quint32(rows.height)});
    h.append(char(rows.depth));
    h.append(char(kPaletteColourType));
    h.append(3, '\0'); // deflate, adaptive filtering (each row says "None"), no interlace
    return h;
}

bool isWhite(QRgb c) {
    // Only the colour bits are compared, so the alpha byte is ignored.
    return (c & 0xFFFFFFu) == 0xFFFFFFu;
}

QByteArray palette(const PaletteRows& rows) {
    QByteArray p;
    p.reserve(rows.table.size() * 3);
    for (QRgb c : rows.table) {
        p.append(char(qRed(c)));
        p.append(char(qGreen(c)));
        p.append(char(qBlue(c)));
    }
    return p;
}

// The alpha of the palette's entries up to the last transparent one (the rest opaque).
QByteArray transparency(const PaletteRows& rows) {
    QByteArray alpha;
    // Each white entry rebuilds the array, so its length is one past the last white index; PNG
    // treats the entries beyond it as opaque.
    for (qsizetype i = 0; i < rows.table.size(); ++i)
        if (isWhite(rows.table[i])) {
            alpha = QByteArray(i + 1, char(0xFF));
            alpha[i] = 0;
        }
    return alpha;
}

struct CompressorDeleter {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

QByteArray compressed(const QByteArray& data, int level) {
    const std::unique_ptr<libdeflate_compressor, CompressorDeleter> c(
        libdeflate_alloc_compressor(level));
    // A failed allocation of the compressor is reported as bad_alloc.
    if (!c)
        throw std::bad_alloc();
    // The buffer is sized to libdeflate's worst case for this input, so the zlib stream always
    // fits.
    QByteArray out(qsizetype(libdeflate_zlib_compress_bound(c.get(), std::size_t(data.size()))),
                   Qt::Uninitialized);
    const std::size_t n = libdeflate_zlib_compress(
        c.get(), data.constData(), std::size_t(data.size()), out.data(), std::size_t(out.size()));
    out.truncate(qsizetype(n)); // the bound always suffices
    return out;
}

} // namespace

QByteArray encodePalettePng(const PaletteRows& rows, const PngSettings& settings) {
    // rows.data is compressed as it stands, because the filter bytes are already in it.
    const QByteArray idat = compressed(rows.data, settings.fastest ? kFastestLevel : kDefaultLevel);
    QByteArray out;
    // Room for the compressed data, three palette bytes and one alpha byte per entry, and the
    // small fixed chunks.
    out.reserve(idat.size() + rows.table.size() * 4 + 128);
    out.append(kSignature, kSignatureBytes);
    ChunkWriter w(out);
    w.chunk("IHDR", header(rows));
    w.chunk("PLTE", palette(rows));
    if (settings.transparentPaper) {
        const QByteArray alpha = transparency(rows);
        if (!alpha.isEmpty())
            w.chunk("tRNS", alpha);
    }
    // The same value is written for both axes, so the pixels are square.
    if (settings.dotsPerMetre > 0) {
        QByteArray phys =
            bigEndian({quint32(settings.dotsPerMetre), quint32(settings.dotsPerMetre)});
        phys.append(char(kUnitMetre));
        w.chunk("pHYs", phys);
    }
    w.chunk("IDAT", idat);
    w.chunk("IEND", QByteArray());
    return out;
}

} // namespace kelvane
