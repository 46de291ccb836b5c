/*
 * Checks how traced artwork becomes a production page. offsetPolygon grows or shrinks an outline,
 * and layOutPage fits the traced fixture to a seal outline with margins, mirroring, a cut line and
 * printer marks. The writers that artFormatOf picks then save it as SVG, PDF, EPS or DXF, naming
 * each ink and the cut line. The ArtPage fixture traces the 700-pixel raster at 20 mm, 35 pixels
 * per mm, and gives each test its own temporary folder. Saved files are drawn back to pixels to
 * see that the red ink keeps its colour, and negativeInside swaps ink and paper within an outline.
 */
#include "art_fixture.h"
#include "drawn_back.h"
#include "export/art_page.h"
#include "export/ink_negative.h"
#include "export/ink_tracing.h"
#include "export/production_files.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace kelvane {
namespace {

using test::kArtSize;
using test::kArtSizeMm;

// A 16 x 10 mm rectangle on the fixture's 20 mm square, clockwise on the screen.
const std::vector<ArtPoint> kRectangle{{2, 5}, {18, 5}, {18, 15}, {2, 15}};

// If the open fails, the test is marked failed and readAll returns an empty array.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The rectangle runs from 2 to 18 and 5 to 15, so an offset of 1 must give 1 to 19 and 4 to 16,
// and -1 must shrink the width from 16 to 14, whichever way the points run.
TEST(OffsetPolygon, MovesEachSideOutwardWhicheverWayThePointsRun) {
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        std::vector<ArtPoint> p = kRectangle;
        if (reversed)
            std::reverse(p.begin(), p.end());
        const ArtBox out = boxOfPoints(offsetPolygon(p, 1.0));
        EXPECT_NEAR(out.left, 1, 1e-9);
        EXPECT_NEAR(out.top, 4, 1e-9);
        EXPECT_NEAR(out.right, 19, 1e-9);
        EXPECT_NEAR(out.bottom, 16, 1e-9);
        EXPECT_EQ(offsetPolygon(p, 1.0).size(), 4u); // right angles are mitred, not bevelled
        const ArtBox in = boxOfPoints(offsetPolygon(p, -1.0));
        EXPECT_NEAR(in.width(), 14, 1e-9);
    }
    // A needle of a corner is bevelled: nothing runs further than the mitre limit.
    const std::vector<ArtPoint> needle{{0, 0}, {10, 0.2}, {0, 0.4}};
    // The tip lies at x = 10, and with an offset of 1 the bevel must keep the outline within 4 mm
    // of it.
    EXPECT_LT(boxOfPoints(offsetPolygon(needle, 1.0)).right, 10 + 4.01);
}

class ArtPage : public ::testing::Test {
protected:
    // The 700-pixel raster traced at 20 mm makes 35 pixels per mm.
    VectorArt traced() const {
        return traceSeal(test::artFixture().image(), TraceRequest{kArtSizeMm});
    }
    QTemporaryDir dir;
};

TEST_F(ArtPage, FitsThePageToTheSealBoxAndMirrorsAboutItsMiddle) {
    VectorArt art = traced();
    const ArtBox before = boxOfCurves(art.inks[0].curves);
    PageLayout layout;
    layout.marginMm = 2;
    // The page is the 16 × 10 mm rectangle plus a 2 mm margin on every side, 20 × 14.
    // Horizontally, the 2 mm left edge and the 2 mm margin cancel; vertically, the top moves from
    // 5 to 2, a shift of 3.
    layOutPage(art, kRectangle, boxOfPoints(kRectangle), layout);
    EXPECT_DOUBLE_EQ(art.widthMm, 20);
    EXPECT_DOUBLE_EQ(art.heightMm, 14);
    const ArtBox after = boxOfCurves(art.inks[0].curves);
    EXPECT_NEAR(after.left, before.left, 1e-9); // 2 mm margin - 2 mm left edge
    EXPECT_NEAR(after.top, before.top - 3, 1e-9);

    VectorArt mirrored = traced();
    layout.mirror = true;
    layOutPage(mirrored, kRectangle, boxOfPoints(kRectangle), layout);
    const ArtBox flipped = boxOfCurves(mirrored.inks[0].curves);
    // Mirroring maps x to 20 - x across the 20 mm page, so the new left edge is the old right edge
    // reflected.
    EXPECT_NEAR(flipped.left, 20 - after.right, 1e-9);
    EXPECT_NEAR(flipped.top, after.top, 1e-9);
}

TEST_F(ArtPage, TheSquareKeepsTheShapeSizeAndTheCutLineRunsOutsideTheOutline) {
    VectorArt art = traced();
    PageLayout layout;
    layout.fit = PageFit::Square;
    layout.cutLineMm = 1.0;
    layOutPage(art, kRectangle, boxOfPoints(kRectangle), layout);
    EXPECT_DOUBLE_EQ(art.widthMm, kArtSizeMm);
    ASSERT_EQ(art.cutLine.size(), 1u);
    const ArtBox cut = boxOfCurves(art.cutLine);
    // The cut line runs 1 mm outside the rectangle: its left is 2 - 1 = 1 and its bottom 15 + 1 =
    // 16.
    EXPECT_NEAR(cut.left, 1, 1e-9);
    EXPECT_NEAR(cut.bottom, 16, 1e-9);
}

TEST_F(ArtPage, MarksLieOutsideTheBleedAroundTheTrimBox) {
    VectorArt art = traced();
    PageLayout layout;
    layout.marks = true;
    layOutPage(art, kRectangle, boxOfPoints(kRectangle), layout);
    // The marks band is added on both sides of the 20 mm trim width.
    EXPECT_DOUBLE_EQ(art.widthMm, 20 + 2 * kMarksBandMm);
    const PrinterMarks& m = art.marks;
    EXPECT_NEAR(m.trimBox.left, kMarksBandMm, 1e-9);
    EXPECT_NEAR(m.trimBox.width(), 20, 1e-9);
    EXPECT_NEAR(m.bleedBox.left, kMarksBandMm - kBleedMm, 1e-9);
    // The marks are eight corner lines, two per corner, four lines for two crosses, and two
    // circles.
    ASSERT_EQ(m.lines.size(), 8u + 4u); // two per corner, a cross per target
    ASSERT_EQ(m.circles.size(), 2u);
    auto outsideBleed = [&](const ArtPoint& p) {
        return p.x <= m.bleedBox.left + 1e-9 || p.x >= m.bleedBox.right - 1e-9 ||
               p.y <= m.bleedBox.top + 1e-9 || p.y >= m.bleedBox.bottom - 1e-9;
    };
    for (const ArtLine& l : m.lines) {
        EXPECT_TRUE(outsideBleed(l.from) && outsideBleed(l.to));
        // Every mark must also stay on the page itself.
        EXPECT_TRUE(l.from.x >= 0 && l.to.x <= art.widthMm && l.from.y >= 0 &&
                    l.to.y <= art.heightMm);
    }
    EXPECT_TRUE(boxOfCurves(m.circles).top >= 0);
    EXPECT_TRUE(boxOfCurves(m.circles).bottom <= art.heightMm);
}

// Every writer names the inks by colour and the cut line CutContour, in its own way.
TEST_F(ArtPage, WritersNameInksByColourAndTheCutLineCutContour) {
    VectorArt art = traced();
    art.spotInks = true;
    PageLayout layout;
    layout.cutLineMm = 0.5;
    layout.marks = true;
    layOutPage(art, kRectangle, boxOfPoints(kRectangle), layout);
    auto write = [&](const char* name) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        saveVectorArt(art, artFormatOf(path), path);
        return path;
    };
    const QByteArray svg = fileBytes(write("a.svg"));
    for (const char* layer : {"INK_000000", "INK_FF0000", "CutContour"})
        EXPECT_TRUE(svg.contains(QByteArray("inkscape:groupmode=\"layer\" inkscape:label=\"") +
                                 layer + "\""))
            << layer;
    EXPECT_TRUE(svg.contains("fill=\"none\" stroke=\"#ec008c\" stroke-width=\"0.025\""));

    const QString pdf = write("a.pdf");
    QByteArray pdfText = fileBytes(pdf);
    for (const char* sep : {"/Separation /INK_000000 /DeviceRGB", "/Separation /INK_FF0000",
                            "/Separation /CutContour /DeviceCMYK", "/Separation /All"})
        EXPECT_TRUE(pdfText.contains(sep)) << sep;
    // PDF boxes are in points, mm × 72 / 25.4. The trim box's 28.3465 is 10 mm and its 85.0394 is
    // 30 mm, a width of 20. The bleed box's 19.8425 is 7 mm.
    EXPECT_TRUE(pdfText.contains("/TrimBox [28.3465 28.3465 85.0394 68.0315]"));
    EXPECT_TRUE(pdfText.contains("/BleedBox [19.8425 19.8425"));

    const QByteArray eps = fileBytes(write("a.eps"));
    EXPECT_TRUE(eps.contains("%%DocumentCustomColors: (INK_000000) (INK_FF0000) (CutContour)"));
    // The CutContour separation is declared with the CMYK values 0 1 0 0.
    EXPECT_TRUE(eps.contains("%%+ 0 1 0 0 (CutContour)"));
    EXPECT_TRUE(eps.contains("CutContour 1 setcustomcolor"));

    const QByteArray dxf = fileBytes(write("a.dxf"));
    // In DXF, group code 8 gives an entity's layer name.
    for (const char* layer :
         {"\n8\nINK_000000\n", "\n8\nINK_FF0000\n", "\n8\nCUT\n", "\n8\nMARKS\n"})
        EXPECT_TRUE(dxf.contains(layer)) << layer;

    // The standard readers draw the separations in their colours: the red disc stays red
    // in every reader.
    for (const char* name : {"a.svg", "a.pdf", "a.eps"}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QString::fromLatin1(name));
        const QImage back = test::drawBack(path, art.widthMm, 800);
        // The disc's middle: (490, 350) px of the fixture, on the page 10 mm right and
        // 7 mm up of where it was on the square.
        const double pxPerMm = 800 / art.widthMm;
        const QRgb p =
            back.pixel(int((490 / 35.0 + 10) * pxPerMm), int((350 / 35.0 + 7) * pxPerMm));
        EXPECT_GT(qRed(p), 200);
        EXPECT_LT(qGreen(p), 60);
    }
}

TEST(InkNegative, InkAndPaperChangePlaceInsideTheOutlineOnly) {
    QImage raster(10, 10, QImage::Format_ARGB32);
    raster.fill(Qt::white);
    raster.setPixel(4, 4, qRgb(0, 0, 0));
    const std::vector<ArtPoint> outline{{2, 2}, {8, 2}, {8, 8}, {2, 8}};
    // Inside the outline, ink turns white and white turns the given blue ink. Pixel (8, 8), on the
    // far corner, and (1, 5) lie outside and stay white.
    const QImage n = negativeInside(raster, outline, rgb(0, 0, 255));
    EXPECT_EQ(n.pixel(4, 4), qRgb(255, 255, 255));
    EXPECT_EQ(n.pixel(2, 2), qRgb(0, 0, 255));
    EXPECT_EQ(n.pixel(7, 7), qRgb(0, 0, 255));
    EXPECT_EQ(n.pixel(8, 8), qRgb(255, 255, 255));
    EXPECT_EQ(n.pixel(1, 5), qRgb(255, 255, 255));
}

} // namespace
} // namespace kelvane
