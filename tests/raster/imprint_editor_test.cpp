/*
 * Tests an editor that applies effects to a seal raster. A fixture wires the editor to a document,
 * a render state, a canvas, a seeded random source and undo snapshots kept as files in a temporary
 * folder, and it records every message, status text and refresh the editor reports through three
 * callbacks. Effects are refused until the seal is marked created. An accepted action saves a
 * snapshot before it changes the raster, and undo brings back the newest snapshot and deletes its
 * file.
 */
#include "platform/errors.h"
#include "raster/imprint_editor.h"
#include "test_helpers.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace kelvane {
namespace {
using test::countPixels;

// A created 300 px seal: a black ring and a blue bar on white paper.
class ImprintEditorTest : public ::testing::Test {
protected:
    // Members are built in declaration order, not in the order listed here, so dir exists before
    // snapshots takes its path, and editor, declared last, gets references only to members already
    // built.
    ImprintEditorTest()
        : raster(300, 300), rng(2024), snapshots(dir.path() + "/"),
          editor(doc, state, raster, rng, snapshots,
                 {[this](const QString& m) { messages << m; },
                  [this](const QString& s) { statuses << s; }, [this] { ++refreshes; }}) {
        // The ring is an 8 px black outline with a white inside, drawn on a 300 px canvas; the
        // blue bar then crosses its middle.
        raster.ellipse(30, 30, 270, 270, kBlack, kWhite, 8);
        raster.fillRect(QRect(100, 140, 100, 20), rgb(0, 0, 255));
        // Without this flag every effect is refused with a message.
        state.SealCreated = true;
        doc.Controls.StrokeCount = 500;
    }

    SealDocument doc;
    RenderState state;
    Canvas raster;
    RandomSource rng;
    // Must stay declared before snapshots, whose folder is this directory's path.
    QTemporaryDir dir;
    UndoSnapshots snapshots;
    QStringList messages, statuses;
    int refreshes = 0;
    // Holds references to the members above, so replacing raster later, as the fill test does,
    // changes what the editor works on.
    ImprintEditor editor;
};

TEST_F(ImprintEditorTest, EffectsBeforeCreateAreRefused) {
    state.SealCreated = false;
    const QImage before = raster.image().copy();
    // Each of the five calls should add the same refusal message once and change nothing else.
    editor.direction(Direction::Centre);
    editor.autoCorrection();
    editor.rotate(30, false);
    editor.negative();
    editor.mirror();
    EXPECT_EQ(messages, QStringList(5, QStringLiteral("Create the seal!")));
    EXPECT_EQ(raster.image(), before);
    EXPECT_EQ(snapshots.count(), 0);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(ImprintEditorTest, RotationByZeroDoesNothingAtAll) {
    state.SealCreated = false;
    // A zero angle returns before the created check: no refusal message and no snapshot, even
    // though the seal is not created.
    editor.rotate(0, true);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(snapshots.count(), 0);
}

TEST_F(ImprintEditorTest, SmudgesLeaveTheInkColourAlone) {
    doc.InkColour = rgb(10, 200, 30);
    for (const Direction d : {Direction::Right, Direction::Bottom, Direction::BottomRight})
        editor.direction(d);
    EXPECT_EQ(doc.InkColour, rgb(10, 200, 30));
    EXPECT_NE(editor.smudgeColour(), kWhite); // the strokes did drag ink
    EXPECT_EQ(refreshes, 3);
}

TEST_F(ImprintEditorTest, DiscrepancyErasesInkTowardTheTarget) {
    doc.SmudgeMode = false;
    // Ink is counted as every pixel that is not white: 90000 minus the white ones on this 300 by
    // 300 canvas.
    const int inkBefore = raster.width() * raster.height() - countPixels(raster, kWhite);
    editor.direction(Direction::Centre);
    const int inkAfter = raster.width() * raster.height() - countPixels(raster, kWhite);
    EXPECT_LT(inkAfter, inkBefore);
    EXPECT_EQ(statuses.last(), QString());
}

TEST_F(ImprintEditorTest, FillFloodsTheWholeWhiteArea) {
    Canvas c(300, 300);
    // The two black rows y 150 and 151 (600 pixels) split the paper into an upper part of 300 ×
    // 150 = 45000 pixels and a lower part of 300 × 148 = 44400 pixels.
    c.fillRect(QRect(0, 150, 300, 2), kBlack); // splits the paper in two
    raster = c;
    const int upper = 300 * 150;
    editor.fillAt({10, 10});
    EXPECT_EQ(countPixels(raster, kBlack), upper + 600); // the ink colour 0 is black
    EXPECT_EQ(countPixels(raster, kWhite), 300 * 148);

    doc.InkColour = rgb(255, 0, 0);
    // A click below the black rows reaches only the lower 44400 white pixels, which all turn red.
    editor.fillAt({10, 200});
    EXPECT_EQ(countPixels(raster, rgb(255, 0, 0)), 300 * 148);
}

TEST_F(ImprintEditorTest, UndoRestoresTheRasterBeforeTheLastAction) {
    editor.direction(Direction::Left);
    const QImage afterFirst = raster.image().copy();
    editor.negative();
    ASSERT_EQ(snapshots.count(), 2);
    ASSERT_TRUE(editor.undo());
    EXPECT_EQ(raster.image(), afterFirst);
    EXPECT_EQ(snapshots.count(), 1);
    EXPECT_FALSE(QFile::exists(snapshots.fileName(2)));
}

TEST_F(ImprintEditorTest, UndoKeepsTheTwentyNewestSnapshots) {
    std::vector<QImage> states;
    // Each state is taken before its mirror; after the mirror one more pixel is changed, so undo
    // number k gives states[22 - k + 1]. With 23 snapshots and a limit of 20, the three oldest are
    // dropped, so undo stops at states[3].
    for (int i = 0; i < 23; ++i) {
        states.push_back(raster.image().copy());
        editor.mirror();
        raster.setPixel(i, 0, kBlack); // make every state different
    }
    EXPECT_EQ(snapshots.count(), 20);
    EXPECT_FALSE(QFile::exists(snapshots.fileName(21)));
    for (int i = 22; i >= 3; --i) {
        ASSERT_TRUE(editor.undo());
        EXPECT_EQ(raster.image(), states[i]) << i;
    }
    EXPECT_FALSE(editor.undo());
    EXPECT_EQ(snapshots.count(), 0);
}

TEST_F(ImprintEditorTest, ClearDeletesEverySnapshot) {
    editor.negative();
    editor.negative();
    snapshots.clear();
    EXPECT_EQ(snapshots.count(), 0);
    EXPECT_FALSE(QFile::exists(snapshots.fileName(1)));
    EXPECT_FALSE(QFile::exists(snapshots.fileName(2)));
}

TEST_F(ImprintEditorTest, UnwritableSnapshotStopsTheEffect) {
    // The snapshot folder does not exist, so the first snapshot fails; the test expects the throw
    // and an unchanged raster, which shows the snapshot is taken before the effect runs.
    UndoSnapshots broken(dir.path() + "/missing/folder/");
    ImprintEditor e(doc, state, raster, rng, broken, {});
    const QImage before = raster.image().copy();
    EXPECT_THROW(e.negative(), FileError);
    EXPECT_EQ(raster.image(), before);
}

TEST_F(ImprintEditorTest, CorrectionPathReportsProgressAndForgetsThePath) {
    doc.Controls.StrokeCount = 1000;
    editor.startPath();
    for (int x = 100; x < 200; ++x)
        editor.recordPathPoint({x, 150});
    editor.runCorrectionPath();
    EXPECT_EQ(editor.pathCount(), 0);
    EXPECT_EQ(refreshes, 1);
    // 100 recorded points give 101 status texts, one for each whole percentage from 0 to 100.
    ASSERT_EQ(statuses.size(), 101);
    for (int i = 0; i <= 100; ++i)
        EXPECT_EQ(statuses[i], QStringLiteral("Effects: %1%").arg(i));
    EXPECT_EQ(snapshots.count(), 1);
}

TEST_F(ImprintEditorTest, CorrectionWithoutARecordedPointDoesNothing) {
    const QImage before = raster.image().copy();
    editor.startPath();
    editor.runCorrectionPath();
    EXPECT_EQ(raster.image(), before);
    EXPECT_EQ(snapshots.count(), 0);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(ImprintEditorTest, FullPathOverwritesItsLastSlot) {
    editor.startPath();
    // 50 points past the limit do not make the count grow beyond kMaxPathPoints.
    for (int i = 0; i < ImprintEditor::kMaxPathPoints + 50; ++i)
        editor.recordPathPoint({i % 300, 0});
    EXPECT_EQ(editor.pathCount(), ImprintEditor::kMaxPathPoints);
}

TEST_F(ImprintEditorTest, AutoCorrectionRunsOnceWithOneSnapshot) {
    const QImage before = raster.image().copy();
    editor.autoCorrection();
    EXPECT_NE(raster.image(), before);
    EXPECT_FALSE(editor.autoCorrectionRunning());
    EXPECT_EQ(snapshots.count(), 1);
    EXPECT_EQ(refreshes, 2); // one per action of the pair
}

} // namespace
} // namespace kelvane
