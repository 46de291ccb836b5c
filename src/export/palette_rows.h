#pragma once
// The created raster as palette indices, read straight from its rows: a seal has a few
// colours, so its picture file needs one bit (two colours) or one byte per pixel, never a
// 32-bit copy of the whole raster.
#include "platform/canvas.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <optional>

namespace kelvane {

constexpr int kPaletteLimit = 256;

struct PaletteRows {
    QList<QRgb> table; // opaque colours in the order the rows meet them
    int width = 0, height = 0;
    int depth = 1;          // bits per pixel: 1 for one or two colours, else 8
    qsizetype rowBytes = 0; // bytes of one row's indices, the first pixel in the high bits
    // height rows of 1 + rowBytes bytes: a zero byte (the PNG row filter "None") and then
    // the row's indices, so that the whole is a PNG image's data as it is compressed.
    QByteArray data;

    const uchar* row(int y) const {
        return reinterpret_cast<const uchar*>(data.constData()) + y * (rowBytes + 1) + 1;
    }
};

// The raster's palette rows, or nothing when it has more than kPaletteLimit colours.
std::optional<PaletteRows> paletteRows(const Canvas& raster);

// The rows as a QImage with that palette (Format_Mono or Format_Indexed8), for the image
// writers of other formats.
QImage paletteRowsImage(const PaletteRows& rows);

} // namespace kelvane
