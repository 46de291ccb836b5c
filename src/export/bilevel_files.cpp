/*
 * Turns an ink mask (one byte per pixel, nonzero meaning ink) into one-bit documents: a CCITT
 * Group 4 TIFF built by group4Tiff from packed rows, or a PNG written through Qt's image writer.
 * Both store ink as set bits, leftmost pixel in the high bit, and carry the resolution so the seal
 * prints at its size. Failures throw FileError with a translated message.
 */
#include "export/bilevel_files.h"

#include "bilevel/bilevel_calls.h"
#include "platform/errors.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <cmath>

namespace kelvane {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kInchesPerMetre = 1000.0 / 25.4;

// The mask as one-bit rows, ink set.
PackedRows packedRows(const InkMask& mask) {
    PackedRows rows(mask.width, mask.height);
    for (int y = 0; y < mask.height; ++y) {
        const std::uint8_t* src = mask.row(y);
        std::uint8_t* dst = rows.row(y);
        // Pixel x lands in byte x / 8 at mask 0x80 >> (x % 8): x = 10 sets 0x20 in byte 1.
        for (int x = 0; x < mask.width; ++x)
            if (src[x])
                dst[x / 8] |= std::uint8_t(0x80 >> (x % 8));
    }
    return rows;
}

} // namespace

int pixelsForSize(double sizeMm, int dpi) {
    // Millimetres to inches to pixels, rounded to nearest: 40 / 25.4 * 1200 = 1889.76 gives 1890.
    return int(std::lround(sizeMm / kMmPerInch * dpi));
}

QByteArray tiffG4Document(const InkMask& mask, int dpi) {
    QByteArray tiff;
    // Only Written hands the bytes back; each failure outcome throws its own message.
    switch (group4Tiff(packedRows(mask), dpi, tiff)) {
    case TiffOutcome::Written:
        break;
    case TiffOutcome::NotStarted:
        throw FileError(QCoreApplication::translate("kelvane::BilevelFiles",
                                                    "The TIFF file could not be started"));
    case TiffOutcome::NotWritten:
        throw FileError(QCoreApplication::translate("kelvane::BilevelFiles",
                                                    "The TIFF file could not be made"));
    }
    return tiff;
}

QByteArray bilevelPngDocument(const InkMask& mask, int dpi) {
    QImage img(mask.width, mask.height, QImage::Format_Mono);
    // Index 0 is white and index 1 black, so a set bit is ink; fill(0) makes every pixel paper
    // first, since the loop below only sets bits.
    img.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    img.fill(0);
    for (int y = 0; y < mask.height; ++y) {
        const std::uint8_t* src = mask.row(y);
        uchar* dst = img.scanLine(y);
        for (int x = 0; x < mask.width; ++x)
            if (src[x])
                dst[x / 8] |= uchar(0x80 >> (x % 8));
    }
    // PNG stores resolution per metre: 1200 dpi * 39.37 gives 47244.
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
