// The centre text: rows out of the centre editor, where their glyphs stand, and a whole
// design with ring and centre text drawn.
#include "../ringtext/ring_text_fixture.h"
#include "centre/centre_text.h"
#include "contour/contour_path.h"
#include "frame/lineit.h"
#include "ringtext/ring_layout.h"
#include "ringtext/separators.h"
#include "test_helpers.h"

#include <QDir>

namespace kelvane {
namespace {

using test::kBlue;
using test::kRed;
using test::spotOf;
using test::TextDesign;
using test::typeInto;

// An empty editor still gives one row with the token height 0.00001, the same height an empty line
// gets in the next check, so row [0] exists before anything is typed.
TEST(CentreRows, LinesBecomeRowsAndEmptyLinesKeepTheirPlace) {
    TextDesign d;
    EXPECT_EQ(buildCentreRows(d.doc).size(), 1u); // an empty editor: one invisible row
    EXPECT_DOUBLE_EQ(buildCentreRows(d.doc)[0].height, 0.00001);

    // The runs join into the text "abc\n\nd\n", which gives three rows: "abc" in mixed sizes, an
    // empty line, and "d".
    typeInto(*d.doc.CentreLines, {{"ab", 10}, {"c", 12}, {"\n\nd\n", 10}});
    const auto rows = buildCentreRows(d.doc);
    ASSERT_EQ(rows.size(), 3u); // the trailing line break adds no row
    EXPECT_EQ(rows[0].cells.size(), 3u);
    // The row takes the height of its tallest run: "ab" at 10 pt and "c" at 12 pt give 12 x 0.5 =
    // 6.0 mm.
    EXPECT_DOUBLE_EQ(rows[0].height, 6.0); // 12 pt x 0.5 mm
    EXPECT_DOUBLE_EQ(rows[1].height, 0.00001);
    EXPECT_EQ(rows[2].cells[0].Char, U'd');
}

TEST(CentreRows, SeparatorsTakeTheKindOfTheRingRowWithTheSameNumber) {
    TextDesign d;
    // Rows are matched to ring rows by 1-based number, so RingLines[2] governs centre row [1], the
    // second row.
    d.doc.RingLines[2].SeparatorKind = 7;
    QString text;
    for (int n = 1; n <= 51; ++n)
        text += QStringLiteral("a*b\n");
    // Each "a*b" line becomes three cells, with the '*' as the separator cell in the middle.
    // Fifty-one lines with a final break give 51 rows.
    typeInto(*d.doc.CentreLines, {{text}});
    const auto rows = buildCentreRows(d.doc);
    ASSERT_EQ(rows.size(), 51u);
    EXPECT_EQ(rows[1].cells[1].FontName, SeparatorFontNames[7]);
    EXPECT_EQ(rows[1].cells[1].Char, separatorChar(7));
    EXPECT_EQ(rows[0].cells[1].Char, separatorChar(1));
    EXPECT_EQ(rows[50].cells[1].Char, separatorChar(1)); // no ring row 51: kind 1
}

// The glyphs past kMaxRowGlyphs are dropped rather than wrapped: the next row is still the "y"
// after the line break.
TEST(CentreRows, ALongRowKeepsItsFirstThousandGlyphs) {
    TextDesign d;
    typeInto(*d.doc.CentreLines, {{QString(1200, u'x') + "\ny"}});
    const auto rows = buildCentreRows(d.doc);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(int(rows[0].cells.size()), kMaxRowGlyphs);
    EXPECT_EQ(rows[1].cells[0].Char, U'y');
}

TEST(CentreGlyphSpots, BlockAtHalfHeightIsCentredOnItsScaledMeasure) {
    TextDesign d;
    d.doc.CentreCharHeightPercent = 50;
    typeInto(*d.doc.CentreLines, {{"A\nB", 10}}); // two rows of 5 mm glyphs
    const auto rows = buildCentreRows(d.doc);
    // One 2 mm advance per row puts the single glyph's centre at 1 - 1 = 0 across the row.
    const auto spots = centreGlyphSpots(rows, {{2.0}, {2.0}}, d.doc);
    // Measured: 50 % of (5 + 0.1 + 5) = 5.05 mm. Drawn: 2.5, then 0.1 + 2.5.
    EXPECT_NEAR(spots[0][0].y, 2.5 - 5.05 / 2, 1e-12);
    // Only the glyphs are scaled by CentreCharHeightPercent. The 0.1 mm gap between rows stays
    // full size, both in the measured block height and in the baselines.
    EXPECT_NEAR(spots[1][0].y, 2.5 + 0.1 + 2.5 - 5.05 / 2, 1e-12);
    EXPECT_NEAR(spots[0][0].x, 0, 1e-12);
}

TEST(CentreGlyphSpots, RowsAreCentredWithTheirSpacing) {
    TextDesign d;
    typeInto(*d.doc.CentreLines, {{"abc", 10}});
    const auto rows = buildCentreRows(d.doc);
    // Advances 1, 2, 3 mm and 0.1 mm between: width 6.2 mm.
    const auto spots = centreGlyphSpots(rows, {{1.0, 2.0, 3.0}}, d.doc);
    // The x of each glyph is the middle of its advance minus half the row width: 0.5, 2.1 and 4.7
    // less 3.1.
    EXPECT_NEAR(spots[0][0].x, 0.5 - 3.1, 1e-12);
    EXPECT_NEAR(spots[0][1].x, 1.0 + 0.1 + 1.0 - 3.1, 1e-12);
    EXPECT_NEAR(spots[0][2].x, 6.2 - 1.5 - 3.1, 1e-12);
    EXPECT_NEAR(spots[0][0].y, 5.0 / 2, 1e-12); // one row: baseline half its height low
}

// Frame, ring rows, inner contour and centre text as the pipeline composes them.
void drawSeal(SealDocument& doc, Canvas& canvas) {
    RenderState state;
    // The canvas in the test is square, so its width alone serves as the target size.
    state.TargetSize = canvas.width();
    state.TargetCentreX = canvas.width() / 2;
    state.TargetCentreY = canvas.height() / 2;
    canvas.fill(kNearWhite);
    // ContourInnerRadius has to be computed from the shape before the frame, ring rows and centre
    // text are placed.
    getradius(doc);
    lineit(doc, state, canvas,
           {.thickness1 = doc.FrameLine1Thickness,
            .thickness2 = doc.FrameLine2Thickness,
            .interval = doc.FrameLineSpacing,
            .colour = doc.FrameColour,
            .settings = doc.PictureFrame});
    putalllines(doc, state, canvas);
    // The inner contour is offset by state.CurrentInset as it stands after putalllines, so it must
    // be drawn after the ring rows.
    lineit(doc, state, canvas,
           {.thickness1 = doc.InnerContourThickness,
            .offset = state.CurrentInset,
            .settings = doc.PictureFrame});
    putcenlines(doc, state, canvas);
}

// spotOf gives the colour's position measured from the canvas centre. The red first row must land
// above the centre and the blue second row below it, each within 6 px horizontally.
TEST(CentreText, DrawnAsRowsAroundTheCentreOfTheSeal) {
    TextDesign d;
    typeInto(*d.doc.TopLines, {{"KELVANE SEAL WORKS * EXAMPLE", 13}});
    typeInto(*d.doc.BottomLines, {{"BOTTOM ROW TEXT", 13}});
    typeInto(*d.doc.CentreLines, {{"FIRST", 5, kRed}, {"\nSECOND", 5, kBlue}});
    Canvas canvas(600, 600);
    drawSeal(d.doc, canvas);
    // The PNG is written only when KELVANE_SNAPSHOT_DIR is set, and the checks below do not depend
    // on it.
    const QByteArray dir = qgetenv("KELVANE_SNAPSHOT_DIR");
    if (!dir.isEmpty())
        canvas.image().save(QDir(QString::fromLocal8Bit(dir)).filePath("centre_text.png"));
    const auto first = spotOf(canvas, kRed), second = spotOf(canvas, kBlue);
    ASSERT_TRUE(first.found && second.found);
    EXPECT_NEAR(first.x, 0, 6);
    EXPECT_NEAR(second.x, 0, 6);
    EXPECT_LT(first.y, 0);
    EXPECT_GT(second.y, 0);
}

} // namespace
} // namespace kelvane
