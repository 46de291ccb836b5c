#include "centre/emblem.h"

#include "centre/emblem_runs.h"
#include "document/parameter_file.h"
#include "frame/uncolor.h"
#include "platform/bitmap_file.h"
#include "platform/canvas.h"
#include "platform/rounding.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace kelvane {

namespace {

// The largest "rusgerb.bmp" read: the largest picture a design file can hold.
constexpr qint64 kMaxEmblemFileBytes = kMaxBlobLength;

// A ring between the circles of radius outer and inner around the canvas centre.
void ring(Canvas& c, int outer, int inner) {
    const int m = c.width() / 2;
    c.ellipse(m - outer, m - outer, m + outer, m + outer, kBlack, kBlack, 0);
    c.ellipse(m - inner, m - inner, m + inner, m + inner, kWhite, kWhite, 0);
}

// The star's ten corners, alternately on the outer and the inner radius, starting with
// the point straight up (y grows downwards).
std::vector<QPoint> starCorners(double centre, double outer, double inner) {
    std::vector<QPoint> corners;
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 ? inner : outer;
        const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
        corners.emplace_back(roundi(centre + r * std::cos(a)), roundi(centre + r * std::sin(a)));
    }
    return corners;
}

// Clears the bits of pixels [from, to) of a Format_Mono row: ink. Whole bytes at once.
void inkSpan(uchar* row, int from, int to) {
    int x = from;
    for (; x < to && (x & 7) != 0; ++x)
        row[x >> 3] &= uchar(~(0x80u >> (x & 7)));
    if (const int bytes = (to - x) / 8; bytes > 0) {
        std::memset(row + (x >> 3), 0, std::size_t(bytes));
        x += bytes * 8;
    }
    for (; x < to; ++x)
        row[x >> 3] &= uchar(~(0x80u >> (x & 7)));
}

} // namespace

QImage drawnBuiltInEmblem() {
    Canvas c(kEmblemSide, kEmblemSide, false);
    c.fill(kWhite);
    const int half = kEmblemSide / 2;
    ring(c, half - 2, half - 14);  // broad outer ring
    ring(c, half - 20, half - 24); // thin inner ring
    // Inner radius of a regular star: outer x sin 18 deg / sin 126 deg (~0.382).
    const double outer = half - 34;
    const double inner = outer * std::sin(std::numbers::pi / 10) / std::sin(0.7 * std::numbers::pi);
    c.polygon(starCorners(half, outer, inner), kBlack, kBlack, 0);
    return uncolorMask(c.image(), 128);
}

QImage storedBuiltInEmblem() {
    QImage out(kEmblemSide, kEmblemSide, QImage::Format_Mono);
    out.setColor(0, 0xFF000000u);
    out.setColor(1, 0xFFFFFFFFu);
    out.fill(1);
    std::size_t at = 0;
    for (int y = 0; y < kEmblemSide; ++y) {
        if (at >= kBuiltInEmblemRunsSize)
            return {};
        const int spans = kBuiltInEmblemRuns[at++];
        if (at + 2 * std::size_t(spans) > kBuiltInEmblemRunsSize)
            return {};
        uchar* row = out.scanLine(y);
        for (int i = 0; i < spans; ++i, at += 2) {
            const int from = kBuiltInEmblemRuns[at], to = kBuiltInEmblemRuns[at + 1];
            if (from > to || to > kEmblemSide)
                return {};
            inkSpan(row, from, to);
        }
    }
    return at == kBuiltInEmblemRunsSize ? out : QImage();
}

QImage builtInEmblem() {
    // Made once: it never changes, and every new design (every row of a batch) starts
    // from it. Copies share the pixels until one is changed.
    static const QImage emblem = [] {
        QImage stored = storedBuiltInEmblem();
        return stored.isNull() ? drawnBuiltInEmblem() : stored;
    }();
    return emblem;
}

QImage centrePictureSample() {
    // Optional file: a missing, unreadable or broken "rusgerb.bmp" silently leaves the
    // built-in emblem in place.
    // It goes through the bounded bitmap reader only, and a file larger than a design may
    // store a picture in is not read at all: whatever lies in the current folder, the
    // sample costs no more memory than a picture of a design file.
    QFile file(QDir::current().filePath(QStringLiteral("rusgerb.bmp")));
    if (file.size() > kMaxEmblemFileBytes || !file.open(QIODevice::ReadOnly))
        return builtInEmblem();
    const BitmapReadResult bmp = readBitmapFile(file.readAll());
    if (!bmp.ok())
        return builtInEmblem();
    // Brightness 127 at start-up: threshold 255 - 127 = 128, black ink.
    return uncolorMask(bmp.image, 255 - 127);
}

} // namespace kelvane
