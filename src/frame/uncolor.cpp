#include "frame/uncolor.h"

#include <QPainter>
#include <algorithm>

namespace kelvane {

namespace {

// source as opaque 32-bit pixels. A picture with an alpha channel (PNG, GIF) is composed
// over white, so that its transparent background, whose hidden colour is often black,
// turns into paper and not into a solid block of ink.
QImage opaqueRgb32(const QImage& source) {
    if (!source.hasAlphaChannel())
        return source.convertToFormat(QImage::Format_RGB32);
    QImage flat(source.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter p(&flat);
    p.drawImage(0, 0, source);
    p.end();
    return flat;
}

// Calls ink(out, x) for every ink pixel x of source's row y, out being row y of target
// (found once a row: QImage::scanLine checks for sharing on every call).
template <typename Ink>
void forEachInkPixel(const QImage& source, int threshold, QImage& target, Ink ink) {
    const QImage src = opaqueRgb32(source);
    const int t = std::clamp(threshold, 0, 255);
    const int w = src.width(), h = src.height();
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uchar* out = target.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const QRgb v = row[x];
            if (qRed(v) <= t || qGreen(v) <= t || qBlue(v) <= t)
                ink(out, x);
        }
    }
}

} // namespace

QImage uncolor(const QImage& source, int threshold, Colour colour) {
    QImage out(source.size(), QImage::Format_RGB32);
    if (out.isNull())
        return out;
    out.fill(Qt::white);
    const QRgb inkValue = toArgb(colour);
    forEachInkPixel(source, threshold, out,
                    [&](uchar* row, int x) { reinterpret_cast<QRgb*>(row)[x] = inkValue; });
    return out;
}

QImage uncolorMask(const QImage& source, int threshold) {
    QImage out(source.size(), QImage::Format_Mono);
    if (out.isNull())
        return out;
    out.setColor(0, 0xFF000000u); // index 0 black: ink
    out.setColor(1, 0xFFFFFFFFu); // index 1 white: paper
    out.fill(1);
    // Format_Mono keeps the leftmost pixel in the highest bit of each byte; a set bit is
    // index 1 (paper), so ink clears its bit.
    forEachInkPixel(source, threshold, out,
                    [](uchar* row, int x) { row[x >> 3] &= uchar(~(0x80u >> (x & 7))); });
    return out;
}

} // namespace kelvane
