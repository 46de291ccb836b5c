// The byte codec of the parameter file: item order, record layouts, and refusal of
// every kind of damaged file. Blobs are arbitrary bytes here; the pictures and texts
// inside are checked by the round-trip tests.
#include "document/design_content.h"
#include "document/parameter_file.h"
#include "test_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>

namespace kelvane {
namespace {

using test::ScopedLocale;

// Reads a little-endian T at a byte offset. memcpy makes the read legal at any alignment; the
// caller must keep offset + sizeof(T) inside the array.
template <typename T> T at(const QByteArray& b, qsizetype offset) {
    T v;
    std::memcpy(&v, b.constData() + offset, sizeof v);
    return qFromLittleEndian(v);
}
// Reads the eight bytes as an integer so that qFromLittleEndian swaps them, then copies the bits
// into a double unchanged.
double doubleAt(const QByteArray& b, qsizetype offset) {
    const std::uint64_t bits = at<std::uint64_t>(b, offset);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// A design whose every blob and text is small and distinct.
DesignFile smallDesign() {
    DesignFile f;
    f.ContourSegmentCount = 2;
    // A count of 2 needs 2 + 5 = 7 segment records, so record 6 is the last one stored.
    f.ContourSegments.assign(7, ContourSegment{});
    f.ContourSegments[1] = {1.5, -2.5, 3.25, 4.0};
    f.ContourSegments[6] = {9, 9, 9, 9};
    for (int i = 1; i <= kCentrePictureCount; ++i)
        f.CentrePictureBmp[i] = QByteArray(i, char('a' + i));
    for (int i = 1; i <= kRingLineCount; ++i)
        f.UnderlinePictureBmp[i] = QByteArray(1, char(i));
    f.TopLinesRtf = "top";
    f.BottomLinesRtf = "bottom";
    // An empty text still costs its four-byte length prefix in the layout below.
    f.CentreLinesRtf = "";
    f.Texts.ComboBox1 = QStringLiteral("Top");
    f.Texts.LabeledEdit[1] = QStringLiteral("0.2");
    f.Texts.Edit[18] = QStringLiteral("3");
    f.CheckBox[14] = true;
    f.SpeedButton[35] = true;
    f.SpinEdit1 = 40;
    f.Panel[7] = {0x112233, -5};
    f.TrackBar[4] = 77;
    f.UpDown[2] = 12;
    f.UpDown9Again = -7;
    // -360 here and 0x80000000 in picture 5 are negative 32-bit values, so writer and reader must
    // keep the sign.
    f.UpDown[39] = -360;
    f.UpDown[41] = 3;
    f.RingLines[1].SeparatorKind = 17;
    f.RingLines[1].HeadYield = 0.2;
    f.RingLines[50].UnderlineColour = 0x00ABCDEF;
    f.RingLines[50].Inverted = true;
    // Row 50, editor 2 and centre picture 5 lie inside the ranges the reader checks;
    // RefusesBadCountsLengthsAndIndexValues pushes each one just outside.
    f.CurrentRingRow = 50;
    f.ShapeKind = kShapePolyline;
    f.ActiveRingEditor = 2;
    f.ShapePanelMouseY = -9;
    f.SmudgeMode = true;
    f.ContourRadiusY = 19.5;
    f.CurrentCentrePicture = 5;
    f.Pictures[5] = {1.25, -3.5, 0xFF, std::int32_t(0x80000000u), 90, 95, true, false};
    f.PictureFrame = {1.5, 40, true, false};
    return f;
}

// Uses EXPECT rather than ASSERT, so a failed encode marks the test failed but still returns
// whatever out holds, possibly nothing.
QByteArray encoded(const DesignFile& f) {
    QByteArray out;
    const DesignFileResult r = encodeDesignFile(f, QStringLiteral("t.kvf"), out);
    EXPECT_TRUE(r.ok()) << r.message.toStdString();
    return out;
}

// Offsets of the items of smallDesign(), computed from the format's sizes.
struct Layout {
    // Each member is the one before it plus the size of the item between them. Here that is seven
    // 32-byte segment records after the four-byte count.
    qsizetype segments = 4;
    qsizetype blobs = segments + 7 * 32;
    // This is 35 bytes of centre pictures (five prefixes plus 15 bytes), 250 for fifty one-byte
    // underline pictures, and then "top", "bottom" and "" with their prefixes. From blobs = 228
    // this gives texts = 534.
    qsizetype texts = blobs + (5 * 4 + 15) + 50 * 5 + (4 + 3) + (4 + 6) + 4;
    // There are forty-four texts, each one length byte followed by its characters; only three of
    // them are non-empty.
    qsizetype checkBoxes = texts + 44 + 3 + 3 + 1; // "Top", "0.2", "3"
    qsizetype speedButtons = checkBoxes + 14;
    qsizetype spinEdits = speedButtons + 37;
    qsizetype panels = spinEdits + 8;
    qsizetype trackBars = panels + 56;
    qsizetype upDowns = trackBars + 16;
    // The UpDowns are 41 int32 values.
    qsizetype ringLines = upDowns + 41 * 4;
    // The ring lines are fifty records of 72 bytes each.
    qsizetype smallInts = ringLines + 3600;
    qsizetype ints = smallInts + 16;
    qsizetype flags = ints + 56;
    qsizetype doubles = flags + 11;
    qsizetype pictures = doubles + 160;
    // Pictures are stored field by field across all five: two arrays of five doubles, four arrays
    // of five int32 and two arrays of five bytes, 170 bytes in all.
    qsizetype pictureFrame = pictures + 2 * 40 + 4 * 20 + 2 * 5;
    // Traced through, end comes to 4909 bytes.
    qsizetype end = pictureFrame + 16;
};

TEST(ParameterFileCodec, WritesEveryItemAtItsOffset) {
    ScopedLocale c(QLocale::c());
    const QByteArray b = encoded(smallDesign());
    const Layout l;
    // The size is checked first so that every read below stays inside the array.
    ASSERT_EQ(b.size(), l.end);

    EXPECT_EQ(at<std::int32_t>(b, 0), 2);
    // Segment record 1 starts at 4 + 32, and its second double, 8 bytes in, holds -2.5.
    EXPECT_EQ(doubleAt(b, l.segments + 32 + 8), -2.5);
    EXPECT_EQ(doubleAt(b, l.segments + 6 * 32 + 24), 9.0);
    EXPECT_EQ(at<std::int32_t>(b, l.blobs), 1); // centre picture 1: length 1, "b"
    EXPECT_EQ(b[l.blobs + 4], 'b');
    EXPECT_EQ(b.mid(l.texts, 4), QByteArray("\x03Top"));
    EXPECT_EQ(b.mid(l.texts + 4 + 4, 4), QByteArray("\x03"
                                                    "0.2"));
    EXPECT_EQ(b[l.checkBoxes + 13], 1);
    // SpeedButton35 sits 36 bytes into the 37-byte item.
    EXPECT_EQ(b[l.speedButtons + 2 + 34], 1);
    EXPECT_EQ(at<std::int32_t>(b, l.spinEdits), 40);
    // Panel7 is the seventh 8-byte record, and its second int32 holds -5.
    EXPECT_EQ(at<std::int32_t>(b, l.panels + 6 * 8 + 4), -5);
    EXPECT_EQ(at<std::int32_t>(b, l.trackBars + 12), 77);
    // UpDown2 first, UpDown9 twice, UpDown39 is the 39th item, signs extended.
    EXPECT_EQ(at<std::int32_t>(b, l.upDowns), 12);
    EXPECT_EQ(at<std::int32_t>(b, l.upDowns + 8 * 4), -7);
    EXPECT_EQ(at<std::int32_t>(b, l.upDowns + 38 * 4), -360);

    // RingLine 1 and 50: fields at their offsets, padding zero.
    const qsizetype r1 = l.ringLines, r50 = l.ringLines + 49 * 72;
    // r50 skips 49 records of 72 bytes.
    EXPECT_EQ(std::uint8_t(b[r1]), 17);
    // These are every byte of the record that no field covers, and each must be written as zero.
    for (qsizetype pad : {1, 2, 3, 4, 5, 6, 7, 22, 23, 36, 37, 38, 39, 58, 59, 68, 69, 70, 71})
        EXPECT_EQ(b[r1 + pad], 0) << "padding byte " << pad;
    EXPECT_EQ(doubleAt(b, r1 + 40), 0.2);
    // Fields that smallDesign() leaves untouched must still come out as 0.1, 40, 1 and 100.
    EXPECT_EQ(doubleAt(b, r1 + 48), 0.1);
    EXPECT_EQ(at<std::int32_t>(b, r1 + 16), 40);
    EXPECT_EQ(b[r1 + 20], 1);
    EXPECT_EQ(at<std::int32_t>(b, r1 + 24), 100);
    EXPECT_EQ(b[r50 + 57], 1);
    EXPECT_EQ(at<std::uint32_t>(b, r50 + 64), 0x00ABCDEFu);

    EXPECT_EQ(at<std::int32_t>(b, l.smallInts + 4), 50);
    EXPECT_EQ(at<std::int32_t>(b, l.smallInts + 8), 1);
    EXPECT_EQ(at<std::int32_t>(b, l.ints + 13 * 4), -9);
    EXPECT_EQ(b[l.flags + 10], 1);
    EXPECT_EQ(doubleAt(b, l.doubles + 19 * 8), 19.5);
    EXPECT_EQ(doubleAt(b, l.pictures + 4 * 8), 1.25);
    // This skips the 80 bytes of doubles and the first 20-byte int32 array, then takes index 4
    // (picture 5) of the second array.
    EXPECT_EQ(at<std::uint32_t>(b, l.pictures + 80 + 20 + 16), 0x80000000u);
    EXPECT_EQ(b[l.pictures + 160 + 4], 1);
    EXPECT_EQ(doubleAt(b, l.pictureFrame), 1.5);
    EXPECT_EQ(at<std::int32_t>(b, l.pictureFrame + 8), 40);
    // The picture frame's last four bytes are 1, 0, 0, 0.
    EXPECT_EQ(b.mid(l.pictureFrame + 12), QByteArray("\x01\x00\x00\x00", 4));
}

TEST(ParameterFileCodec, CircleStoresFiveSegmentRecords) {
    DesignFile f = smallDesign();
    f.ContourSegmentCount = 0;
    f.ContourSegments.assign(5, ContourSegment{});
    const QByteArray b = encoded(f);
    EXPECT_EQ(at<std::int32_t>(b, 0), 0);
    // A count of 0 still stores five records, so centre picture 1's length lies at 4 + 5 × 32.
    EXPECT_EQ(at<std::int32_t>(b, 4 + 5 * 32), 1) << "centre picture 1 follows five records";
}

TEST(ParameterFileCodec, DecodesWhatItEncodes) {
    const DesignFile f = smallDesign();
    const QByteArray b = encoded(f);
    DesignFile back;
    const DesignFileResult r = decodeDesignFile(b, QStringLiteral("t.kvf"), back);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    // Re-encoding what was decoded gives the same bytes, so no field is lost or moved on the way
    // through.
    EXPECT_EQ(encoded(back), b);
    EXPECT_EQ(back.UpDown9Again, -7);
    EXPECT_EQ(back.Pictures[5].OpenedColour, std::int32_t(0x80000000));
    EXPECT_EQ(back.RingLines[50].UnderlineColour, 0x00ABCDEFu);
}

// Reading rules: only the byte 1 is true, positions keep their low 16 bits, the small
// integers their low byte, padding is ignored.
TEST(ParameterFileCodec, ReadsFlagsPositionsAndSmallIntegersByTheirLowBits) {
    QByteArray b = encoded(smallDesign());
    const Layout l;
    // A flag byte of 2 is nonzero, yet only the byte 1 reads as true.
    b[l.checkBoxes + 13] = 2;
    // Only the low 16 bits, 0x0005, are kept.
    qToLittleEndian<std::int32_t>(0x7FFF0005, b.data() + l.upDowns);
    qToLittleEndian<std::int32_t>(0x00000132, b.data() + l.smallInts + 4); // row 0x32 = 50
    // Padding byte 3 of the first ring line is overwritten; the SeparatorKind in byte 0 must still
    // read 17.
    b[l.ringLines + 3] = char(0xEE);
    DesignFile back;
    ASSERT_TRUE(decodeDesignFile(b, QStringLiteral("t.kvf"), back).ok());
    EXPECT_FALSE(back.CheckBox[14]);
    EXPECT_EQ(back.UpDown[2], 5);
    EXPECT_EQ(back.CurrentRingRow, 50);
    EXPECT_EQ(back.RingLines[1].SeparatorKind, 17);
}

TEST(ParameterFileCodec, RefusesEveryCutFile) {
    const QByteArray b = encoded(smallDesign());
    // Every prefix is tried, from the empty file up to one byte short.
    for (qsizetype n = 0; n < b.size(); ++n) {
        DesignFile back;
        // This is a sentinel: the decoder must assign the output only when the whole file reads.
        back.SpinEdit1 = 1234;
        const DesignFileResult r = decodeDesignFile(b.left(n), QStringLiteral("cut.kvf"), back);
        ASSERT_EQ(r.fault, DesignFileFault::EndsEarly) << "cut at " << n;
        ASSERT_TRUE(r.message.startsWith(QStringLiteral(
            "cut.kvf is not a Kelvane design, or it is damaged (the file ends inside item")))
            << r.message.toStdString();
        ASSERT_EQ(back.SpinEdit1, 1234) << "output assigned for a cut at " << n;
    }
}

TEST(ParameterFileCodec, NamesTheItemWhereTheFileEnds) {
    const QByteArray b = encoded(smallDesign());
    const Layout l;
    DesignFile back;
    // The cut falls 100 bytes into RingLines, inside its second record, and the message counts
    // RingLines as item 15.
    const DesignFileResult r = decodeDesignFile(b.left(l.ringLines + 100), "x.kvf", back);
    EXPECT_TRUE(r.message.contains(QStringLiteral("item 15 (RingLines)")))
        << r.message.toStdString();
}

// Each case is one damaged copy of the good file and the fault it must produce.
struct BadFile {
    const char* name;
    qsizetype offset; // where an int32 is overwritten (-1: append a byte)
    std::int32_t value;
    DesignFileFault fault;
};

TEST(ParameterFileCodec, RefusesBadCountsLengthsAndIndexValues) {
    const Layout l;
    // 997 + 5 = 1002 records, one more than the 1001 the file may hold.
    const BadFile cases[] = {
        {"bytes after item 28", -1, 0, DesignFileFault::BytesAfterEnd},
        {"negative segment count", 0, -1, DesignFileFault::BadSegmentCount},
        {"N + 5 above 1001", 0, 997, DesignFileFault::BadSegmentCount},
        {"huge segment count", 0, 0x7FFFFFFF, DesignFileFault::BadSegmentCount},
        {"negative blob length", l.blobs, -1, DesignFileFault::BadBlobLength},
        {"blob length above the limit", l.blobs, 14'999'941, DesignFileFault::BadBlobLength},
        {"shape kind 0", l.smallInts + 8, 0, DesignFileFault::BadValue},
        {"shape kind 6", l.smallInts + 8, 6, DesignFileFault::BadValue},
        {"current row 0", l.smallInts + 4, 0, DesignFileFault::BadValue},
        {"current row 51", l.smallInts + 4, 51, DesignFileFault::BadValue},
        {"active editor 3", l.smallInts + 12, 3, DesignFileFault::BadValue},
        {"centre picture 6", l.ints + 11 * 4, 6, DesignFileFault::BadValue},
        {"centre picture 0", l.ints + 11 * 4, 0, DesignFileFault::BadValue},
    };
    const QByteArray good = encoded(smallDesign());
    for (const BadFile& c : cases) {
        QByteArray b = good;
        // A single trailing zero byte is enough to give BytesAfterEnd.
        if (c.offset < 0)
            b.append('\0');
        else
            qToLittleEndian<std::int32_t>(c.value, b.data() + c.offset);
        DesignFile back;
        const DesignFileResult r = decodeDesignFile(b, QStringLiteral("bad.kvf"), back);
        EXPECT_EQ(r.fault, c.fault) << c.name << ": " << r.message.toStdString();
        EXPECT_TRUE(r.message.startsWith(
            QStringLiteral("bad.kvf is not a Kelvane design, or it is damaged (")))
            << c.name;
    }
}

// A person reads what is wrong first, then the detail.
TEST(ParameterFileCodec, DamagedFileMessageSaysSoBeforeTheDetail) {
    QByteArray b = encoded(smallDesign());
    // The message below repeats this count and the allowed range, 0 to 996.
    qToLittleEndian<std::int32_t>(-910065416, b.data());
    DesignFile back;
    // Only the file name, not the folder, starts the codec's message.
    const DesignFileResult r = decodeDesignFile(b, QStringLiteral("/home/a/design.kvf"), back);
    EXPECT_EQ(r.message, QStringLiteral("design.kvf is not a Kelvane design, or it is damaged (the "
                                        "contour has -910065416 segments; a design holds 0 to "
                                        "996)."));
}

TEST(ParameterFileCodec, BlobAtTheLimitIsReadAndOneMoreIsRefused) {
    DesignFile f = smallDesign();
    f.CentreLinesRtf = QByteArray(kMaxBlobLength, 'x');
    DesignFile back;
    EXPECT_TRUE(decodeDesignFile(encoded(f), QStringLiteral("t.kvf"), back).ok());
    EXPECT_EQ(back.CentreLinesRtf.size(), kMaxBlobLength);

    f.CentreLinesRtf.append('x');
    // out is filled beforehand so the test can show the encoder leaves it untouched when it
    // refuses.
    QByteArray out = "old";
    EXPECT_EQ(encodeDesignFile(f, QStringLiteral("t.kvf"), out).fault,
              DesignFileFault::BadBlobLength);
    EXPECT_EQ(out, "old");
}

TEST(ParameterFileCodec, WriterRefusesWhatTheFormatCannotHold) {
    DesignFile f = smallDesign();
    // A text takes one length byte, so 256 characters cannot be stored, while 255 can.
    f.Texts.Edit[7] = QString(256, QLatin1Char('1'));
    QByteArray out;
    DesignFileResult r = encodeDesignFile(f, QStringLiteral("t.kvf"), out);
    EXPECT_EQ(r.fault, DesignFileFault::TextTooLong);
    EXPECT_TRUE(r.message.contains(QStringLiteral("Edit7"))) << r.message.toStdString();

    f = smallDesign();
    f.Texts.Edit[7] = QString(255, QLatin1Char('1'));
    EXPECT_TRUE(encodeDesignFile(f, QStringLiteral("t.kvf"), out).ok());

    // 997 .. 999 segments would need records past the 1001 the file may hold.
    f.ContourSegmentCount = 997;
    f.ContourSegments.assign(1001, ContourSegment{});
    // The writer refuses before it writes anything.
    EXPECT_EQ(encodeDesignFile(f, QStringLiteral("t.kvf"), out).fault,
              DesignFileFault::BadSegmentCount);
    f.ContourSegmentCount = 996;
    EXPECT_TRUE(encodeDesignFile(f, QStringLiteral("t.kvf"), out).ok());
}

TEST(ParameterFileCodec, TextsConvertTheDecimalSeparatorBothWays) {
    DesignFile f = smallDesign();
    // The font name holds both a dot and a comma, so the test sees what the conversion does to
    // text that is not a number.
    f.Texts.FontName = QStringLiteral("Font.Name, Bold");
    QByteArray b;
    {
        ScopedLocale dot(QLocale::c());
        b = encoded(f);
    }
    EXPECT_TRUE(b.contains(QByteArray("\x03"
                                      "0.2")));
    // Writing turns the comma into a dot: 0x0F counts the 15 characters of "Font.Name. Bold".
    EXPECT_TRUE(b.contains(QByteArray("\x0F"
                                      "Font.Name. Bold")));
    // Reading now runs under a locale whose decimal separator is a comma.
    ScopedLocale comma(QLocale(QLocale::German, QLocale::Germany));
    DesignFile back;
    ASSERT_TRUE(decodeDesignFile(b, QStringLiteral("t.kvf"), back).ok());
    EXPECT_EQ(back.Texts.LabeledEdit[1], QStringLiteral("0,2"));
    // Reading turns every dot into a comma, including the one inside the name.
    EXPECT_EQ(back.Texts.FontName, QStringLiteral("Font,Name, Bold"));
}

TEST(ParameterFileCodec, TextsUseTheSystemCodePage) {
    struct CyrillicSystem {
        // The variable picks code page 1251 for this test only; the destructor removes it again.
        CyrillicSystem() { qputenv("KELVANE_CODEPAGE", "1251"); }
        ~CyrillicSystem() { qunsetenv("KELVANE_CODEPAGE"); }
    } cyrillic;
    DesignFile f = smallDesign();
    f.Texts.fontnamec = QStringLiteral("Шрифт €\u4E2D");
    const QByteArray b = encoded(f);
    // The length byte 8 counts one byte per character, and the CJK character becomes '?'.
    EXPECT_TRUE(b.contains(QByteArray("\x08\xD8\xF0\xE8\xF4\xF2 \x88?"))) << "CJK becomes ?";
    DesignFile back;
    ASSERT_TRUE(decodeDesignFile(b, QStringLiteral("t.kvf"), back).ok());
    EXPECT_EQ(back.Texts.fontnamec, QStringLiteral("Шрифт €?"));

    // 0x98 is the one byte Windows-1251 leaves undefined.
    QByteArray bad = b;
    bad.replace(QByteArray("\xD8\xF0\xE8\xF4\xF2 \x88?"), QByteArray("\xD8\xF0\xE8\xF4\xF2 \x98?"));
    // An undefined byte makes the reader refuse the file rather than guess a character.
    EXPECT_EQ(decodeDesignFile(bad, QStringLiteral("t.kvf"), back).fault, DesignFileFault::BadText);
}

TEST(ParameterFileStorage, SavingReplacesTheFileOnlyWhenComplete) {
    // QTemporaryDir deletes the folder and its files when the test ends.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("design.kvf"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous design");
    }
    DesignFile f = smallDesign();
    f.Texts.Edit[1] = QString(300, QLatin1Char('9'));
    // 300 characters is too long, so the save fails before the old file is touched.
    const DesignFileResult bad = writeDesignFile(path, f);
    EXPECT_EQ(bad.fault, DesignFileFault::TextTooLong);
    // Storage messages start with the full path; the codec messages above use the file name only.
    EXPECT_TRUE(bad.message.startsWith(path + QStringLiteral(" cannot be saved (")));
    QFile check(path);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), "previous design");
    check.close();

    const DesignFileResult missingFolder =
        writeDesignFile(dir.filePath(QStringLiteral("no/such/folder/x.kvf")), smallDesign());
    EXPECT_EQ(missingFolder.fault, DesignFileFault::CannotWrite);

    // This save has to succeed so that the test can read it back and compare the bytes.
    ASSERT_TRUE(writeDesignFile(path, smallDesign()).ok());
    DesignFile back;
    const DesignFileResult r = readDesignFile(path, back);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(encoded(back), encoded(smallDesign()));
    // A single entry shows the temporary file used while saving was renamed or removed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"design.kvf"})
        << "no temporary file left behind";
}

TEST(ParameterFileStorage, MissingFileIsReportedWithItsName) {
    DesignFile back;
    // A path that does not exist gives CannotOpen, and the message starts with that path.
    const DesignFileResult r = readDesignFile(QStringLiteral("/no/such/design.kvf"), back);
    EXPECT_EQ(r.fault, DesignFileFault::CannotOpen);
    EXPECT_TRUE(r.message.startsWith(QStringLiteral("/no/such/design.kvf cannot be opened (")));
}

} // namespace
} // namespace kelvane

namespace kelvane {
namespace {

// The fuzzer's seed is a sound design made outside this code: it must keep reading,
// pictures and texts included, as the format is maintained.
TEST(ParameterFileFuzzInputs, SeedDesignIsSound) {
    // The seed lies beside the test data under the fuzz corpus, so this test depends on that
    // folder layout.
    const QString path =
        test::testDataDir() + QStringLiteral("/../fuzz/corpus/parameter_file/small_polyline.kvf");
    DesignFile f;
    const DesignFileResult r = readDesignFile(path, f);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(f.ContourSegmentCount, 3);
    EXPECT_EQ(f.ShapeKind, kShapePolyline);
    DesignContent content;
    const DesignFileResult c = decodeDesignContent(f, path, content);
    ASSERT_TRUE(c.ok()) << c.message.toStdString();
    // Picture 5 of the seed decodes to an image 12 pixels wide.
    EXPECT_EQ(content.CentrePictures[5].width(), 12);
    EXPECT_EQ(content.TopLines->toPlainText(), QStringLiteral("Top \u00E9"));
}

// Inputs that once made the decoder fail under the fuzzer: each must now be read or
// refused with a message.
TEST(ParameterFileFuzzInputs, RegressionInputsAreReadOrRefused) {
    const QDir dir(test::testDataDir() + QStringLiteral("/data/fuzz/parameter_file"));
    // Every file in the folder is tried, and the test assumes no order.
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files)) {
        DesignFile f;
        const DesignFileResult r = readDesignFile(file.filePath(), f);
        // A refusal passes as long as it carries a message.
        if (!r.ok()) {
            EXPECT_FALSE(r.message.isEmpty()) << file.fileName().toStdString();
            continue;
        }
        DesignContent content;
        const DesignFileResult c = decodeDesignContent(f, file.filePath(), content);
        // The content decode may also fail, but only with a message.
        EXPECT_TRUE(c.ok() || !c.message.isEmpty()) << file.fileName().toStdString();
    }
}

} // namespace
} // namespace kelvane
