#pragma once
// Comparing a rendered seal with its golden image, and a picture of where they differ.
#include <QImage>
#include <QString>
#include <cstdint>

namespace kelvane::test {

// A pixel differs when one of its red, green or blue values differs by more than this:
// rounding in a colour conversion moves a value by a step or two, never more.
constexpr int kChannelTolerance = 2;

struct ImageDifference {
    bool sameSize = false;
    std::int64_t pixels = 0;           // pixels compared (of the golden image)
    std::int64_t differingPixels = 0;  // over kChannelTolerance in some channel
    int largestChannelDifference = 0;  // 0..255, over every pixel
    std::int64_t summedDifference = 0; // |dR| + |dG| + |dB| over every pixel

    double differingShare() const { return pixels ? double(differingPixels) / pixels : 1.0; }
    // "1234 of 360000 pixels differ (0.34 %), largest channel difference 255, sum 98765"
    QString describe() const;
};

ImageDifference compareImages(const QImage& actual, const QImage& golden);

// The golden image faded to a light grey, with the differing pixels over it:
//   red  where the output has ink that the golden image lacks (output darker),
//   blue where the golden image has ink that the output lacks (output lighter).
// A glyph moved by one pixel shows as a red edge beside a blue one. Images of different
// sizes give the golden image's size with the part outside the output all red.
QImage differenceImage(const QImage& actual, const QImage& golden);

} // namespace kelvane::test
