/*
 * Measures how far a rendered image strays from its golden image, pixel by pixel. Both images are
 * read as RGB32. A pixel counts as differing when its largest channel gap exceeds
 * kChannelTolerance. The largest gap and the sum of all gaps are also kept. describe turns the
 * result into one line of text, and differenceImage paints a picture showing where and which way
 * the two disagree.
 */
#include "golden_image_compare.h"

#include <algorithm>
#include <cstdlib>

namespace kelvane::test {

namespace {

// Alpha is ignored. For (10,20,30) against (13,15,30) the gaps are 3, 5 and 0, giving 5.
int channelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// The same pair gives 3 + 5 + 0 = 8; these sums add up to summedDifference.
int summedChannels(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

} // namespace

QString ImageDifference::describe() const {
    // On a size mismatch the counts say nothing useful, so only the mismatch is reported.
    if (!sameSize)
        return QStringLiteral("the sizes differ");
    return QStringLiteral("%1 of %2 pixels differ (%3 %), largest channel difference %4, sum %5")
        .arg(differingPixels)
        .arg(pixels)
        .arg(differingShare() * 100.0, 0, 'f', 3)
        .arg(largestChannelDifference)
        .arg(summedDifference);
}

ImageDifference compareImages(const QImage& actual, const QImage& golden) {
    ImageDifference d;
    // Held in 64 bits so a large width times height cannot overflow int.
    d.pixels = std::int64_t(golden.width()) * golden.height();
    // A null golden counts as a mismatch even when the actual image is null too.
    d.sameSize = actual.size() == golden.size() && !golden.isNull();
    if (!d.sameSize) {
        // When the sizes differ, every golden pixel counts as differing, so differingShare reads
        // as the whole image.
        d.differingPixels = d.pixels;
        return d;
    }
    // Converting both to RGB32 lets each scan line be read as an array of QRgb whatever the source
    // format, for example a Mono picture.
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage g = golden.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < g.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rg = reinterpret_cast<const QRgb*>(g.constScanLine(y));
        for (int x = 0; x < g.width(); ++x) {
            const int c = channelDifference(ra[x], rg[x]);
            d.largestChannelDifference = std::max(d.largestChannelDifference, c);
            d.summedDifference += summedChannels(ra[x], rg[x]);
            // The comparison adds 1 only when the gap exceeds the tolerance.
            d.differingPixels += c > kChannelTolerance;
        }
    }
    return d;
}

QImage differenceImage(const QImage& actual, const QImage& golden) {
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage g = golden.convertToFormat(QImage::Format_RGB32);
    QImage out(g.size(), QImage::Format_RGB32);
    for (int y = 0; y < g.height(); ++y) {
        for (int x = 0; x < g.width(); ++x) {
            const QRgb gp = g.pixel(x, y);
            // The output takes the golden's size, so golden pixels that lie outside a smaller
            // actual image are painted pure red.
            if (!a.valid(x, y)) {
                out.setPixel(x, y, qRgb(255, 0, 0));
                continue;
            }
            const QRgb ap = a.pixel(x, y);
            if (channelDifference(ap, gp) <= kChannelTolerance) {
                // Faded to a quarter of its darkness, so that the differences stand out.
                const int grey = 255 - (255 - qGray(gp)) / 4;
                out.setPixel(x, y, qRgb(grey, grey, grey));
            } else {
                // Red marks where the actual image is darker than the golden one, blue where it is
                // lighter.
                out.setPixel(x, y, qGray(ap) < qGray(gp) ? qRgb(230, 0, 0) : qRgb(0, 0, 230));
            }
        }
    }
    return out;
}

} // namespace kelvane::test
