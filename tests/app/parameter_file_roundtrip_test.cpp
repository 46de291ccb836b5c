// Designs saved to a parameter file and read back: every document value, picture and
// editor text survives; damaged files are refused and leave the design as it was; the
// info / check / render commands read files through the same path.
#include "app/design_loading.h"
#include "cli/command_line.h"
#include "document/design_apply.h"
#include "document/design_capture.h"
#include "platform/errors.h"
#include "platform/text_charset.h"
#include "test_helpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextStream>

namespace kelvane {

// Declared here so the tests can call the commands directly with their own streams and read what
// was printed.
int runInfoCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int runCheckCommand(const QStringList& args, QTextStream& out, QTextStream& err);

namespace {

using test::ScopedLocale;

// ---------------------------------------------------------------------------------
// Fixtures

QImage filledPicture(int w, int h, QImage::Format format, int seed) {
    // The pattern mixes x, y and the seed, so each picture differs from every other. It is drawn
    // in RGB32 and then converted to the format asked for.
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y,
                         qRgb((x * 37 + seed) & 0xFF, (y * 11 + seed) & 0xFF, (x ^ y) & 0xFF));
    // Threshold dithering makes a one-bit picture a plain cut of each pixel rather than a diffused
    // pattern.
    if (format == QImage::Format_Mono)
        return img.convertToFormat(format, Qt::MonoOnly | Qt::ThresholdDither);
    return img.convertToFormat(format);
}

void appendText(QTextDocument& doc, const QString& text, const QString& family, int points,
                bool bold, bool italic, QColor colour, int charset) {
    QTextCursor c(&doc);
    // Moving to the end makes each call append after the text already there. A "\n" in text starts
    // a new block.
    c.movePosition(QTextCursor::End);
    QTextCharFormat f;
    f.setFontFamilies({family});
    f.setFontPointSize(points);
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(italic);
    f.setForeground(colour);
    setCharset(f, charset);
    c.insertText(text, f);
}

// A design that sets every kind of value away from its start-up value.
void makeRichDesign(SealDocument& d) {
    // Starting from the start-up design means anything this function does not set keeps its
    // start-up value.
    loadStartupDesign(d);
    d.ShapeKind = kShapePolyline;
    d.ShapeSize = 57;
    d.ContourRadius = 12.345;
    // The tiny and negative values must survive the round trip exactly, because expectSameDocument
    // compares doubles with ==.
    d.ContourRadiusX = 1e-300;
    d.ContourRadiusY = -7.25;
    d.PolygonCorners = 2;
    d.ContourSegmentCount = 4;
    // Nine records, 0 to 8, are filled even though the count is 4. expectSameDocument checks count
    // + 5 records, which is exactly these nine.
    for (int i = 0; i <= 8; ++i)
        d.ContourSegments[i] = {i * 1.5, -i * 2.0, i + 0.1, i - 0.3};
    d.ShapeSet = false;
    d.PolylineDrawing = d.PolylineTrailingSegment = true;
    d.ContourRadiusPx = 5, d.ContourRadiusXPx = -6, d.ContourRadiusYPx = 7;
    d.ShapePanelMouseX = 149, d.ShapePanelMouseY = 3;
    d.ContourInnerRadius = 17.5;
    d.FrameLine1Thickness = 0.7, d.FrameLine2Thickness = 0.05, d.FrameLineSpacing = 1.1;
    d.FrameColour = 0x00123456;
    d.PictureFrame = {2.25, 999, false, true};
    d.PictureFrameThicknessShown = 3.5, d.PictureFrameCountShown = 12;
    // Every value depends on i, so rows swapped or shifted by the file would show. Example: i = 3
    // gives separator 4, alignment 0 and a 13x6 RGB888 underline picture.
    for (int i = 1; i <= kRingLineCount; ++i) {
        RingLine& r = d.RingLines[i];
        r.SeparatorKind = std::uint8_t(1 + i % 17);
        r.UnderlineThickness = i * 0.01;
        r.UnderlinePictureCount = i * 3;
        r.UnderlineUniform = i % 2;
        r.UnderlineEachSide = i % 3 == 0;
        r.CharWidthPercent = 50 + i;
        r.CharHeightPercent = 150 - i;
        r.Alignment = i % 3;
        r.HeadYield = -0.5 * i;
        r.FootYield = 0.25 * i;
        r.UnderlinePictured = i % 4 == 0;
        r.Inverted = i % 5 == 0;
        r.OffsetPercent = i - 25;
        r.UnderlineColour = Colour(0x010203 * i);
        // The underline pictures cycle through RGB888, Mono and RGB16, so more than one bit depth
        // is stored and read back.
        d.UnderlinePictures[i] = filledPicture(10 + i, 3 + i % 7,
                                               i % 3 == 0   ? QImage::Format_RGB888
                                               : i % 3 == 1 ? QImage::Format_Mono
                                                            : QImage::Format_RGB16,
                                               i);
    }
    d.CurrentRingRow = 7;
    d.ActiveRingEditor = 2;
    d.RingMmPerPoint = 0.35, d.RingCharSpacing = 0.45;
    d.AutoDistribution = false, d.MinimalSpace = true, d.SplitToSides = true;
    d.CentreMmPerPoint = 0.8;
    d.CentreCharWidthPercent = 80, d.CentreCharHeightPercent = 120;
    d.CentreCharSpacing = 0.3, d.CentreLineSpacing = 0.6, d.InnerContourThickness = 0;
    for (int i = 1; i <= kCentrePictureCount; ++i) {
        CentrePicture& p = d.CentrePictures[i];
        // Picture 4 is an indexed 8-bit picture and the rest are one-bit.
        p.Bitmap = filledPicture(20 + 7 * i, 15 + i,
                                 i == 4 ? QImage::Format_Indexed8 : QImage::Format_Mono, i);
        p.Shown = i % 2 == 1;
        p.AutoSize = i == 2;
        p.WidthPercent = 10 * i, p.HeightPercent = 999 - i;
        p.OffsetX = -1.5 * i, p.OffsetY = 0.125 * i;
        // The colour is blue shifted left by i bits; for i = 3 it is 0x7F8, which
        // ControlItemsShowTheDocument expects in Panel[5].
        p.Colour = Colour(0x0000FF << i), p.OpenedColour = 0x80000005u;
    }
    d.CurrentCentrePicture = 3;
    d.InkColour = 0x00203040;
    d.SmudgeMode = false;
    d.SheetWidth = 14.8, d.SheetHeight = 21.0, d.SheetPlaceX = 3.3, d.SheetPlaceY = 4.4;
    d.SpareInt = -42, d.SpareBool = true;

    // The texts mix charsets, fonts, weights, slants and colours. The embedded "\n" gives the top
    // two rows and the bottom three.
    appendText(*d.TopLines, QStringLiteral("ООО «Ромашка» *"), QStringLiteral("Arial"), 15, true,
               false, Qt::red, kRussianCharset);
    appendText(*d.TopLines, QStringLiteral("\nSecond row"), QStringLiteral("Times New Roman"), 12,
               false, true, QColor(0, 128, 0), kAnsiCharset);
    appendText(*d.BottomLines, QStringLiteral("г. Москва\nline 2\nline 3"), QStringLiteral("Arial"),
               18, false, false, Qt::blue, kRussianCharset);
    appendText(*d.CentreLines, QStringLiteral("ИНН 1234567890\nOGRN"),
               QStringLiteral("Courier New"), 20, true, true, Qt::black, kRussianCharset);

    // The control values are set away from their start-up values too, so the bytes compared by
    // savedBytes cover them as well.
    ControlValues& cv = d.Controls;
    cv.FramePictured = true, cv.QuotationMarks = true, cv.SeparatorsInCorners = true;
    cv.Brightness = 200, cv.InkRed = 0x40, cv.InkGreen = 0x30, cv.InkBlue = 0x20;
    cv.RasterSize = 2800, cv.StrokeCount = 10000, cv.SmudgeGap = 20, cv.RotationAngle = -360;
}

// ---------------------------------------------------------------------------------
// Comparison

struct CharKey {
    // One entry per character with its resolved attributes. The compiler-generated == compares
    // every field.
    QChar ch;
    QString family;
    int points;
    bool bold, italic, underline, strike;
    QRgb colour;
    int charset;
    bool operator==(const CharKey&) const = default;
};

std::vector<CharKey> characters(const QTextDocument& doc) {
    std::vector<CharKey> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QTextCharFormat f = frag.charFormat();
            // Resolving against the document's default font makes an unset attribute compare equal
            // to an explicitly set one of the same value.
            const QFont font = f.font().resolve(doc.defaultFont());
            // A character with no foreground set counts as black.
            const QRgb colour = f.hasProperty(QTextFormat::ForegroundBrush)
                                    ? f.foreground().color().rgb()
                                    : qRgb(0, 0, 0);
            for (QChar ch : frag.text())
                out.push_back({ch, font.family(), qRound(font.pointSizeF()), font.bold(),
                               font.italic(), font.underline(), font.strikeOut(), colour,
                               charsetOf(f) == kDefaultCharset ? kAnsiCharset : charsetOf(f)});
        }
        // Each block boundary adds a '\n' entry with empty fields, but none after the last block.
        if (b.next().isValid())
            out.push_back({QChar('\n'), {}, 0, false, false, false, false, 0, 0});
    }
    return out;
}

void expectSameText(const QTextDocument& a, const QTextDocument& b, const char* which) {
    EXPECT_EQ(a.toPlainText(), b.toPlainText()) << which;
    const auto ca = characters(a), cb = characters(b);
    // ASSERT returns from this helper only, so the loop never indexes past the shorter list.
    ASSERT_EQ(ca.size(), cb.size()) << which;
    for (size_t i = 0; i < ca.size(); ++i) {
        EXPECT_TRUE(ca[i] == cb[i])
            << which << " character " << i << ": " << ca[i].family.toStdString() << " "
            << ca[i].points << " vs " << cb[i].family.toStdString() << " " << cb[i].points;
    }
}

void expectSamePicture(const QImage& a, const QImage& b, const QString& which) {
    ASSERT_EQ(a.size(), b.size()) << which.toStdString();
    // Depth 32 counts as 24, so a 24-bit picture read back in a 32-bit format still matches. The
    // pixels themselves are compared in RGB32.
    EXPECT_EQ(a.depth() == 32 ? 24 : a.depth(), b.depth() == 32 ? 24 : b.depth())
        << which.toStdString();
    EXPECT_EQ(a.convertToFormat(QImage::Format_RGB32), b.convertToFormat(QImage::Format_RGB32))
        << which.toStdString();
}

void expectSameDocument(const SealDocument& a, const SealDocument& b) {
    EXPECT_EQ(a.ShapeKind, b.ShapeKind);
    EXPECT_EQ(a.ShapeSize, b.ShapeSize);
    EXPECT_EQ(a.ContourRadius, b.ContourRadius);
    EXPECT_EQ(a.ContourRadiusX, b.ContourRadiusX);
    EXPECT_EQ(a.ContourRadiusY, b.ContourRadiusY);
    EXPECT_EQ(a.PolygonCorners, b.PolygonCorners);
    EXPECT_EQ(a.ContourSegmentCount, b.ContourSegmentCount);
    // count + 5 records are compared; for a count of 4 that is records 0 to 8.
    for (int i = 0; i < a.ContourSegmentCount + 5; ++i) {
        const ContourSegment &s = a.ContourSegments[i], &t = b.ContourSegments[i];
        EXPECT_TRUE(s.X1 == t.X1 && s.Y1 == t.Y1 && s.X2 == t.X2 && s.Y2 == t.Y2)
            << "segment " << i;
    }
    EXPECT_EQ(a.ShapeSet, b.ShapeSet);
    EXPECT_EQ(a.PolylineDrawing, b.PolylineDrawing);
    EXPECT_EQ(a.PolylineTrailingSegment, b.PolylineTrailingSegment);
    EXPECT_EQ(a.ContourRadiusPx, b.ContourRadiusPx);
    EXPECT_EQ(a.ContourRadiusXPx, b.ContourRadiusXPx);
    EXPECT_EQ(a.ContourRadiusYPx, b.ContourRadiusYPx);
    EXPECT_EQ(a.ShapePanelMouseX, b.ShapePanelMouseX);
    EXPECT_EQ(a.ShapePanelMouseY, b.ShapePanelMouseY);
    EXPECT_EQ(a.ContourInnerRadius, b.ContourInnerRadius);
    EXPECT_EQ(a.FrameLine1Thickness, b.FrameLine1Thickness);
    EXPECT_EQ(a.FrameLine2Thickness, b.FrameLine2Thickness);
    EXPECT_EQ(a.FrameLineSpacing, b.FrameLineSpacing);
    EXPECT_EQ(a.FrameColour, b.FrameColour);
    EXPECT_EQ(a.PictureFrame.Thickness, b.PictureFrame.Thickness);
    EXPECT_EQ(a.PictureFrame.Count, b.PictureFrame.Count);
    EXPECT_EQ(a.PictureFrame.Uniform, b.PictureFrame.Uniform);
    EXPECT_EQ(a.PictureFrame.EachSide, b.PictureFrame.EachSide);
    EXPECT_EQ(a.PictureFrameThicknessShown, b.PictureFrameThicknessShown);
    EXPECT_EQ(a.PictureFrameCountShown, b.PictureFrameCountShown);
    for (int i = 1; i <= kRingLineCount; ++i) {
        const RingLine &r = a.RingLines[i], &s = b.RingLines[i];
        EXPECT_TRUE(r.SeparatorKind == s.SeparatorKind &&
                    r.UnderlineThickness == s.UnderlineThickness &&
                    r.UnderlinePictureCount == s.UnderlinePictureCount &&
                    r.UnderlineUniform == s.UnderlineUniform &&
                    r.UnderlineEachSide == s.UnderlineEachSide &&
                    r.CharWidthPercent == s.CharWidthPercent &&
                    r.CharHeightPercent == s.CharHeightPercent && r.Alignment == s.Alignment &&
                    r.HeadYield == s.HeadYield && r.FootYield == s.FootYield &&
                    r.UnderlinePictured == s.UnderlinePictured && r.Inverted == s.Inverted &&
                    r.OffsetPercent == s.OffsetPercent && r.UnderlineColour == s.UnderlineColour)
            << "ring row " << i;
        // Each ring row's underline picture is compared by size, depth and pixels.
        expectSamePicture(a.UnderlinePictures[i], b.UnderlinePictures[i],
                          QStringLiteral("underline picture %1").arg(i));
    }
    EXPECT_EQ(a.CurrentRingRow, b.CurrentRingRow);
    EXPECT_EQ(a.ActiveRingEditor, b.ActiveRingEditor);
    EXPECT_EQ(a.RingMmPerPoint, b.RingMmPerPoint);
    EXPECT_EQ(a.RingCharSpacing, b.RingCharSpacing);
    EXPECT_EQ(a.AutoDistribution, b.AutoDistribution);
    EXPECT_EQ(a.MinimalSpace, b.MinimalSpace);
    EXPECT_EQ(a.SplitToSides, b.SplitToSides);
    EXPECT_EQ(a.CentreMmPerPoint, b.CentreMmPerPoint);
    EXPECT_EQ(a.CentreCharWidthPercent, b.CentreCharWidthPercent);
    EXPECT_EQ(a.CentreCharHeightPercent, b.CentreCharHeightPercent);
    EXPECT_EQ(a.CentreCharSpacing, b.CentreCharSpacing);
    EXPECT_EQ(a.CentreLineSpacing, b.CentreLineSpacing);
    EXPECT_EQ(a.InnerContourThickness, b.InnerContourThickness);
    for (int i = 1; i <= kCentrePictureCount; ++i) {
        const CentrePicture &p = a.CentrePictures[i], &q = b.CentrePictures[i];
        EXPECT_TRUE(p.Shown == q.Shown && p.AutoSize == q.AutoSize &&
                    p.WidthPercent == q.WidthPercent && p.HeightPercent == q.HeightPercent &&
                    p.OffsetX == q.OffsetX && p.OffsetY == q.OffsetY && p.Colour == q.Colour &&
                    p.OpenedColour == q.OpenedColour)
            << "centre picture " << i;
        expectSamePicture(p.Bitmap, q.Bitmap, QStringLiteral("centre picture %1").arg(i));
    }
    EXPECT_EQ(a.CurrentCentrePicture, b.CurrentCentrePicture);
    EXPECT_EQ(a.InkColour, b.InkColour);
    EXPECT_EQ(a.SmudgeMode, b.SmudgeMode);
    EXPECT_EQ(a.SheetWidth, b.SheetWidth);
    EXPECT_EQ(a.SheetHeight, b.SheetHeight);
    EXPECT_EQ(a.SheetPlaceX, b.SheetPlaceX);
    EXPECT_EQ(a.SheetPlaceY, b.SheetPlaceY);
    EXPECT_EQ(a.SpareInt, b.SpareInt);
    EXPECT_EQ(a.SpareBool, b.SpareBool);
    const ControlValues &c = a.Controls, &e = b.Controls;
    EXPECT_EQ(c.FramePictured, e.FramePictured);
    EXPECT_EQ(c.QuotationMarks, e.QuotationMarks);
    EXPECT_EQ(c.SeparatorsInCorners, e.SeparatorsInCorners);
    EXPECT_EQ(c.Brightness, e.Brightness);
    EXPECT_EQ(c.InkRed, e.InkRed);
    EXPECT_EQ(c.InkGreen, e.InkGreen);
    EXPECT_EQ(c.InkBlue, e.InkBlue);
    EXPECT_EQ(c.RasterSize, e.RasterSize);
    EXPECT_EQ(c.StrokeCount, e.StrokeCount);
    EXPECT_EQ(c.SmudgeGap, e.SmudgeGap);
    EXPECT_EQ(c.RotationAngle, e.RotationAngle);
    // The three editors are compared character by character, after their plain text.
    expectSameText(*a.TopLines, *b.TopLines, "top lines");
    expectSameText(*a.BottomLines, *b.BottomLines, "bottom lines");
    expectSameText(*a.CentreLines, *b.CentreLines, "centre lines");
}

// The bytes a document is saved as (all 28 items).
QByteArray savedBytes(const SealDocument& doc) {
    QByteArray out;
    const DesignFileResult r = encodeDesignFile(captureDesign(doc), QStringLiteral("m"), out);
    EXPECT_TRUE(r.ok()) << r.message.toStdString();
    return out;
}

// The ASSERT returns only from this helper; the calling test goes on.
void save(const SealDocument& doc, const QString& path) {
    const DesignFileResult r = writeDesignFile(path, captureDesign(doc));
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Each test gets a fresh temporary folder, removed when the test ends.
class ParameterFileRoundTrip : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

// ---------------------------------------------------------------------------------

TEST_F(ParameterFileRoundTrip, StartupDesignComesBackOverADifferentOne) {
    // Loading the start-up file over the rich design must reset every value, not only those the
    // two designs share.
    SealDocument startup, other;
    loadStartupDesign(startup);
    makeRichDesign(other);
    save(startup, path("startup.kvf"));
    loadDesignFile(other, path("startup.kvf"));
    expectSameDocument(startup, other);
    EXPECT_EQ(savedBytes(startup), savedBytes(other)) << "all 28 items";
}

TEST_F(ParameterFileRoundTrip, EveryKindOfValueComesBackOverTheStartupDesign) {
    SealDocument rich, target;
    makeRichDesign(rich);
    loadStartupDesign(target);
    // These two values are not in the file, so loading must leave them as they were.
    target.Controls.SubPictureWidthPercent = 150; // not stored: must stay
    target.SubPictureOffsetX = 2.5;
    save(rich, path("rich.kvf"));
    loadDesignFile(target, path("rich.kvf"));
    expectSameDocument(rich, target);
    EXPECT_EQ(savedBytes(rich), savedBytes(target)) << "all 28 items";
    EXPECT_EQ(target.Controls.SubPictureWidthPercent, 150);
    EXPECT_EQ(target.SubPictureOffsetX, 2.5);
}

TEST_F(ParameterFileRoundTrip, ControlItemsShowTheDocument) {
    SealDocument rich;
    makeRichDesign(rich);
    // The C locale makes the number texts use a dot.
    ScopedLocale c(QLocale::c());
    const DesignFile f = captureDesign(rich);
    // Row 7 is current and its alignment is 7 % 3 = 1. The active editor is 2, the bottom one,
    // whose text is Arial 18.
    EXPECT_EQ(f.Texts.ComboBox1, QStringLiteral("Top"));  // row 7: alignment 1
    EXPECT_EQ(f.Texts.FontName, QStringLiteral("Arial")); // bottom editor is active
    EXPECT_EQ(f.Texts.FontSize, QStringLiteral("18"));
    EXPECT_EQ(f.Texts.fontnamec, QStringLiteral("Courier New"));
    // -3.5 is row 7's HeadYield, -0.5 * 7.
    EXPECT_EQ(f.Texts.LabeledEdit[1], QStringLiteral("-3.5"));
    EXPECT_EQ(f.Texts.LabeledEdit[11], QStringLiteral("30"));
    // Segment 2's X1 is 2 * 1.5 = 3.
    EXPECT_EQ(f.Texts.Edit[6], QStringLiteral("3")); // polyline: X1 of segment 2
    EXPECT_EQ(f.Texts.Edit[12], QStringLiteral("6.3"));
    EXPECT_TRUE(f.SpeedButton[4]); // polyline button down
    EXPECT_TRUE(f.SpeedButton[29] && !f.SpeedButton[28]);
    EXPECT_EQ(f.UpDown[21], 51 - 7);
    EXPECT_EQ(f.UpDown[32], 6 - 3);
    // Panel 5 shows the colour of centre picture 3, the current one.
    EXPECT_EQ(f.Panel[5].Colour, std::int32_t(0x0000FF << 3));
}

TEST_F(ParameterFileRoundTrip, CircleStoresFiveSegmentRecords) {
    SealDocument startup;
    loadStartupDesign(startup);
    const QByteArray b = savedBytes(startup);
    EXPECT_EQ(b.left(4), QByteArray(4, '\0'));
    DesignFile f;
    ASSERT_TRUE(decodeDesignFile(b, QStringLiteral("m"), f).ok());
    // The decoded start-up design has five segment records.
    EXPECT_EQ(f.ContourSegments.size(), 5u);
}

TEST_F(ParameterFileRoundTrip, NumberTextsWrittenUnderADotOpenUnderAComma) {
    SealDocument rich;
    makeRichDesign(rich);
    {
        ScopedLocale dot(QLocale::c());
        // The scope ends the C locale, so the file is written with dots and read under a German
        // locale with a decimal comma.
        save(rich, path("dot.kvf"));
    }
    ScopedLocale comma(QLocale(QLocale::German, QLocale::Germany));
    DesignFile f;
    ASSERT_TRUE(readDesignFile(path("dot.kvf"), f).ok());
    // The number texts come back written with a comma, for example FrameLine1Thickness 0.7 as
    // "0,7" and SheetWidth 14.8 as "14,8", yet loading the file must still give the same doubles.
    EXPECT_EQ(f.Texts.Edit[1], QStringLiteral("0,7"));
    EXPECT_EQ(f.Texts.LabeledEdit[18], QStringLiteral("14,8"));
    SealDocument target;
    loadStartupDesign(target);
    loadDesignFile(target, path("dot.kvf"));
    expectSameDocument(rich, target);
}

TEST_F(ParameterFileRoundTrip, AFontNameWithACommaComesBackWithTheSeparator) {
    SealDocument doc;
    loadStartupDesign(doc);
    QFont f = doc.TopLines->defaultFont();
    f.setFamily(QStringLiteral("Acme, Inc. Sans"));
    doc.TopLines->setDefaultFont(f);
    ScopedLocale dot(QLocale::c());
    save(doc, path("font.kvf"));
    DesignFile back;
    ASSERT_TRUE(readDesignFile(path("font.kvf"), back).ok());
    // Only the font-name text is checked: its comma comes back as a dot.
    EXPECT_EQ(back.Texts.FontName, QStringLiteral("Acme. Inc. Sans"));
}

TEST_F(ParameterFileRoundTrip, DamagedFilesLeaveTheDesignUntouched) {
    SealDocument rich;
    makeRichDesign(rich);
    const QByteArray good = savedBytes(rich);
    // The damage is made in the captured file, so the encoder writes it and only reading it must
    // fail.
    DesignFile badPicture = captureDesign(rich);
    badPicture.CentrePictureBmp[3] = "BM this is no bitmap";
    DesignFile badText = captureDesign(rich);
    badText.BottomLinesRtf = "{\\rtf1\\ansi never closed";
    QByteArray badPictureBytes, badTextBytes;
    ASSERT_TRUE(encodeDesignFile(badPicture, "m", badPictureBytes).ok());
    ASSERT_TRUE(encodeDesignFile(badText, "m", badTextBytes).ok());

    struct Case {
        const char* name;
        QByteArray bytes;
        const char* says;
    };
    // Each case gives the text that the error message must contain. The cuts are taken from the
    // good file's bytes, so dropping one byte or 16 bytes both end inside item 28.
    const Case cases[] = {
        {"empty file", QByteArray(), "ends inside item 1"},
        {"cut in the segment records", good.left(100), "ends inside item 2"},
        {"cut in a centre picture", good.left(4 + 9 * 32 + 4 + 10), "centre picture 1"},
        {"cut in the texts", good.left(good.size() - 4000), "ends inside item"},
        {"cut before item 28", good.left(good.size() - 16), "item 28"},
        {"cut one byte short", good.left(good.size() - 1), "item 28"},
        {"a byte after item 28", good + QByteArray(1, '\0'), "follow the last item"},
        {"a bad bitmap", badPictureBytes, "centre picture 3 is not a readable bitmap"},
        {"a bad RTF", badTextBytes, "the bottom lines is not a readable RTF"},
    };
    // One document serves all cases. Its saved bytes are compared after each case, so a partly
    // applied load would show at once.
    SealDocument doc;
    loadStartupDesign(doc);
    const QByteArray before = savedBytes(doc);
    for (const Case& c : cases) {
        writeBytes(path("bad.kvf"), c.bytes);
        // A damaged file must throw FileError; returning normally is a failure.
        try {
            loadDesignFile(doc, path("bad.kvf"));
            ADD_FAILURE() << c.name << " was read";
        } catch (const FileError& e) {
            // The message names the file by its base name, not the full path.
            EXPECT_TRUE(e.message().startsWith(
                QStringLiteral("bad.kvf is not a Kelvane design, or it is damaged (")))
                << c.name << ": " << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.says)))
                << c.name << ": " << e.message().toStdString();
        }
        EXPECT_EQ(savedBytes(doc), before) << c.name << " changed the design";
    }
}

TEST_F(ParameterFileRoundTrip, CheckAndInfoCommands) {
    SealDocument rich;
    makeRichDesign(rich);
    // A circle of radius 19 gives the shape line that info is expected to print.
    rich.ShapeKind = kShapeCircle;
    rich.ContourRadius = 19;
    save(rich, path("rich.kvf"));
    // The first 1000 bytes of a sound file make the damaged one.
    writeBytes(path("cut.kvf"), savedBytes(rich).left(1000));

    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    // Read and sound; its crowded rows may still have layout findings (exit 1).
    EXPECT_NE(runCheckCommand({"check", path("rich.kvf")}, out, err), 2);
    EXPECT_TRUE(outText.contains(QStringLiteral("rich.kvf: a sound design file")));
    EXPECT_EQ(runCheckCommand({"check", path("cut.kvf")}, out, err), 2);
    EXPECT_TRUE(errText.contains(QStringLiteral(
        "cut.kvf is not a Kelvane design, or it is damaged (the file ends inside item")))
        << errText.toStdString();

    // Only the standard-output text is cleared; errText keeps what check wrote before.
    outText.clear();
    ScopedLocale dot(QLocale::c());
    EXPECT_EQ(runInfoCommand({"info", path("rich.kvf")}, out, err), 0);
    // Row 3's top text is empty because the top editor holds only two rows.
    for (const char* expected :
         {"Shape: circle, radius 19 mm; shape size 57 mm", "Frame: pictures, 2.25 mm, 999 pictures",
          "  1: top \"ООО «Ромашка» *\", bottom \"г. Москва\"", "  3: top \"\", bottom \"line 3\"",
          "  \"ИНН 1234567890\"", "Pictures shown: 1, 3, 5"})
        EXPECT_TRUE(outText.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                   << outText.toStdString();
}

TEST_F(ParameterFileRoundTrip, RenderCommandDrawsASavedDesign) {
    SealDocument startup;
    loadStartupDesign(startup);
    save(startup, path("s.kvf"));
    // A 250-pixel render must produce a PNG that Qt can read back.
    EXPECT_EQ(runCommandLine({"render", path("s.kvf"), "-o", path("s.png"), "--size", "250"}), 0);
    EXPECT_FALSE(QImage(path("s.png")).isNull());
    writeBytes(path("bad.kvf"), "junk");
    // An unreadable design exits with 2 and leaves no output file behind.
    EXPECT_EQ(runCommandLine({"render", path("bad.kvf"), "-o", path("b.png")}), 2);
    EXPECT_FALSE(QFile::exists(path("b.png")));
}

} // namespace
} // namespace kelvane
