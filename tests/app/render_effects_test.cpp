// "kelvane render" with the effects of the "Edit and Create" page: a seed repeats the
// picture exactly, the effects run in the order given, and --from gives its direction to
// the stroke options before it.
#include "cli/command_line.h"
#include "cli/render_options.h"
#include "platform/errors.h"
#include "test_helpers.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace kelvane {
namespace {

// Renders the seal the command draws when no design is named, at 300 px, into the same seal.png on
// every call, and returns the file's bytes. The old file is removed first: otherwise a failed
// render would leave the previous call's picture in place, and the comparisons below would quietly
// compare it with itself.
QByteArray renderBytes(const QTemporaryDir& dir, QStringList options) {
    const QString out = dir.filePath("seal.png");
    QFile::remove(out);
    EXPECT_EQ(runCommandLine(QStringList{"render", "-o", out, "--size", "300"} + options), 0);
    QFile f(out);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The seed fixes the smudge's randomness. Seed 7 twice must give identical files, while seed 8 and
// a render with no effects at all must each give a different one.
TEST(RenderEffects, TheSameSeedGivesTheSamePictureAnotherSeedAnother) {
    QTemporaryDir dir;
    const QStringList smudge{"--smudge", "500", "--from", "auto"};
    const QByteArray seven = renderBytes(dir, QStringList{"--seed", "7"} + smudge);
    EXPECT_EQ(renderBytes(dir, QStringList{"--seed", "7"} + smudge), seven);
    EXPECT_NE(renderBytes(dir, QStringList{"--seed", "8"} + smudge), seven);
    EXPECT_NE(renderBytes(dir, {}), seven);
}

// An ink effect of 60 must change the clean picture and repeat with the same seed. Level 0 must be
// byte for byte the clean render, so zero means no effect rather than a faint one.
TEST(RenderEffects, PressedInkRepeatsWithTheSeedAndLevelZeroChangesNothing) {
    QTemporaryDir dir;
    const QByteArray clean = renderBytes(dir, {});
    const QByteArray one = renderBytes(dir, {"--seed", "1", "--ink-effect", "60"});
    EXPECT_NE(one, clean);
    EXPECT_EQ(renderBytes(dir, {"--seed", "1", "--ink-effect", "60"}), one);
    EXPECT_NE(renderBytes(dir, {"--seed", "2", "--ink-effect", "60"}), one);
    EXPECT_EQ(renderBytes(dir, {"--ink-effect", "0"}), clean);
    // A level of 101 is refused with exit code 2, the code these commands use for a bad argument.
    EXPECT_EQ(runCommandLine({"render", "-o", dir.filePath("x.png"), "--ink-effect", "101"}), 2);
}

TEST(RenderEffects, EffectsRunInTheOrderGiven) {
    QTemporaryDir dir;
    // A plain rotation turns about the raster's middle and a mirror flips about it:
    // the two do not commute on an off-centre design such as the strokes leave.
    const QStringList strokes{"--seed", "1", "--discrepancy", "800", "--from", "top-left"};
    // Both runs share the same seed and strokes and differ only in the order of the last two
    // effects, so any difference in the files comes from that order alone.
    const QByteArray turnThenMirror =
        renderBytes(dir, strokes + QStringList{"--rotate", "30", "--mirror"});
    const QByteArray mirrorThenTurn =
        renderBytes(dir, strokes + QStringList{"--mirror", "--rotate", "30"});
    EXPECT_NE(turnThenMirror, mirrorThenTurn);
}

TEST(RenderEffects, InkNegativeAndTransparentPaper) {
    QTemporaryDir dir;
    QImage red = QImage::fromData(renderBytes(dir, {"--ink", "FF0000"}));
    QImage clear = QImage::fromData(renderBytes(dir, {"--transparent"}));
    QImage negative = QImage::fromData(renderBytes(dir, {"--negative"}));
    ASSERT_FALSE(red.isNull() || clear.isNull() || negative.isNull());
    bool anyRed = false;
    // The scan stops at the first pixel that is exactly the ink colour. This holds only if some
    // ink is laid down unblended, not merely mixed into edges.
    for (int y = 0; y < red.height() && !anyRed; ++y)
        for (int x = 0; x < red.width() && !anyRed; ++x)
            anyRed = red.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_TRUE(anyRed);
    // The corner is taken to be paper: with --transparent its alpha must be 0, and with --negative
    // its colour bits must be 0.
    EXPECT_EQ(qAlpha(clear.pixel(0, 0)), 0);
    EXPECT_EQ(negative.pixel(0, 0) & 0xFFFFFF, 0u); // white paper turned black
}

// Offers every position of args to take() and records a failure for any it refuses, without
// stopping. finish() then yields the request whose effects list is checked.
std::vector<RasterEffect> parsed(const QStringList& args) {
    RenderOptionParser p;
    for (int i = 0; i < args.size(); ++i)
        if (!p.take(args, i))
            ADD_FAILURE() << "not taken: " << args[i].toStdString();
    return p.finish().request.effects;
}

// Trace: smudge 5 is followed by --from top, so it gets Top. Discrepancy 3 has no --from of its
// own, so it waits and takes Left from the later --from. Mirror is no stroke and takes no
// direction. The final smudge 1 has no --from after it and keeps the last one given, Left.
TEST(RenderEffects, FromGivesItsDirectionToTheStrokesBeforeIt) {
    const auto e = parsed({"--smudge", "5", "--from", "top", "--discrepancy", "3", "--mirror",
                           "--smudge", "2", "--from", "left", "--smudge", "1"});
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].from, Direction::Top);
    EXPECT_EQ(e[1].from, Direction::Left); // waited for the next --from
    EXPECT_EQ(e[2].kind, EffectKind::Mirror);
    EXPECT_EQ(e[3].from, Direction::Left);
    EXPECT_EQ(e[4].from, Direction::Left);                      // none after it: the last one given
    EXPECT_EQ(parsed({"--smudge", "5"})[0].from, std::nullopt); // auto
    // A --from given before any stroke still reaches the stroke that follows it.
    EXPECT_EQ(parsed({"--from", "bottom-right", "--smudge", "5"})[0].from, Direction::BottomRight);
    // --smeared attaches to the rotation before it, and a negative angle is kept as it is.
    const auto r = parsed({"--rotate", "-45", "--smeared"});
    EXPECT_TRUE(r[0].smeared);
    EXPECT_EQ(r[0].amount, -45);
}

TEST(RenderEffects, BadValuesAreRefused) {
    // The refused cases are a smudge of 0 or 10001, a rotation of 361, an unknown direction word,
    // a colour name or a five-digit colour, --smeared with no rotation before it, a negative seed,
    // and a stroke option with no value.
    for (const QStringList& bad : {QStringList{"--smudge", "0"},
                                   {"--smudge", "10001"},
                                   {"--rotate", "361"},
                                   {"--from", "up"},
                                   {"--ink", "red"},
                                   {"--ink", "12345"},
                                   {"--smeared"},
                                   {"--mirror", "--smeared"},
                                   {"--seed", "-1"},
                                   {"--discrepancy"}}) {
        RenderOptionParser p;
        // An error may come from take() or from finish(), so both run inside the one block that
        // must throw.
        EXPECT_THROW(
            {
                for (int i = 0; i < bad.size(); ++i)
                    p.take(bad, i);
                p.finish();
            },
            KelvaneError)
            << bad.join(' ').toStdString();
    }
}

} // namespace
} // namespace kelvane
