/*
 * Checks the frame sample strip. drawFrameSample paints an 81 by 31 canvas whose full-width rows
 * in the frame colour and white rows follow the document's two line thicknesses and the gap
 * between them, and it leaves the canvas all white when every width is zero. steppedThicknessText
 * steps a thickness text by a tenth from its absolute value, clamps at zero and throws
 * ConversionError on text that is not a number.
 */
#include "frame/frame_sample.h"
#include "platform/errors.h"
#include "test_helpers.h"

namespace kelvane {
namespace {

// Rows of the sample that carry colour c across their whole width.
QList<int> fullRows(const Canvas& s, Colour c) {
    QList<int> rows;
    for (int y = 0; y < s.height(); ++y) {
        bool full = true;
        for (int x = 0; x < s.width(); ++x)
            full = full && s.pixel(x, y) == c;
        if (full)
            rows << y;
    }
    return rows;
}

// Both ends are included, so range(25, 30) holds six rows, and a from greater than to gives an
// empty list.
QList<int> range(int from, int to) {
    QList<int> r;
    for (int i = from; i <= to; ++i)
        r << i;
    return r;
}

TEST(FrameSample, DefaultLinesShowTheirProportions) {
    SealDocument doc; // 0.4, gap 0.4, 0.2: y1 = rounded(12.4), y2 = rounded(24.8)
    Canvas s;
    drawFrameSample(doc, s);
    ASSERT_EQ(s.width(), 81);
    ASSERT_EQ(s.height(), 31);
    // With 31 rows split 0.4, 0.4, 0.2, the first black band ends at row 12 and the second starts
    // at row 25, which leaves rows 13 to 24 as the white gap.
    EXPECT_EQ(fullRows(s, kBlack), range(0, 12) + range(25, 30));
    EXPECT_EQ(fullRows(s, kWhite), range(13, 24));
}

TEST(FrameSample, UsesTheFrameColourAndStaysWhiteWithoutLines) {
    SealDocument doc;
    doc.FrameColour = rgb(0, 0, 255);
    Canvas s;
    drawFrameSample(doc, s);
    EXPECT_EQ(s.pixel(40, 0), rgb(0, 0, 255));
    // The same canvas is drawn again, so an all-white count also shows that drawFrameSample
    // repaints every pixel rather than drawing over the blue rows left from before.
    doc.FrameLine1Thickness = doc.FrameLine2Thickness = doc.FrameLineSpacing = 0;
    drawFrameSample(doc, s);
    EXPECT_EQ(test::countPixels(s, kWhite), 81 * 31);
}

TEST(FrameSample, ThicknessArrowsStepTheAbsoluteValue) {
    // The C locale fixes '.' as the decimal point, so the expected texts hold on any machine.
    test::ScopedLocale c(QLocale::c());
    // -0.3 is stepped from 0.3 and gives 0.4, and 0.05 stepped down by 0.1 stops at 0 rather than
    // going negative.
    EXPECT_EQ(steppedThicknessText(QStringLiteral("-0.3"), 1), QStringLiteral("0.4"));
    EXPECT_EQ(steppedThicknessText(QStringLiteral("0.05"), -1), QStringLiteral("0"));
    EXPECT_EQ(steppedThicknessText(QStringLiteral("0.4"), -1), QStringLiteral("0.3"));
    EXPECT_THROW(steppedThicknessText(QStringLiteral("abc"), 1), ConversionError);
}

} // namespace
} // namespace kelvane
