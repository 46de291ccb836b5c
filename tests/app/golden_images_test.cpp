// Golden images: every sample design of tests/designs/ is rendered through the command
// line, as a user would run "kelvane render design.kvf -o seal.png --size 600", and
// compared with the image blessed for it. The designs are made by golden_designs.cpp;
// scripts/update-goldens writes them and their images again after a deliberate change.
//
// Tolerance: at most 0.5 % of the pixels may differ (a pixel differs when a channel is
// more than kChannelTolerance away). Glyph rasterisation may move an edge by a pixel
// when the font files change; a wrong row, frame or picture changes far more. On a
// failure the output and <name>.diff.png stay in golden-output/ of the test's working
// folder (build/tests) and the message says where.
#include "app/design_loading.h"
#include "app/render_pipeline.h"
#include "cli/command_line.h"
#include "document/design_capture.h"
#include "golden_designs.h"
#include "golden_image_compare.h"
#include "test_helpers.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <set>

namespace kelvane::test {

// Test names and failure messages show the design's name.
void PrintTo(const GoldenDesign& d, std::ostream* os) {
    *os << d.name;
}

namespace {

constexpr int kGoldenSize = 600;
constexpr double kMaxDifferingShare = 0.005;

QDir designsDir() {
    return QDir(testDataDir() + QStringLiteral("/designs"));
}

QDir outputDir() {
    QDir dir = QDir::current();
    dir.mkpath(QStringLiteral("golden-output"));
    dir.cd(QStringLiteral("golden-output"));
    return dir;
}

class GoldenImage : public ::testing::TestWithParam<GoldenDesign> {};

TEST_P(GoldenImage, RenderMatchesTheBlessedImage) {
    const QString name = QString::fromLatin1(GetParam().name);
    const QString design = designsDir().filePath(name + ".kvf");
    const QString golden = designsDir().filePath(name + ".png");
    ASSERT_TRUE(QFileInfo::exists(design) && QFileInfo::exists(golden))
        << design.toStdString() << " or its .png is missing: run scripts/update-goldens";

    const QDir out = outputDir();
    const QString rendered = out.filePath(name + ".png");
    const QString diffPath = out.filePath(name + ".diff.png");
    QFile::remove(diffPath);
    ASSERT_EQ(
        runCommandLine({"render", design, "-o", rendered, "--size", QString::number(kGoldenSize)}),
        0);

    const QImage actual(rendered), expected(golden);
    ASSERT_FALSE(expected.isNull()) << golden.toStdString() << " is not a readable image";
    const ImageDifference d = compareImages(actual, expected);
    const bool pass = d.sameSize && d.differingShare() <= kMaxDifferingShare;
    if (!pass)
        differenceImage(actual, expected).save(diffPath);
    EXPECT_TRUE(pass) << name.toStdString() << ": " << d.describe().toStdString() << "; allowed "
                      << kMaxDifferingShare * 100 << " %.\n  output " << rendered.toStdString()
                      << "\n  golden " << golden.toStdString()
                      << "\n  differences (red: only in the output, blue: only in the golden) "
                      << diffPath.toStdString();
}

// The same design drawn from the document it was made in and from the file it was saved
// to: whatever the parameter file loses on the way shows here, pixel for pixel.
TEST_P(GoldenImage, SavedDesignDrawsAsTheDocumentItWasSavedFrom) {
    SealDocument doc;
    loadStartupDesign(doc);
    GetParam().build(doc);
    Canvas direct(kGoldenSize, kGoldenSize);
    RenderState state;
    ASSERT_TRUE(preview(doc, state, direct, PreviewOptions{true, true}));

    QTemporaryDir dir;
    const QString design = dir.filePath("design.kvf"), rendered = dir.filePath("design.png");
    ASSERT_TRUE(writeDesignFile(design, captureDesign(doc)).ok());
    ASSERT_EQ(
        runCommandLine({"render", design, "-o", rendered, "--size", QString::number(kGoldenSize)}),
        0);
    const ImageDifference d = compareImages(QImage(rendered), direct.image());
    EXPECT_TRUE(d.sameSize && d.differingPixels == 0) << d.describe().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Designs, GoldenImage, ::testing::ValuesIn(goldenDesigns()),
                         [](const ::testing::TestParamInfo<GoldenDesign>& info) {
                             return std::string(info.param.name);
                         });

// A design file nobody renders, or a design without its file, is a golden test that
// silently stopped running.
TEST(GoldenImages, EveryDesignFileIsInTheTable) {
    std::set<QString> table, files;
    for (const GoldenDesign& d : goldenDesigns())
        table.insert(QString::fromLatin1(d.name));
    for (const QFileInfo& f : designsDir().entryInfoList({"*.kvf", "*.png"}, QDir::Files))
        files.insert(f.completeBaseName());
    EXPECT_EQ(files, table);
}

// The comparison itself: a square moved by one pixel is a small difference with red and
// blue edges; another size never passes.
QImage squareAt(int left) {
    QImage img(100, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter(&img).fillRect(left, 20, 40, 40, Qt::black);
    return img;
}

TEST(GoldenImages, ComparisonCountsMovedEdgesAndRefusesOtherSizes) {
    const ImageDifference same = compareImages(squareAt(20), squareAt(20));
    EXPECT_TRUE(same.sameSize);
    EXPECT_EQ(same.differingPixels, 0);
    EXPECT_EQ(same.summedDifference, 0);

    const ImageDifference moved = compareImages(squareAt(21), squareAt(20));
    EXPECT_EQ(moved.differingPixels, 80); // one column of 40 leaves, one arrives
    EXPECT_EQ(moved.largestChannelDifference, 255);
    EXPECT_EQ(moved.summedDifference, 80 * 3 * 255);
    const QImage diff = differenceImage(squareAt(21), squareAt(20));
    EXPECT_EQ(diff.pixel(60, 30), qRgb(230, 0, 0)); // ink only in the output
    EXPECT_EQ(diff.pixel(20, 30), qRgb(0, 0, 230)); // ink only in the golden image

    const ImageDifference other = compareImages(squareAt(20).scaled(50, 50), squareAt(20));
    EXPECT_FALSE(other.sameSize);
    EXPECT_EQ(other.differingShare(), 1.0);
}

} // namespace
} // namespace kelvane::test
