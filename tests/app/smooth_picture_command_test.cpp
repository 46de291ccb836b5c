// render --smooth and batch --smooth: anti-aliased pictures from the traced curves.
#include "app/design_loading.h"
#include "cli/command_line.h"
#include "document/design_capture.h"
#include "document/parameter_file.h"
#include "test_helpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kelvane {
namespace {

// Ink on white in black: the share of ink in a pixel is how dark it is.
double inkArea(const QImage& picture, int* partlyInked = nullptr) {
    // Each pixel counts as (255 − grey) / 255 of ink: black counts 1, white 0, and grey 128 counts
    // 127/255 ≈ 0.5. This measures ink only for dark ink on white paper.
    double area = 0;
    int partly = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int grey = qGray(picture.pixel(x, y));
            area += (255 - grey) / 255.0;
            // Only pixels strictly between black and white count as partly inked.
            partly += grey > 0 && grey < 255;
        }
    if (partlyInked)
        *partlyInked = partly;
    return area;
}

// The exact render must hold no greys at all, and the smooth one more than 1000. Their total ink
// must agree within 1 %, so smoothing spreads ink along the edges without growing or shrinking the
// seal.
TEST(RenderCommand, SmoothPicturesHaveGreyEdgesAndTheExactPicturesInk) {
    QTemporaryDir dir;
    const QString exact = dir.filePath(QStringLiteral("exact.png"));
    const QString smooth = dir.filePath(QStringLiteral("smooth.png"));
    ASSERT_EQ(runCommandLine({"render", "-o", exact, "--size", "300", "--ink", "000000"}), 0);
    ASSERT_EQ(
        runCommandLine({"render", "-o", smooth, "--size", "300", "--ink", "000000", "--smooth"}),
        0);
    int exactGreys = 0, smoothGreys = 0;
    const double exactArea = inkArea(QImage(exact), &exactGreys);
    const double smoothArea = inkArea(QImage(smooth), &smoothGreys);
    EXPECT_EQ(exactGreys, 0);
    EXPECT_GT(smoothGreys, 1000);
    EXPECT_NEAR(smoothArea / exactArea, 1.0, 0.01);
    EXPECT_EQ(QImage(smooth).size(), QSize(300, 300));
}

// With --smooth, sizes 64 and up are accepted and 63 and 10001 are refused. A transparent 64 px
// picture keeps a clear corner.
TEST(RenderCommand, SmoothSizesRunFrom64To10000) {
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("small.png"));
    ASSERT_EQ(runCommandLine({"render", "-o", small, "--size", "64", "--smooth", "--transparent"}),
              0);
    const QImage picture(small);
    EXPECT_EQ(picture.size(), QSize(64, 64));
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    EXPECT_NE(runCommandLine({"render", "-o", small, "--size", "63", "--smooth"}), 0);
    EXPECT_NE(runCommandLine({"render", "-o", small, "--size", "10001", "--smooth"}), 0);
    // Without --smooth the created raster's own range holds.
    EXPECT_NE(runCommandLine({"render", "-o", small, "--size", "3000"}), 0);
}

TEST(BatchCommand, SmoothPicturesForEveryRow) {
    QTemporaryDir dir;
    SealDocument doc;
    loadStartupDesign(doc);
    // The {{number}} placeholder is filled from the CSV's number column, once for each of its two
    // rows.
    doc.CentreLines->setPlainText("No. {{number}}");
    const QString design = dir.filePath(QStringLiteral("template.kvf"));
    ASSERT_TRUE(writeDesignFile(design, captureDesign(doc)).ok());
    QFile csv(dir.filePath(QStringLiteral("data.csv")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("number\n1\n2\n");
    csv.close();
    const QString out = dir.filePath(QStringLiteral("out"));
    ASSERT_EQ(runCommandLine({"batch", design, csv.fileName(), "-o", out, "-j", "1", "--size",
                              "200", "--smooth", "--ink", "000000"}),
              0);
    // Each row's picture must be 200 px square with more than 500 grey pixels. That bar is lower
    // than the 1000 used above for the 300 px render.
    for (const char* name : {"1.png", "2.png"}) {
        const QImage picture(QDir(out).filePath(QString::fromLatin1(name)));
        ASSERT_EQ(picture.size(), QSize(200, 200)) << name;
        int greys = 0;
        inkArea(picture, &greys);
        EXPECT_GT(greys, 500) << name;
    }
}

} // namespace
} // namespace kelvane
