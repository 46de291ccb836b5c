#include "centre/centre_pictures.h"
#include "centre/emblem.h"
#include "test_helpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kelvane {
namespace {

// Runs a test in an empty temporary folder made the current one.
class SampleFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        saved_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    }
    void TearDown() override { QDir::setCurrent(saved_); }
    QString path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString saved_;
};

int inkCount(const QImage& mono) {
    int n = 0;
    for (int y = 0; y < mono.height(); ++y)
        for (int x = 0; x < mono.width(); ++x)
            n += mono.pixelIndex(x, y) == 0;
    return n;
}

void expectBuiltInEmblem(const QImage& sample) {
    const QImage emblem = builtInEmblem();
    ASSERT_GE(emblem.width(), 200);
    EXPECT_EQ(sample, emblem);
}

TEST_F(SampleFolder, RusgerbBmpIsThresholdedAt128) {
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(qRgb(129, 200, 255));
    for (int x = 0; x < 30; ++x)
        picture.setPixel(x, 5, qRgb(255, 128, 255));
    ASSERT_TRUE(picture.save(path("rusgerb.bmp"), "BMP"));
    const QImage sample = centrePictureSample();
    ASSERT_EQ(sample.size(), QSize(30, 20));
    EXPECT_EQ(sample.format(), QImage::Format_Mono);
    EXPECT_EQ(inkCount(sample), 30);
    EXPECT_EQ(sample.pixelIndex(7, 5), 0);
}

TEST_F(SampleFolder, WithoutRusgerbBmpTheBuiltInEmblem) {
    expectBuiltInEmblem(centrePictureSample());
}

TEST_F(SampleFolder, BrokenRusgerbBmpFallsBackQuietly) {
    QFile f(path("rusgerb.bmp"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("BM this is not a bitmap");
    f.close();
    expectBuiltInEmblem(centrePictureSample());
}

// A start-up takes the emblem from its stored runs; they are the drawn emblem, palette
// and pixels (scripts/update-emblem writes them again after a change to the drawing).
TEST(BuiltInEmblem, StoredRunsAreTheDrawnEmblem) {
    const QImage drawn = drawnBuiltInEmblem();
    ASSERT_EQ(drawn.size(), QSize(kEmblemSide, kEmblemSide));
    EXPECT_EQ(storedBuiltInEmblem(), drawn);
    EXPECT_EQ(builtInEmblem(), drawn);
}

// A clean one-bit emblem: square, symmetric about its vertical axis, ink and paper
// both present, the centre (inside the star) inked and the corners blank.
TEST(BuiltInEmblem, CleanSymmetricStarInRings) {
    const QImage e = builtInEmblem();
    ASSERT_EQ(e.width(), e.height());
    EXPECT_EQ(e.format(), QImage::Format_Mono);
    const int s = e.width();
    EXPECT_EQ(e.pixelIndex(s / 2, s / 2), 0);
    EXPECT_EQ(e.pixelIndex(0, 0), 1);
    EXPECT_EQ(e.pixelIndex(s / 2, 5), 0); // the outer ring at the top
    const int ink = inkCount(e);
    EXPECT_GT(ink, s * s / 8);
    EXPECT_LT(ink, s * s / 2);
    int asymmetric = 0;
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s / 2; ++x)
            asymmetric += e.pixelIndex(x, y) != e.pixelIndex(s - 1 - x, y);
    EXPECT_LT(asymmetric, s); // rounding of the star's corners only
}

} // namespace
} // namespace kelvane
