#include "export/bilevel_files.h"

#include "platform/errors.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <cmath>
#include <cstring>
#include <tiffio.h>

namespace kelvane {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kInchesPerMetre = 1000.0 / 25.4;

// The TIFF is made in memory through libtiff's client interface and committed as a
// whole, like every other format: libtiff seeks back to write its directory.
struct TiffMemory {
    std::vector<char> data;
    toff_t pos = 0;
};

tmsize_t tiffRead(thandle_t h, void* buf, tmsize_t n) {
    auto* m = static_cast<TiffMemory*>(h);
    const tmsize_t left = m->pos < m->data.size() ? tmsize_t(m->data.size() - m->pos) : 0;
    const tmsize_t k = std::min(n, left);
    std::memcpy(buf, m->data.data() + m->pos, std::size_t(k));
    m->pos += toff_t(k);
    return k;
}
tmsize_t tiffWrite(thandle_t h, void* buf, tmsize_t n) {
    auto* m = static_cast<TiffMemory*>(h);
    if (m->pos + toff_t(n) > m->data.size())
        m->data.resize(std::size_t(m->pos + toff_t(n)));
    std::memcpy(m->data.data() + m->pos, buf, std::size_t(n));
    m->pos += toff_t(n);
    return n;
}
toff_t tiffSeek(thandle_t h, toff_t off, int whence) {
    auto* m = static_cast<TiffMemory*>(h);
    if (whence == SEEK_CUR)
        off += m->pos;
    else if (whence == SEEK_END)
        off += m->data.size();
    m->pos = off;
    return off;
}
int tiffClose(thandle_t) {
    return 0;
}
toff_t tiffSize(thandle_t h) {
    return static_cast<TiffMemory*>(h)->data.size();
}
int tiffMap(thandle_t, void**, toff_t*) {
    return 0;
}
void tiffUnmap(thandle_t, void*, toff_t) {}

} // namespace

int pixelsForSize(double sizeMm, int dpi) {
    return int(std::lround(sizeMm / kMmPerInch * dpi));
}

QByteArray tiffG4Document(const InkMask& mask, int dpi) {
    TiffMemory memory;
    TIFF* tif = TIFFClientOpen("seal.tif", "w", &memory, tiffRead, tiffWrite, tiffSeek, tiffClose,
                               tiffSize, tiffMap, tiffUnmap);
    if (!tif)
        throw FileError(QCoreApplication::translate("kelvane::BilevelFiles",
                                                    "The TIFF file could not be started"));
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, std::uint32_t(mask.width));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, std::uint32_t(mask.height));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
    TIFFSetField(tif, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, std::uint32_t(mask.height));
    TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(tif, TIFFTAG_XRESOLUTION, float(dpi));
    TIFFSetField(tif, TIFFTAG_YRESOLUTION, float(dpi));
    TIFFSetField(tif, TIFFTAG_SOFTWARE, "Kelvane");
    std::vector<std::uint8_t> line(std::size_t((mask.width + 7) / 8));
    bool ok = true;
    for (int y = 0; y < mask.height && ok; ++y) {
        std::fill(line.begin(), line.end(), 0);
        const std::uint8_t* src = mask.row(y);
        for (int x = 0; x < mask.width; ++x)
            if (src[x])
                line[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
        ok = TIFFWriteScanline(tif, line.data(), std::uint32_t(y), 0) == 1;
    }
    ok = ok && TIFFWriteDirectory(tif) == 1;
    TIFFClose(tif);
    if (!ok)
        throw FileError(QCoreApplication::translate("kelvane::BilevelFiles",
                                                    "The TIFF file could not be made"));
    return QByteArray(memory.data.data(), qsizetype(memory.data.size()));
}

QByteArray bilevelPngDocument(const InkMask& mask, int dpi) {
    QImage img(mask.width, mask.height, QImage::Format_Mono);
    img.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    img.fill(0);
    for (int y = 0; y < mask.height; ++y) {
        const std::uint8_t* src = mask.row(y);
        uchar* dst = img.scanLine(y);
        for (int x = 0; x < mask.width; ++x)
            if (src[x])
                dst[x / 8] |= uchar(0x80 >> (x % 8));
    }
    const int dotsPerMetre = int(std::lround(dpi * kInchesPerMetre));
    img.setDotsPerMeterX(dotsPerMetre);
    img.setDotsPerMeterY(dotsPerMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(img))
        throw FileError(QCoreApplication::translate("kelvane::BilevelFiles",
                                                    "The PNG file could not be made: %1")
                            .arg(writer.errorString()));
    return bytes;
}

} // namespace kelvane
