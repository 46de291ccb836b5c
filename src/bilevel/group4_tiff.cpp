/*
 * Writes one-bit rows as a Group 4 TIFF held wholly in memory. writeGroup4Tiff opens libtiff on a
 * local TiffMemory through the client callbacks, sets the tags, and copies each row into a scratch
 * buffer for TIFFWriteScanline. It then writes the directory and closes, and only after that
 * copies the bytes out to the caller.
 */
#include "bilevel/group4_tiff.h"

#include <algorithm>
#include <cstring>
#include <tiffio.h>

namespace kelvane {

namespace {

// The TIFF is made in memory through libtiff's client interface and committed as a
// whole, like every other format: libtiff seeks back to write its directory.
struct TiffMemory {
    std::vector<char> data;
    // Next byte to read or write. A seek may set it past the end of data, and the next write then
    // zero-fills the gap.
    toff_t pos = 0;
};

tmsize_t tiffRead(thandle_t h, void* buf, tmsize_t n) {
    auto* m = static_cast<TiffMemory*>(h);
    // A read at or past the end gives 0 bytes rather than running off the buffer.
    const tmsize_t left = m->pos < m->data.size() ? tmsize_t(m->data.size() - m->pos) : 0;
    const tmsize_t k = std::min(n, left);
    std::memcpy(buf, m->data.data() + m->pos, std::size_t(k));
    m->pos += toff_t(k);
    return k;
}
tmsize_t tiffWrite(thandle_t h, void* buf, tmsize_t n) {
    auto* m = static_cast<TiffMemory*>(h);
    // Growing before the copy lets libtiff write anywhere, including back over bytes it wrote
    // earlier.
    if (m->pos + toff_t(n) > m->data.size())
        m->data.resize(std::size_t(m->pos + toff_t(n)));
    std::memcpy(m->data.data() + m->pos, buf, std::size_t(n));
    m->pos += toff_t(n);
    return n;
}
toff_t tiffSeek(thandle_t h, toff_t off, int whence) {
    auto* m = static_cast<TiffMemory*>(h);
    // SEEK_SET keeps off as given. For example, SEEK_END with off 0 puts pos at data.size().
    if (whence == SEEK_CUR)
        off += m->pos;
    else if (whence == SEEK_END)
        off += m->data.size();
    m->pos = off;
    return off;
}
// The buffer belongs to writeGroup4Tiff's local TiffMemory, so close has nothing to free.
int tiffClose(thandle_t) {
    return 0;
}
toff_t tiffSize(thandle_t h) {
    return static_cast<TiffMemory*>(h)->data.size();
}
// Returning 0 tells libtiff there is no mapping, so it reads through tiffRead instead.
int tiffMap(thandle_t, void**, toff_t*) {
    return 0;
}
void tiffUnmap(thandle_t, void*, toff_t) {}

void setGroup4Tags(TIFF* tif, const PackedRows& rows, int dpi) {
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, std::uint32_t(rows.width));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, std::uint32_t(rows.height));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4);
    // MINISWHITE makes a set bit black, matching the set bit that PackedRows treats as ink.
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
    TIFFSetField(tif, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, std::uint32_t(rows.height));
    TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(tif, TIFFTAG_XRESOLUTION, float(dpi));
    TIFFSetField(tif, TIFFTAG_YRESOLUTION, float(dpi));
    TIFFSetField(tif, TIFFTAG_SOFTWARE, "Kelvane");
}

} // namespace

TiffOutcome writeGroup4Tiff(const PackedRows& rows, int dpi, QByteArray& tiff) {
    TiffMemory memory;
    TIFF* tif = TIFFClientOpen("seal.tif", "w", &memory, tiffRead, tiffWrite, tiffSeek, tiffClose,
                               tiffSize, tiffMap, tiffUnmap);
    if (!tif)
        return TiffOutcome::NotStarted;
    setGroup4Tags(tif, rows, dpi);
    // libtiff takes each row as a writable buffer: it gets a copy, the caller's rows stay.
    std::vector<std::uint8_t> line(rows.bytesPerRow);
    bool ok = true;
    for (int y = 0; y < rows.height && ok; ++y) {
        std::copy_n(rows.row(y), rows.bytesPerRow, line.begin());
        ok = TIFFWriteScanline(tif, line.data(), std::uint32_t(y), 0) == 1;
    }
    // A failed row skips the directory, through the short-circuit.
    ok = ok && TIFFWriteDirectory(tif) == 1;
    // The copy below is taken only after TIFFClose, so anything written while closing is in it.
    TIFFClose(tif);
    // On failure, tiff is left as the caller had it.
    if (!ok)
        return TiffOutcome::NotWritten;
    tiff = QByteArray(memory.data.data(), qsizetype(memory.data.size()));
    return TiffOutcome::Written;
}

} // namespace kelvane
