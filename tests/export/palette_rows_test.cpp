#include "export/palette_rows.h"
#include "test_helpers.h"

#include <random>

namespace kelvane {
namespace {

// The colour of palette index i of the rows at (x, y), read back from the packed bytes.
QRgb indexedColour(const PaletteRows& r, int x, int y) {
    const uchar* row = r.row(y);
    const int i = r.depth == 1 ? (row[x / 8] >> (7 - x % 8)) & 1 : row[x];
    return r.table.value(i, 0x12345678u);
}

// A canvas of runs of `colours` different colours, run lengths that cross the blocks the
// rows are packed in; every colour appears at least once.
Canvas runsOf(int width, int height, int colours, bool highColour) {
    Canvas c(width, height, highColour);
    std::mt19937 random(unsigned(width * 1000 + colours));
    // Distinct in 5-6-5 as well: the channels step by 8 and 4.
    const auto colourOf = [](int i) { return rgb(8 * (i % 32), 4 * (i / 32 % 64), 255 - i % 7); };
    int at = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width;) {
            // Short runs where there are many colours, so that all of them fit.
            const int run = 1 + int(random() % (colours > 64 ? 5 : 70));
            const int k = at < colours ? at++ : int(random() % unsigned(colours));
            for (int i = 0; i < run && x < width; ++i, ++x)
                c.setPixel(x, y, colourOf(k));
        }
    return c;
}

TEST(PaletteRows, IndicesReadBackAsTheRastersColoursAtEveryWidthAndDepth) {
    struct Case {
        int width, colours;
        bool highColour;
    };
    const Case cases[] = {{1, 1, true},    {7, 2, true},     {8, 2, false},   {31, 2, true},
                          {32, 2, true},   {33, 2, false},   {95, 2, true},   {33, 3, true},
                          {95, 17, false}, {200, 256, true}, {64, 256, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.width << " px, " << k.colours << " colours, "
                                        << (k.highColour ? "5-6-5" : "32-bit"));
        const Canvas c = runsOf(k.width, 20, k.colours, k.highColour);
        const std::optional<PaletteRows> r = paletteRows(c);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->table.size(), k.colours);
        EXPECT_EQ(r->depth, k.colours <= 2 ? 1 : 8);
        // First seen first: the top-left pixel is index 0.
        EXPECT_EQ(r->table[0], qRgb(qRed(c.image().pixel(0, 0)), qGreen(c.image().pixel(0, 0)),
                                    qBlue(c.image().pixel(0, 0))));
        for (int y = 0; y < c.height(); ++y) {
            EXPECT_EQ(r->data[y * (r->rowBytes + 1)], 0) << "row filter of row " << y;
            for (int x = 0; x < c.width(); ++x)
                ASSERT_EQ(indexedColour(*r, x, y), c.image().pixel(x, y)) << x << ", " << y;
        }
    }
}

// The rows start as one bit a pixel: a third colour far down the picture turns the rows
// already written into bytes.
TEST(PaletteRows, AThirdColourLateInThePictureKeepsTheRowsBeforeIt) {
    Canvas c(45, 30);
    c.fillRect(QRect(3, 2, 37, 20), kBlack);
    c.fillRect(QRect(9, 20, 1, 1), rgb(0, 0, 255));
    c.fillRect(QRect(1, 25, 44, 3), kBlack);
    const std::optional<PaletteRows> r = paletteRows(c);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->depth, 8);
    EXPECT_EQ(r->table.size(), 3);
    for (int y = 0; y < c.height(); ++y) {
        EXPECT_EQ(r->data[y * (r->rowBytes + 1)], 0) << "row filter of row " << y;
        for (int x = 0; x < c.width(); ++x)
            ASSERT_EQ(indexedColour(*r, x, y), c.image().pixel(x, y)) << x << ", " << y;
    }
}

TEST(PaletteRows, MoreThanAPaletteHoldsIsRefused) {
    EXPECT_FALSE(paletteRows(runsOf(300, 4, 257, true)));
    EXPECT_FALSE(paletteRows(runsOf(300, 4, 257, false)));
}

TEST(PaletteRows, AFullColourPixelIsOneColourWhateverItsUnusedAlphaByte) {
    QImage picture(40, 2, QImage::Format_RGB32);
    picture.fill(0xFF204080u);
    for (int x = 0; x < 40; x += 3)
        reinterpret_cast<QRgb*>(picture.scanLine(1))[x] = 0x00204080u;
    reinterpret_cast<QRgb*>(picture.scanLine(1))[39] = 0xFFFFFFFFu;
    Canvas c(1, 1, false);
    c.setImage(picture);
    const std::optional<PaletteRows> r = paletteRows(c);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->table, (QList<QRgb>{0xFF204080u, 0xFFFFFFFFu}));
    EXPECT_EQ(indexedColour(*r, 3, 1), 0xFF204080u);
    EXPECT_EQ(indexedColour(*r, 39, 1), 0xFFFFFFFFu);
}

// A picture file carries its rows whole, padding included (the BMP writer does): the bytes
// after a row's last pixel are zeros, never what the memory held before.
TEST(PaletteRows, ThePicturesRowPaddingIsZero) {
    for (const int colours : {2, 3}) {
        const Canvas c = runsOf(33, 20, colours, true);
        const PaletteRows r = *paletteRows(c);
        std::vector<uchar>(std::size_t(64 * 20), 0xAA).clear(); // leaves freed memory dirty
        const QImage img = paletteRowsImage(r);
        for (int y = 0; y < img.height(); ++y)
            for (qsizetype i = r.rowBytes; i < img.bytesPerLine(); ++i)
                ASSERT_EQ(img.constScanLine(y)[i], 0) << colours << " colours, row " << y;
    }
}

} // namespace
} // namespace kelvane
