#pragma once
// Windows bitmap files (.bmp), the form in which a design file stores its pictures.
//
//   offset 0   BITMAPFILEHEADER  14 bytes  "BM", file size, 0, 0, offset of the pixels
//   offset 14  info header       12 (OS/2 core), 40, 52, 56, 108 (V4) or 124 (V5) bytes
//              [3 or 4 bit-field masks after a 40-byte header with BI_BITFIELDS]
//              palette           1, 4 and 8 bits: one BGRx quad (core: BGR triple) a colour
//   offset N   rows              bottom-up unless the height is negative, each padded
//                                to a multiple of 4 bytes (or RLE4 / RLE8 codes)
//
// The writer produces what the Windows bitmap class saves; the reader takes every
// uncompressed and RLE bitmap and refuses a damaged one with a reason, never reading
// past the bytes it was given.
#include <QByteArray>
#include <QImage>
#include <QString>

class QIODevice;

namespace kelvane {

// Limits of a picture the reader accepts: wider, higher or bigger pictures are refused
// before any memory is taken for them (a header can claim anything).
constexpr int kMaxBitmapSide = 30000;
constexpr qint64 kMaxBitmapPixels = 64LL * 1024 * 1024;

enum class BitmapError {
    None,
    TooShort,        // fewer bytes than the headers need
    NotABitmap,      // no "BM" signature
    BadHeader,       // unknown header size, planes, bit count or compression
    BadSize,         // zero, negative or larger than the limits above
    BadPalette,      // palette larger than the bit count allows, or cut short
    BadBitFields,    // masks missing, empty, overlapping or not contiguous
    BadPixelOffset,  // pixel data said to start inside the headers or past the end
    TruncatedPixels, // fewer pixel bytes than the rows need
    BadRle,          // RLE codes that end early or run out of the picture
};

struct BitmapReadResult {
    QImage image;     // Format_Mono (1 bit, palette kept), Indexed8 (4, 8 bits, RLE),
                      // RGB16 (5-6-5), RGB555, RGB888 (24 bits) or RGB32 / ARGB32
    int bitCount = 0; // bits per pixel of the file
    BitmapError error = BitmapError::None;
    QString message; // why the file was refused; empty when it was read

    bool ok() const { return error == BitmapError::None; }
};

BitmapReadResult readBitmapFile(const QByteArray& bytes);

// Bits per pixel the writer uses for an image of that format when none is asked for:
// 1 for Mono and MonoLSB, 8 for indexed images, 16 for RGB16 and RGB555, 32 for
// ARGB32 and 24 for everything else (RGB32 included).
int defaultBitmapBitCount(QImage::Format format);

// The file image of the picture at 1, 4, 8, 16 (5-6-5, BI_BITFIELDS), 24 or 32 bits;
// bitCount 0 picks defaultBitmapBitCount. Pictures with fewer colours than the bit
// count needs keep their colour table (1, 4 and 8 bits); colour pictures written at
// those depths are reduced with Qt's conversion. Returns an empty array for a null
// image or a bit count not in that list.
QByteArray writeBitmapFile(const QImage& image, int bitCount = 0);
bool writeBitmapFile(const QImage& image, QIODevice& device, int bitCount = 0);

} // namespace kelvane
