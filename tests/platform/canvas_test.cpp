#include "platform/canvas.h"
#include "test_helpers.h"

#include <QPainter>
#include <cmath>

namespace kelvane {
namespace {

TEST(Canvas, HighColourStoresFiveSixFive) {
    Canvas c(4, 4);
    c.fill(kNearWhite);
    EXPECT_EQ(c.pixel(0, 0), kWhite); // RGB(253,253,253) reads back as white
    c.setPixel(1, 1, rgb(1, 2, 3));
    EXPECT_EQ(c.pixel(1, 1), kBlack);
    c.setPixel(2, 2, rgb(200, 100, 50));
    EXPECT_EQ(c.pixel(2, 2), quantise565(rgb(200, 100, 50)));
    EXPECT_EQ(c.pixel(9, 9), kInvalidColour);

    Canvas full(4, 4, false);
    full.fill(kNearWhite);
    EXPECT_EQ(full.pixel(0, 0), kNearWhite);
}

TEST(Canvas, TextPaintedWithQPainterTakesFiveSixFiveColours) {
    Canvas c(64, 32);
    {
        QPainter p(&c.image());
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setPen(toQColor(rgb(253, 1, 130)));
        QFont f(QStringLiteral("DejaVu Sans"), 14);
        f.setStyleStrategy(QFont::NoAntialias);
        p.setFont(f);
        p.drawText(2, 24, QStringLiteral("Ab"));
    }
    const int n = test::countPixels(c, quantise565(rgb(253, 1, 130)));
    EXPECT_GT(n, 10);
    EXPECT_EQ(n + test::countPixels(c, kWhite), 64 * 32); // no other colour
}

TEST(Canvas, LineLeavesOutItsEndPoint) {
    Canvas c(10, 10);
    c.line({1, 1}, {5, 1}, kBlack);
    EXPECT_EQ(test::countPixels(c, kBlack), 4);
    EXPECT_EQ(c.pixel(5, 1), kWhite);
    c.line({3, 3}, {3, 3}, kBlack); // zero length draws nothing
    EXPECT_EQ(c.pixel(3, 3), kWhite);
}

TEST(Canvas, EllipseFillsItsBoxWithoutRightAndBottomEdges) {
    Canvas c(150, 150);
    c.ellipse(4, 4, 146, 146, kBlack, kBlack);
    // radius 71 around (75, 75): columns 4..145 on the middle row
    EXPECT_EQ(c.pixel(4, 75), kBlack);
    EXPECT_EQ(c.pixel(145, 75), kBlack);
    EXPECT_EQ(c.pixel(3, 75), kWhite);
    EXPECT_EQ(c.pixel(146, 75), kWhite);
    EXPECT_EQ(c.pixel(75, 4), kBlack);
    EXPECT_EQ(c.pixel(75, 146), kWhite);
    const int area = test::countPixels(c, kBlack);
    EXPECT_NEAR(area, 3.14159 * 71 * 71, 300);
}

TEST(Canvas, EllipseOutlineInPenColour) {
    Canvas c(20, 20);
    c.ellipse(0, 0, 20, 20, rgb(255, 0, 0), kBlack);
    EXPECT_EQ(c.pixel(0, 10), rgb(255, 0, 0));
    EXPECT_EQ(c.pixel(10, 10), kBlack);
}

// filledEllipses paints each pixel once, but must end as ellipse() called for each in
// turn would: nested rings, rings that cross, boxes turned round, odd and even sizes,
// ellipses past the canvas's edges, a white one between two red ones.
TEST(Canvas, FilledEllipsesGiveThePixelsOfEllipsesInTurn) {
    using E = Canvas::EllipseFill;
    const Colour red = rgb(255, 0, 0), blue = rgb(0, 0, 255);
    const std::vector<std::vector<E>> cases{
        {{2, 2, 60, 60, kBlack},
         {6, 6, 56, 56, kWhite},
         {9, 9, 53, 53, red},
         {14, 14, 48, 48, kWhite}},
        {{2, 10, 61, 50, kBlack}, {7, 15, 56, 45, kWhite}},    // oval, odd width
        {{10, 2, 50, 60, red}, {2, 10, 60, 50, blue}},         // crossing
        {{40, 40, 0, 0, kBlack}, {30, 30, 8, 8, kWhite}},      // turned round
        {{-20, -5, 90, 70, kBlack}, {-10, 5, 80, 60, kWhite}}, // past the edges
        {{20, 20, 40, 40, kBlack}, {10, 10, 50, 50, red}, {25, 25, 35, 35, kWhite}}, // growing
        {{20, 20, 44, 44, red}, {8, 8, 56, 56, kWhite}, {30, 4, 40, 60, red}}, // white over red
    };
    // On a blank canvas the pixels already of an ellipse's colour are left out: the
    // result must not show it, on paper of that colour or of another, nor on a 32-bit
    // canvas, where near-white paper is not white.
    const Colour paper[] = {rgb(0, 255, 0), kWhite, red, kNearWhite};
    for (std::size_t n = 0; n < cases.size(); ++n)
        for (const Colour background : paper)
            for (const bool highColour : {true, false}) {
                SCOPED_TRACE(testing::Message() << "case " << n << " on " << std::hex << background
                                                << (highColour ? " 5-6-5" : ""));
                Canvas inTurn(64, 64, highColour), atOnce(64, 64, highColour),
                    onBlank(64, 64, highColour);
                for (Canvas* c : {&inTurn, &atOnce, &onBlank})
                    c->fill(background);
                for (const E& e : cases[n])
                    inTurn.ellipse(e.left, e.top, e.right, e.bottom, e.colour, e.colour);
                atOnce.filledEllipses(cases[n]);
                onBlank.filledEllipses(cases[n], background);
                EXPECT_EQ(inTurn.image(), atOnce.image());
                EXPECT_EQ(inTurn.image(), onBlank.image());
            }
}

// A pixel is the ellipse's when its centre lies inside or on it: with the box doubled
// twice, (dx / a)^2 + (dy / b)^2 <= 1 holds in whole numbers. Every box size from 1 to 40
// at even and odd places, also past the canvas's left and top edges, where the
// spans' ends are found on either side of zero; centres exactly on the ellipse included.
TEST(Canvas, EllipsePixelsAreThoseWhoseCentresLieInside) {
    constexpr int kSide = 48;
    for (int w = 1; w <= 40; ++w)
        for (int h : {w, w / 2 + 1, w + 3})
            for (int at : {-7, 0, 3}) {
                Canvas c(kSide, kSide);
                c.ellipse(at, at + 1, at + w, at + 1 + h, kBlack, kBlack, 0);
                const long long a = 2LL * w, b = 2LL * h;
                for (int y = 0; y < kSide; ++y)
                    for (int x = 0; x < kSide; ++x) {
                        const long long dx = 4LL * x + 2 - 2LL * (2 * at + w);
                        const long long dy = 4LL * y + 2 - 2LL * (2 * (at + 1) + h);
                        const bool inside = dx * dx * b * b + dy * dy * a * a <= a * a * b * b;
                        ASSERT_EQ(c.pixel(x, y) == kBlack, inside)
                            << w << " x " << h << " at " << at << ": " << x << ", " << y;
                    }
            }
}

TEST(Canvas, PolygonFillsPixelCentresInside) {
    Canvas c(10, 10);
    const std::vector<QPoint> square{{2, 2}, {6, 2}, {6, 6}, {2, 6}};
    c.polygon(square, kBlack, kBlack, 0);
    EXPECT_EQ(test::countPixels(c, kBlack), 16); // 4 x 4 without outline
    c.whiteness();
    c.polygon(square, kBlack, kBlack, 1);
    EXPECT_EQ(test::countPixels(c, kBlack), 25); // outline closes right and bottom
}

TEST(Canvas, PolygonOutlineKeepsEveryCornerOfTinyCells) {
    // Picture bands draw cells of a pixel or two, some with repeated corners.
    Canvas c(10, 10);
    const QPoint cell[4] = {{3, 3}, {4, 3}, {4, 3}, {3, 4}};
    c.polygon(cell, 4, kBlack, kBlack);
    EXPECT_EQ(c.pixel(3, 3), kBlack);
    EXPECT_EQ(c.pixel(4, 3), kBlack);
    EXPECT_EQ(c.pixel(3, 4), kBlack);
    EXPECT_EQ(test::countPixels(c, kBlack), 3);
    c.whiteness();
    const QPoint dot[4] = {{7, 7}, {7, 7}, {7, 7}, {7, 7}};
    c.polygon(dot, 4, kBlack, kBlack);
    EXPECT_EQ(test::countPixels(c, kBlack), 1);
    // more corners than the fixed crossing buffer holds
    std::vector<QPoint> round;
    for (int i = 0; i < 40; ++i)
        round.push_back(QPoint(5 + int(std::lround(4 * std::cos(i * M_PI / 20))),
                               5 + int(std::lround(4 * std::sin(i * M_PI / 20)))));
    c.whiteness();
    c.polygon(round, kBlack, kBlack, 0);
    EXPECT_NEAR(test::countPixels(c, kBlack), 50, 8); // about pi * 4 * 4
}

TEST(Canvas, CopyRectRasterOps) {
    Canvas dst(4, 1, false), src(4, 1, false);
    dst.fill(rgb(0xF0, 0x0F, 0xFF));
    src.fill(rgb(0x3C, 0x3C, 0x00));
    Canvas a(4, 1, false);
    a.copyRect(a.rect(), dst, dst.rect());
    a.copyRect(a.rect(), src, src.rect(), RasterOp::And);
    EXPECT_EQ(a.pixel(0, 0), rgb(0x30, 0x0C, 0x00));
    a.copyRect(a.rect(), dst, dst.rect(), RasterOp::Or);
    EXPECT_EQ(a.pixel(0, 0), rgb(0xF0, 0x0F, 0xFF));
}

// On the 5-6-5 canvas the raster operations give the 5-6-5 colour of what they give in
// full colour, whatever the source's form.
TEST(Canvas, CopyRectRasterOpsOnFiveSixFive) {
    const Colour under = rgb(0xF7, 0x0F, 0xFD), over = rgb(0x3C, 0xBE, 0x2A);
    QImage picture(4, 1, QImage::Format_RGB32);
    picture.fill(toArgb(over));
    for (const RasterOp op : {RasterOp::Copy, RasterOp::And, RasterOp::Or}) {
        Canvas full(4, 1, false), narrow(4, 1), fromPicture(4, 1);
        const Canvas source = [&] {
            Canvas c(4, 1);
            c.fill(over);
            return c;
        }();
        full.fill(quantise565(under));
        narrow.fill(under);
        fromPicture.fill(under);
        Canvas quantisedOver(4, 1, false);
        quantisedOver.fill(quantise565(over));
        full.copyRect(full.rect(), quantisedOver, quantisedOver.rect(), op);
        narrow.copyRect(narrow.rect(), source, source.rect(), op);
        fromPicture.copyRect(fromPicture.rect(), picture, picture.rect(), op);
        EXPECT_EQ(narrow.pixel(1, 0), quantise565(full.pixel(1, 0))) << int(op);
        EXPECT_EQ(fromPicture.pixel(1, 0), narrow.pixel(1, 0)) << int(op);
    }
}

// A picture taken in keeps each colour as its stored form, never a dithered pattern, and
// a canvas turned from full colour to 5-6-5 and back holds the cut colours.
TEST(Canvas, PicturesTakenInAndFormChangesKeepFlatColours) {
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(toArgb(rgb(200, 100, 50)));
    Canvas c(1, 1);
    c.setImage(picture);
    ASSERT_EQ(c.width(), 16);
    EXPECT_EQ(c.image().format(), QImage::Format_RGB16);
    EXPECT_EQ(test::countPixels(c, quantise565(rgb(200, 100, 50))), 16 * 16);

    Canvas full(16, 16, false);
    full.fill(rgb(201, 99, 51));
    full.setHighColour(true);
    EXPECT_EQ(test::countPixels(full, quantise565(rgb(201, 99, 51))), 16 * 16);
    full.setHighColour(false);
    EXPECT_EQ(full.image().format(), QImage::Format_RGB32);
    EXPECT_EQ(test::countPixels(full, quantise565(rgb(201, 99, 51))), 16 * 16);
}

TEST(Canvas, StretchedCopyRepeatsAndDropsPixels) {
    Canvas src(2, 1, false);
    src.setPixel(0, 0, kBlack);
    Canvas wide(6, 1, false);
    wide.copyRect(wide.rect(), src, src.rect());
    EXPECT_EQ(test::countPixels(wide, kBlack), 3);
    Canvas narrow(1, 1, false);
    narrow.copyRect(narrow.rect(), wide, wide.rect());
    EXPECT_EQ(narrow.pixel(0, 0), kBlack);
}

TEST(Canvas, FloodFillStaysInsideFourConnectedArea) {
    Canvas c(9, 9);
    c.fillRect(QRect(0, 4, 9, 1), kBlack); // a wall across the middle
    c.setPixel(4, 4, kWhite);              // a gap in the wall
    c.fillRect(QRect(4, 4, 1, 1), kBlack);
    c.setPixel(3, 4, kWhite);
    c.setPixel(4, 3, kBlack);
    c.setPixel(2, 3, kBlack);
    // only a diagonal link between the halves is left: 4-connected fill stops there
    c.whiteness();
    c.fillRect(QRect(0, 4, 9, 1), kBlack);
    c.setPixel(4, 4, kWhite);
    c.setPixel(4, 5, kBlack);
    c.setPixel(3, 5, kWhite);
    c.floodFill(0, 0, rgb(255, 0, 0));
    EXPECT_EQ(c.pixel(8, 3), rgb(255, 0, 0));
    EXPECT_EQ(c.pixel(4, 4), rgb(255, 0, 0));
    EXPECT_EQ(c.pixel(0, 8), kWhite);
    EXPECT_EQ(c.pixel(3, 5), kWhite);
}

TEST(Canvas, FloodFillOfWholeBackground) {
    Canvas c(300, 300);
    c.ellipse(100, 100, 200, 200, kBlack, kBlack);
    c.floodFill(0, 0, kBlack);
    EXPECT_EQ(test::countPixels(c, kBlack), 300 * 300);
}

} // namespace
} // namespace kelvane
