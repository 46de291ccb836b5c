#include "contour/contour_path.h"
#include "frame/lineit.h"
#include "test_helpers.h"

#include <QStringList>
#include <cmath>
#include <numbers>

namespace kelvane {
namespace {

// A document, a working state as the render pipeline leaves it before the frame, and a
// white target.
struct BandFixture : ::testing::Test {
    SealDocument doc;
    RenderState state;
    Canvas target{150, 150};
    QImage picture = defaultFramePicture();

    void lines(double t1, double t2, double offset, double gap, Colour colour = 0,
               bool keepInset = false) {
        lineit(doc, state, target,
               {.thickness1 = t1,
                .thickness2 = t2,
                .offset = offset,
                .interval = gap,
                .colour = colour,
                .settings = doc.PictureFrame,
                .keepInset = keepInset});
    }
    void pictures(double thickness, int count, PictureBand band, double offset = 0) {
        band.Count = count;
        lineit(doc, state, target,
               {.thickness1 = thickness,
                .offset = offset,
                .pictures = true,
                .picture = &picture,
                .settings = band});
    }
    void rectangle(double a, double b) {
        doc.ShapeKind = kShapeRectangle;
        doc.ContourRadiusX = a;
        doc.ContourRadiusY = b;
        BuildRectangle(doc);
    }
};

TEST_F(BandFixture, SingleLineOnTheDefaultCircle) {
    lines(0.4, 0, 0, 0);
    // filled radius mmtop(150, 19) = 71, then white radius mmtop(150, 18.6) = 70
    EXPECT_EQ(target.pixel(4, 75), kBlack);
    EXPECT_EQ(target.pixel(3, 75), kWhite);
    EXPECT_EQ(target.pixel(5, 75), kWhite);
    EXPECT_EQ(target.pixel(145, 75), kBlack);
    EXPECT_EQ(target.pixel(144, 75), kWhite);
    EXPECT_EQ(target.pixel(75, 4), kBlack);
    EXPECT_EQ(target.pixel(75, 75), kWhite);
    EXPECT_DOUBLE_EQ(state.InsetLimit, 19.0);
    EXPECT_DOUBLE_EQ(state.CurrentInset, 0.4);
}

TEST_F(BandFixture, DoubleLineOnAnEllipseShowsBothLines) {
    target.setSize(400, 400);
    doc.ShapeKind = kShapeEllipse;
    doc.ContourRadiusX = 19;
    doc.ContourRadiusY = 12;
    lines(0.4, 0.2, 0, 0.4);
    // along the x axis: line 1 at 190..186, gap, line 2 at 182..180 px from the centre
    EXPECT_EQ(target.pixel(200 - 189, 200), kBlack);
    EXPECT_EQ(target.pixel(200 - 185, 200), kWhite);
    EXPECT_EQ(target.pixel(200 - 181, 200), kBlack);
    EXPECT_EQ(target.pixel(200 - 178, 200), kWhite);
    EXPECT_EQ(target.pixel(200, 200 - 119), kBlack); // y semi-axis 12 mm = 120 px
    EXPECT_DOUBLE_EQ(state.InsetLimit, 12.0);
    EXPECT_DOUBLE_EQ(state.CurrentInset, 1.0);
}

TEST_F(BandFixture, InkColourReplacesColourZero) {
    doc.InkColour = rgb(0, 0, 255);
    lines(0.4, 0, 0, 0);
    EXPECT_EQ(target.pixel(4, 75), rgb(0, 0, 255));
    lines(0.4, 0, 1, 0, rgb(255, 0, 0));
    EXPECT_EQ(target.pixel(8, 75), rgb(255, 0, 0));
}

TEST_F(BandFixture, TwoLinesOnARectangleAdvanceTheInsetByTheirWidth) {
    rectangle(15, 10);
    state.CurrentInset = 0;
    lines(0.4, 0.2, 0, 0.4);
    EXPECT_DOUBLE_EQ(state.CurrentInset, 1.0);
    EXPECT_NEAR(state.InsetLimit, 10.0, 1e-9);
    // top edge at y = 75 + mmtop(150, -10) = 75 - 38 (37.5 to even); line 1 to 75 - 36
    EXPECT_EQ(target.pixel(75, 37), kBlack);
    EXPECT_EQ(target.pixel(75, 39), kBlack);
    EXPECT_EQ(target.pixel(75, 36), kWhite);
    EXPECT_EQ(target.pixel(75, 75), kWhite);
}

TEST_F(BandFixture, EntryChecks) {
    // A band deeper than the limit draws and changes nothing.
    state.InsetLimit = 5;
    state.CurrentInset = 4.5;
    lines(0.4, 0.2, 4.5, 0.4);
    EXPECT_EQ(test::countPixels(target, kWhite), 150 * 150);
    EXPECT_DOUBLE_EQ(state.CurrentInset, 4.5);
    EXPECT_DOUBLE_EQ(state.InsetLimit, 5.0);

    // Offset 0 is never skipped, whatever the limit, and recomputes it.
    state.InsetLimit = 0.1;
    lines(0.4, 0, 0, 0);
    EXPECT_EQ(target.pixel(4, 75), kBlack);
    EXPECT_DOUBLE_EQ(state.InsetLimit, 19.0);

    // Widths all 0: back before the limit is computed.
    state.InsetLimit = kNoInsetLimit;
    lines(0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(state.InsetLimit, kNoInsetLimit);

    // keepInset leaves the depth alone.
    state.CurrentInset = 2;
    lines(0.3, 0, 2, 0, 0, true);
    EXPECT_DOUBLE_EQ(state.CurrentInset, 2.0);

    // A picture band without thickness returns.
    pictures(0, 40, doc.PictureFrame);
    EXPECT_DOUBLE_EQ(state.CurrentInset, 2.0);
}

TEST_F(BandFixture, WhitePictureDrawsNothingButTakesItsDepth) {
    picture.fill(1); // index 1 is white
    pictures(1.5, 40, doc.PictureFrame);
    EXPECT_EQ(test::countPixels(target, kWhite), 150 * 150);
    EXPECT_DOUBLE_EQ(state.CurrentInset, 1.5);
}

// Runs of ink along the points of a path; white gaps shorter than minGap points (a
// stray pixel between cells) do not end a run.
template <class F> int inkRuns(const Canvas& c, int steps, F point, int minGap = 1) {
    int runs = 0, gap = minGap;
    for (int i = 0; i < steps; ++i) {
        const QPoint p = point(i);
        if (c.pixel(p.x(), p.y()) == kWhite) {
            ++gap;
            continue;
        }
        runs += gap >= minGap;
        gap = 0;
    }
    return runs;
}

// A picture two pixels wide, left column ink: every copy leaves one stripe.
QImage stripePicture() {
    QImage img(2, 4, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = 0; y < 4; ++y)
        img.setPixel(0, y, qRgb(0, 0, 0));
    return img;
}

struct SideCountCase {
    bool eachSide;
    int count, longSide, shortSide;
};

TEST_F(BandFixture, PicturesSharedOutBySideLengthOrRepeatedOnEachSide) {
    const SideCountCase cases[] = {{false, 40, 15, 5}, {true, 3, 3, 3}};
    for (const SideCountCase& c : cases) {
        doc.ShapeSize = 80; // 800 px for 80 mm: 10 px per mm
        target.setSize(800, 800);
        rectangle(30, 10); // 60 x 20 mm: x 100..700, y 300..500
        picture = stripePicture();
        pictures(1.0, c.count, PictureBand{1.0, c.count, true, c.eachSide});
        const int top =
            inkRuns(target, 580, [](int i) { return QPoint(110 + i, 305); }); // top side
        const int left =
            inkRuns(target, 184, [](int i) { return QPoint(105, 308 + i); }); // left side
        EXPECT_EQ(top, c.longSide) << "EachSide " << c.eachSide;
        EXPECT_EQ(left, c.shortSide) << "EachSide " << c.eachSide;
    }
}

// Share of ink along a line parallel to the side from contour point p to q, at depth
// `depth` px toward the centre, over the side's middle 60 %.
double inkShareAtDepth(const Canvas& c, QPointF p, QPointF q, QPointF centre, double depth) {
    const QPointF dir = q - p, mid = (p + q) / 2;
    QPointF n(-dir.y(), dir.x());
    n /= std::hypot(n.x(), n.y());
    if (QPointF::dotProduct(n, centre - mid) < 0)
        n = -n;
    int ink = 0, total = 0;
    for (double f = 0.2; f <= 0.8; f += 0.002) {
        const QPointF s = p + dir * f + n * depth;
        ink += c.pixel(int(s.x()), int(s.y())) != kWhite;
        ++total;
    }
    return double(ink) / total;
}

TEST_F(BandFixture, PictureTopFacesOutwardOnEverySideOfAPolygon) {
    target.setSize(600, 600); // 15 px per mm
    doc.ShapeKind = kShapePolygon;
    doc.PolygonCorners = 6;
    doc.ContourRadius = 18;
    BuildPolygon(doc, -3);
    pictures(1.5, 40, doc.PictureFrame); // 22 rows of triangles, apex outward
    const QPointF centre(300, 300);
    for (int k = 1; k <= 6; ++k) {
        const ContourSegment& s = doc.ContourSegments[k];
        const QPointF p(300 + 15 * s.X1, 300 + 15 * s.Y1), q(300 + 15 * s.X2, 300 + 15 * s.Y2);
        const double outer = inkShareAtDepth(target, p, q, centre, 3);
        const double inner = inkShareAtDepth(target, p, q, centre, 19);
        EXPECT_LT(outer, 0.35) << "side " << k;
        EXPECT_GT(inner, 0.75) << "side " << k;
    }
}

TEST_F(BandFixture, CirclePictureBandShowsFortyTrianglesApexOutward) {
    target.setSize(400, 400); // 10 px per mm: band from radius 190 to 175
    pictures(1.5, 40, doc.PictureFrame);
    auto ring = [&](double r) {
        return [r](int i) {
            const double a = 2 * std::numbers::pi * i / 4000;
            return QPoint(int(std::floor(200 + r * std::cos(a))),
                          int(std::floor(200 + r * std::sin(a))));
        };
    };
    // 4000 points on a ring of about 1170 px: a gap of one pixel is 3 points
    EXPECT_EQ(inkRuns(target, 4000, ring(186), 5), 40);
    int nearInner = 0;
    for (int i = 0; i < 4000; ++i) {
        const QPoint p = ring(177)(i);
        nearInner += target.pixel(p.x(), p.y()) != kWhite;
    }
    EXPECT_GT(nearInner, 3200);
    EXPECT_EQ(inkRuns(target, 4000, ring(193)), 0); // nothing outside the contour
    EXPECT_EQ(inkRuns(target, 4000, ring(170)), 0); // nor inside the band
    EXPECT_DOUBLE_EQ(state.CurrentInset, 1.5);
}

TEST_F(BandFixture, ProgressTextDuringFullResolutionDrawing) {
    QStringList texts;
    state.statusText = [&](const QString& t) { texts << t; };
    state.StatusPrefix = QStringLiteral("Frames: ");
    pictures(1.5, 40, doc.PictureFrame);
    EXPECT_TRUE(texts.isEmpty()); // the preview draws without a percentage

    state.FullResolution = true;
    pictures(1.5, 40, doc.PictureFrame);
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.last(), QStringLiteral("Frames: 100%"));
    EXPECT_EQ(state.ProgressDone, state.ProgressTotal);
    EXPECT_LE(texts.size(), 101);
}

TEST_F(BandFixture, HugeEllipseIsSampledCoarselyWithinPathPoints) {
    // 2000 mm radius on a 1000 px target of 40 mm: about 314 000 px of edge.
    target.setSize(1000, 1000);
    doc.ContourRadius = doc.ContourRadiusX = doc.ContourRadiusY = 2000;
    pictures(0.05, 40, doc.PictureFrame);
    ASSERT_LT(state.PathLastIndex + 1, RenderState::kPathPointCount);
    EXPECT_GT(state.PathLastIndex, 30000);
    // the last real sample closes the turn: the whole band is drawn
    EXPECT_GT(state.PathPoints[state.PathLastIndex - 1].angle, 2 * std::numbers::pi - 1e-3);
    EXPECT_EQ(state.ProgressDone, state.ProgressTotal);
}

} // namespace
} // namespace kelvane
