/*
 * Checks the bitmap writer and reader against each other, against Qt's own BMP reader and writer,
 * and against files built by hand. Small helpers read and patch little-endian header fields in
 * place. A test can therefore build a file byte by byte, or start from a written file and damage
 * one field. The test pictures change with position, so flipped rows, shifted columns or swapped
 * channels alter at least one compared pixel. Each read result carries an error code, a message,
 * the decoded image and the stored bit count, and each test checks the parts its case needs.
 */
#include "platform/bitmap_file.h"
#include "test_helpers.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <functional>

namespace kelvane {
namespace {

// Joins four bytes starting at at into an unsigned value, lowest byte first, which is the order
// the BMP header fields use; at + 3 must lie inside b.
quint32 u32(const QByteArray& b, int at) {
    return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8 |
           quint32(uchar(b[at + 2])) << 16 | quint32(uchar(b[at + 3])) << 24;
}
// Writes v into four bytes at at, lowest byte first, so u32 on the same offset gives v back; the
// tests only patch offsets inside the array they built.
void setU32(QByteArray& b, int at, quint32 v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}
// Same for a two-byte field, such as the planes and bit count of an info header or the width and
// height of a core header.
void setU16(QByteArray& b, int at, quint16 v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}

// A picture with something different in every corner, so that flipped or shifted rows
// and swapped channels show.
QImage colourPicture(int w, int h) {
    // Red grows with x, green with y and blue mixes both; with w = 13, red runs 0, 19, 39 and so
    // on up to 235 across a row.
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, (x * 7 + y * 13) & 0xFF));
    return img;
}

QImage monoPicture(int w, int h, QRgb zero, QRgb one) {
    // Format_Mono stores the leftmost pixel in a byte's top bit, the same order as a 1-bit BMP
    // row, which MonoFileHasTheWindowsLayout relies on when it compares raw bytes.
    QImage img(w, h, QImage::Format_Mono);
    img.setColorTable({zero, one});
    // About one pixel in five is set, for example (1, 3) since 1 + 9 = 10 and (2, 2) since 4 + 6 =
    // 10, so both colour-table entries are used.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, (x * x + 3 * y) % 5 == 0 ? 1 : 0);
    return img;
}

// Compares through pixel(), which returns colours, so two pictures in different formats pass when
// their colours agree; the first mismatch stops the comparison and reports its position.
void expectSamePixels(const QImage& a, const QImage& b) {
    ASSERT_EQ(a.size(), b.size());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            ASSERT_EQ(a.pixel(x, y), b.pixel(x, y)) << x << "," << y;
}

TEST(BitmapFile, MonoFileHasTheWindowsLayout) {
    const QImage img = monoPicture(10, 3, qRgb(0, 0, 0), qRgb(255, 255, 255));
    const QByteArray f = writeBitmapFile(img);
    ASSERT_EQ(f.size(), 14 + 40 + 8 + 3 * 4); // 10 bits padded to a 4-byte row
    EXPECT_EQ(f.left(2), QByteArray("BM"));
    EXPECT_EQ(u32(f, 2), quint32(f.size()));
    // Pixels start after the 14-byte file header, the 40-byte info header and two 4-byte palette
    // entries: 14 + 40 + 8 = 62.
    EXPECT_EQ(u32(f, 10), 62u);
    EXPECT_EQ(u32(f, 14), 40u);
    EXPECT_EQ(u32(f, 18), 10u);
    EXPECT_EQ(u32(f, 22), 3u); // positive height: bottom-up
    // Planes and bit count are adjacent two-byte fields, so one four-byte read sees planes = 1 in
    // the low half and bit count = 1 in the high half.
    EXPECT_EQ(u32(f, 26), 1u | (1u << 16));
    // Compression 0 means uncompressed rows, and the image size of 12 is three rows of 4 bytes
    // each.
    EXPECT_EQ(u32(f, 30), 0u);
    EXPECT_EQ(u32(f, 34), 12u);
    // The palette keeps the picture's colour-table order, with black at index 0 and white at 1.
    EXPECT_EQ(u32(f, 54), 0x000000u);
    EXPECT_EQ(u32(f, 58), 0xFFFFFFu);
    // The first stored row is the picture's last; bits past x = 9 are zero.
    const QImage bottom = img.copy(0, 2, 10, 1);
    EXPECT_EQ(uchar(f[62]), bottom.constScanLine(0)[0]);
    // Pixels 8 and 9 fill the top two bits of the row's second byte; the mask 0x3F checks that the
    // six bits after them are clear.
    EXPECT_EQ(uchar(f[63]) & 0x3F, 0);
    // Bytes 64 and 65 must be zero as well.
    EXPECT_EQ(f.mid(64, 2), QByteArray(2, '\0'));
}

TEST(BitmapFile, SixteenBitsAreFiveSixFiveWithMasks) {
    const QImage img = colourPicture(3, 2).convertToFormat(QImage::Format_RGB16);
    const QByteArray f = writeBitmapFile(img);
    EXPECT_EQ(u32(f, 30), 3u); // BI_BITFIELDS
    // The offset is 66 = 14 + 40 + the three 4-byte masks that follow the info header under
    // BI_BITFIELDS.
    EXPECT_EQ(u32(f, 10), 66u);
    // Red takes the top five bits, green the middle six and blue the low five.
    EXPECT_EQ(u32(f, 54), 0xF800u);
    EXPECT_EQ(u32(f, 58), 0x07E0u);
    EXPECT_EQ(u32(f, 62), 0x001Fu);
    // Each row holds 3 pixels x 2 bytes = 6 bytes, padded to 8, for 2 rows.
    EXPECT_EQ(f.size(), 66 + 2 * 8);
}

TEST(BitmapFile, EveryDepthRoundTrips) {
    const QImage colour = colourPicture(13, 7);
    QImage indexed8 = colour.convertToFormat(QImage::Format_Indexed8);
    // An 8-bit picture with only three colours, written at 4 bits, checks that the writer packs a
    // small palette into nibbles and that the reader widens it back to Indexed8.
    QImage indexed4(5, 4, QImage::Format_Indexed8);
    indexed4.setColorTable({qRgb(1, 2, 3), qRgb(200, 0, 0), qRgb(0, 90, 0)});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            indexed4.setPixel(x, y, uint((x + y) % 3));
    // A bitCount of 0 leaves the depth to the writer, and the read-back depth must then match
    // defaultBitmapBitCount; readFormat is the QImage format the reader returns for that depth.
    const struct {
        QImage image;
        int bitCount;
        QImage::Format readFormat;
    } cases[] = {
        {monoPicture(37, 9, qRgb(0, 0, 0), qRgb(255, 255, 255)), 0, QImage::Format_Mono},
        {monoPicture(8, 8, qRgb(255, 255, 255), qRgb(0, 0, 0)), 0, QImage::Format_Mono},
        {monoPicture(33, 5, qRgb(255, 0, 0), qRgb(0, 0, 255)), 1, QImage::Format_Mono},
        {indexed4, 4, QImage::Format_Indexed8},
        {indexed8, 8, QImage::Format_Indexed8},
        {colour.convertToFormat(QImage::Format_RGB16), 16, QImage::Format_RGB16},
        {colour, 24, QImage::Format_RGB888},
        {colour, 32, QImage::Format_RGB32},
        {colour.convertToFormat(QImage::Format_RGB888), 0, QImage::Format_RGB888},
    };
    for (const auto& tc : cases) {
        // Prints the requested bit count, or 0 for the writer's own choice, with every failure
        // inside the loop.
        SCOPED_TRACE(tc.bitCount);
        const QByteArray f = writeBitmapFile(tc.image, tc.bitCount);
        const BitmapReadResult r = readBitmapFile(f);
        ASSERT_TRUE(r.ok()) << r.message.toStdString();
        EXPECT_EQ(r.bitCount, tc.bitCount ? tc.bitCount : defaultBitmapBitCount(tc.image.format()));
        EXPECT_EQ(r.image.format(), tc.readFormat);
        expectSamePixels(r.image, tc.image);
        // Mono results must keep the written table entry for entry, including the second case,
        // which has white at index 0.
        if (tc.readFormat == QImage::Format_Mono) {
            EXPECT_EQ(r.image.colorTable(), tc.image.colorTable());
        }
        // Qt's own reader sees the same picture in our file (it widens 5-bit channels
        // by truncation, so 16-bit pixels may differ by one there).
        if (tc.bitCount != 16) {
            expectSamePixels(QImage::fromData(f, "BMP"), r.image);
        }
    }
}

TEST(BitmapFile, RgbPictureIsWrittenAt24BitsUnlessAsked) {
    const QImage img = colourPicture(4, 4);
    // With no bit count, an RGB32 picture is stored at 24 bits, while an explicit 32 is honoured.
    EXPECT_EQ(readBitmapFile(writeBitmapFile(img)).bitCount, 24);
    EXPECT_EQ(readBitmapFile(writeBitmapFile(img, 32)).bitCount, 32);
    // An unsupported depth such as 7, or a null picture, gives an empty array rather than a
    // partial file.
    EXPECT_TRUE(writeBitmapFile(img, 7).isEmpty());
    EXPECT_TRUE(writeBitmapFile(QImage()).isEmpty());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The QIODevice overload reports success as a bool and must write exactly the bytes that the
    // QByteArray overload returns for the same depth.
    EXPECT_TRUE(writeBitmapFile(img, buffer, 16));
    EXPECT_EQ(buffer.data(), writeBitmapFile(img, 16));
}

TEST(BitmapFile, ReadsWhatOtherWritersProduce) {
    // Qt writes 24-bit files; top-down rows are the same file with a negative height
    // and the rows reversed.
    const QImage img = colourPicture(6, 5);
    QByteArray qtFile;
    QBuffer buf(&qtFile);
    buf.open(QIODevice::WriteOnly);
    // Qt writes this file, so the reader is checked against a writer other than its own.
    ASSERT_TRUE(img.save(&buf, "BMP"));
    BitmapReadResult r = readBitmapFile(qtFile);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    expectSamePixels(r.image, img);

    QByteArray topDown = writeBitmapFile(img, 24);
    // Each 24-bit row of 6 pixels takes 18 bytes, padded to the next multiple of 4, which is 20.
    const int offset = int(u32(topDown, 10)), stride = 20;
    QByteArray rows;
    // Copying rows from y = 4 down to 0 turns the bottom-up storage order into top-down.
    for (int y = 4; y >= 0; --y)
        rows += topDown.mid(offset + y * stride, stride);
    topDown = topDown.left(offset) + rows;
    // A height of -5, stored as its two's complement, tells the reader that the first stored row
    // is the top one.
    setU32(topDown, 22, quint32(-5));
    r = readBitmapFile(topDown);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    expectSamePixels(r.image, img);
}

TEST(BitmapFile, ReadsCoreHeaderAndV5BitFields) {
    // OS/2 core header, 1 bit, 3-byte palette entries: 2 x 2 picture.
    QByteArray core("BM", 2);
    // The 14-byte file header and the 12-byte core header start as zeros and are filled in field
    // by field below.
    core += QByteArray(12, '\0') + QByteArray(12, '\0');
    // The core header keeps width, height, planes and bit count as two-byte fields at 18, 20, 22
    // and 24, unlike the four-byte width and height of a 40-byte header.
    setU32(core, 14, 12);
    setU16(core, 18, 2);
    setU16(core, 20, 2);
    setU16(core, 22, 1);
    setU16(core, 24, 1);
    core += QByteArray("\x00\x00\xFF"
                       "\xFF\xFF\xFF",
                       6); // red, white
    // Pixels start right after the 6 palette bytes: 14 + 12 + 6 = 32.
    setU32(core, 10, quint32(core.size()));
    core += QByteArray("\x40\0\0\0"
                       "\x80\0\0\0",
                       8); // bottom row 01, top row 10
    BitmapReadResult r = readBitmapFile(core);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.image.format(), QImage::Format_Mono);
    // Palette entries are ordered blue, green, red, so index 0 is red; the top row 0x80 gives
    // pixel 0 index 1, which is white, and leaves pixel 1 red.
    EXPECT_EQ(r.image.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(r.image.pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_EQ(r.image.pixel(1, 1), qRgb(255, 255, 255));

    // V5 header, 32 bits with an alpha mask, blue in the high byte.
    QByteArray v5("BM", 2);
    // Twelve more bytes of file header and a 124-byte V5 header; the offset of 138 puts the single
    // pixel directly after the header.
    v5 += QByteArray(12 + 124, '\0');
    setU32(v5, 10, 14 + 124);
    setU32(v5, 14, 124);
    setU32(v5, 18, 1);
    setU32(v5, 22, 1);
    setU16(v5, 26, 1);
    setU16(v5, 28, 32);
    // Compression 3 makes the reader take its masks from the header, here the V5 fields at 54 to
    // 66, alpha included.
    setU32(v5, 30, 3);
    setU32(v5, 54, 0x000000FF); // red
    setU32(v5, 58, 0x0000FF00); // green
    setU32(v5, 62, 0x00FF0000); // blue
    setU32(v5, 66, 0xFF000000); // alpha
    // Read as a little-endian word, the pixel is 0x80302010, so the masks pick red 0x10, green
    // 0x20, blue 0x30 and alpha 0x80.
    v5 += QByteArray("\x10\x20\x30\x80", 4);
    r = readBitmapFile(v5);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.image.pixel(0, 0), qRgba(0x10, 0x20, 0x30, 0x80));
}

// An 8-bit (or 4-bit) 4 x 2 RLE file around the given codes, palette of 16 greys.
QByteArray rleFile(int bitCount, const QByteArray& codes) {
    QByteArray f("BM", 2);
    f += QByteArray(12 + 40, '\0');
    setU32(f, 14, 40);
    setU32(f, 18, 4);
    setU32(f, 22, 2);
    setU16(f, 26, 1);
    setU16(f, 28, quint16(bitCount));
    // Compression 1 pairs with 8 bits and 2 with 4 bits; the damaged-file cases show that RLE8 at
    // 1 bit is refused.
    setU32(f, 30, bitCount == 8 ? 1 : 2);
    // A colour count of 16 at offset 46 limits the palette to 16 entries even at 8 bits, so the
    // pixel offset is 14 + 40 + 16 x 4 = 118.
    setU32(f, 46, 16);
    for (int i = 0; i < 16; ++i)
        f += QByteArray(3, char(i * 16)) + QByteArray(1, '\0');
    setU32(f, 10, quint32(f.size()));
    return f + codes;
}

TEST(BitmapFile, DecodesRle8AndRle4) {
    // Bottom row: run of 3 x colour 5, then one absolute pixel 7 (as a 3-pixel absolute
    // run needs >= 3: use a delta instead). Top row: absolute run 1 2 3 4.
    const QByteArray rle8("\x03\x05\x00\x02\x01\x00" // run, delta (+1, 0)
                          "\x00\x00"                 // end of row
                          "\x00\x04\x01\x02\x03\x04" // absolute 4 pixels
                          "\x00\x01",
                          16);
    BitmapReadResult r = readBitmapFile(rleFile(8, rle8));
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.image.format(), QImage::Format_Indexed8);
    const int bottom[] = {5, 5, 5, 0}, top[] = {1, 2, 3, 4};
    for (int x = 0; x < 4; ++x) {
        // The delta skips bottom pixel 3, which keeps index 0, the value a decoded picture starts
        // from.
        EXPECT_EQ(r.image.pixelIndex(x, 1), bottom[x]);
        EXPECT_EQ(r.image.pixelIndex(x, 0), top[x]);
    }
    // RLE4: a run alternates the two nibbles; an absolute run of 3 pads to 2 bytes.
    const QByteArray rle4("\x04\x9A\x00\x00"
                          "\x00\x03\x12\x30\x00\x01",
                          10);
    // The code 04 9A gives four pixels that alternate between 9 and A. Then 00 03 reads the three
    // nibbles 1, 2, 3 from the two bytes 12 30, which already form an even count, before 00 01
    // ends the file.
    r = readBitmapFile(rleFile(4, rle4));
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    const int bottom4[] = {9, 10, 9, 10}, top4[] = {1, 2, 3, 0};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(r.image.pixelIndex(x, 1), bottom4[x]);
        EXPECT_EQ(r.image.pixelIndex(x, 0), top4[x]);
    }
    // Runs longer than the row are clipped, not written past it.
    r = readBitmapFile(rleFile(8, QByteArray("\xFF\x03\x00\x00\xFF\x04\x00\x01", 8)));
    // A run of 255 pixels of 3 fills the 4-pixel bottom row and nothing more; the end-of-row code
    // then moves to the top row, whose last pixel the second run sets to 4.
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.image.pixelIndex(3, 0), 4);
    // Runs that cross the right edge keep the pixels before it, of encoded and absolute
    // runs alike, and the next code starts where the row ends.
    const QByteArray crossing("\x02\x01"                 // 1 1
                              "\x00\x03\x02\x03\x0F\x00" // absolute 2 3 | 15 dropped
                              "\x05\x0E"                 // all dropped
                              "\x00\x00"                 // end of row
                              "\x00\x02\x03\x00"         // delta to x = 3
                              "\x05\x0C"                 // 12 | four dropped
                              "\x00\x01",
                              20);
    // The 3-byte absolute run is followed by a pad byte so that codes stay on two-byte boundaries;
    // on the top row the delta 03 00 leaves room for only one pixel of 12.
    r = readBitmapFile(rleFile(8, crossing));
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    const int crossingBottom[] = {1, 1, 2, 3}, crossingTop[] = {0, 0, 0, 12};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(r.image.pixelIndex(x, 1), crossingBottom[x]) << x;
        EXPECT_EQ(r.image.pixelIndex(x, 0), crossingTop[x]) << x;
    }
}

TEST(BitmapFile, RefusesDamagedFiles) {
    // A 16 x 4 mono file is 14 + 40 + 8 + 4 x 4 = 78 bytes, with its palette at 54 to 61 and its
    // rows at 62 to 77.
    const QByteArray good = writeBitmapFile(monoPicture(16, 4, qRgb(0, 0, 0), qRgb(9, 9, 9)));
    // A 4 x 4 16-bit file carries its three masks at 54, 58 and 62, the fields the mask cases
    // damage.
    const QByteArray good16 = writeBitmapFile(colourPicture(4, 4), 16);
    using Mutation = std::function<void(QByteArray&)>;
    // Among the mask cases, 0xA000 has a gap between its set bits, 0x0FE0 shares bit 11 with red
    // 0xF800, and 0x1F0000 reaches past the 16 bits a pixel holds. A palette count of 3 asks for
    // more entries than 1 bit can index, and cutting the file to 58 bytes ends it inside the
    // palette.
    const struct {
        const char* what;
        QByteArray base;
        // The RLE cases need no damage, so their mutation does nothing. The code 02 01 has no end
        // code, 00 09 01 announces nine absolute pixels but holds one, and 00 02 01 is a delta
        // missing its second byte.
        Mutation mutate;
        BitmapError error;
    } cases[] = {
        {"empty", good, [](QByteArray& f) { f.clear(); }, BitmapError::TooShort},
        {"cut in header", good, [](QByteArray& f) { f.truncate(30); }, BitmapError::TooShort},
        {"signature", good, [](QByteArray& f) { f[0] = 'P'; }, BitmapError::NotABitmap},
        {"header size", good, [](QByteArray& f) { setU32(f, 14, 41); }, BitmapError::BadHeader},
        {"planes", good, [](QByteArray& f) { setU16(f, 26, 2); }, BitmapError::BadHeader},
        {"bit count", good, [](QByteArray& f) { setU16(f, 28, 7); }, BitmapError::BadHeader},
        {"compression", good, [](QByteArray& f) { setU32(f, 30, 9); }, BitmapError::BadHeader},
        {"RLE8 at 1 bit", good, [](QByteArray& f) { setU32(f, 30, 1); }, BitmapError::BadHeader},
        {"width 0", good, [](QByteArray& f) { setU32(f, 18, 0); }, BitmapError::BadSize},
        {"width negative", good, [](QByteArray& f) { setU32(f, 18, quint32(-4)); },
         BitmapError::BadSize},
        {"height huge", good, [](QByteArray& f) { setU32(f, 22, 30001); }, BitmapError::BadSize},
        {"height INT_MIN", good, [](QByteArray& f) { setU32(f, 22, 0x80000000u); },
         BitmapError::BadSize},
        {"too many pixels", good,
         [](QByteArray& f) {
             // The file holds only 16 bytes of rows, yet BadSize rather than TruncatedPixels is
             // expected, so the pixel count is refused before the rows are checked.
             setU32(f, 18, 30000);
             setU32(f, 22, 30000);
         },
         BitmapError::BadSize},
        {"palette too big", good, [](QByteArray& f) { setU32(f, 46, 3); }, BitmapError::BadPalette},
        {"palette cut", good, [](QByteArray& f) { f.truncate(58); }, BitmapError::BadPalette},
        {"offset inside headers", good, [](QByteArray& f) { setU32(f, 10, 20); },
         BitmapError::BadPixelOffset},
        {"offset past end", good, [](QByteArray& f) { setU32(f, 10, 5000); },
         BitmapError::BadPixelOffset},
        {"rows cut", good, [](QByteArray& f) { f.chop(5); }, BitmapError::TruncatedPixels},
        {"rows claim more", good, [](QByteArray& f) { setU32(f, 22, 400); },
         BitmapError::TruncatedPixels},
        {"mask empty", good16, [](QByteArray& f) { setU32(f, 54, 0); }, BitmapError::BadBitFields},
        {"mask gapped", good16, [](QByteArray& f) { setU32(f, 54, 0xA000); },
         BitmapError::BadBitFields},
        {"mask overlaps", good16, [](QByteArray& f) { setU32(f, 58, 0x0FE0); },
         BitmapError::BadBitFields},
        {"mask too wide", good16, [](QByteArray& f) { setU32(f, 54, 0x1F0000); },
         BitmapError::BadBitFields},
        {"RLE without end", rleFile(8, QByteArray("\x02\x01", 2)), [](QByteArray&) {},
         BitmapError::BadRle},
        {"RLE absolute cut", rleFile(8, QByteArray("\x00\x09\x01", 3)), [](QByteArray&) {},
         BitmapError::BadRle},
        {"RLE delta cut", rleFile(8, QByteArray("\x00\x02\x01", 3)), [](QByteArray&) {},
         BitmapError::BadRle},
        {"RLE top-down", rleFile(8, QByteArray("\x00\x01", 2)),
         [](QByteArray& f) { setU32(f, 22, quint32(-2)); }, BitmapError::BadHeader},
    };
    for (const auto& tc : cases) {
        QByteArray f = tc.base;
        tc.mutate(f);
        const BitmapReadResult r = readBitmapFile(f);
        // Errors are compared as ints so that gtest can print them; every refusal must also carry
        // a message and leave the image null.
        EXPECT_EQ(int(r.error), int(tc.error)) << tc.what << ": " << r.message.toStdString();
        EXPECT_FALSE(r.message.isEmpty()) << tc.what;
        EXPECT_TRUE(r.image.isNull()) << tc.what;
    }
}

// Inputs that once made the reader fail under the fuzzer (a crash, or a run too slow):
// each must now be read or refused with a reason.
TEST(BitmapFile, FuzzRegressionInputs) {
    const QDir dir(test::testDataDir() + QStringLiteral("/data/fuzz/bitmap_file"));
    const QStringList names = dir.entryList(QDir::Files);
    // An empty list fails the test, so a missing or empty data folder cannot pass with nothing
    // read.
    EXPECT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const BitmapReadResult r = readBitmapFile(f.readAll());
        // No particular result is required, only that the read returns either success or a refusal
        // with a message.
        EXPECT_TRUE(r.ok() || !r.message.isEmpty()) << name.toStdString();
    }
}

} // namespace
} // namespace kelvane
