/*
 * Reads the render command's drawing options into a RenderOptions and draws a seal picture from
 * them. A caller walking its arguments offers each one to RenderOptionParser::take, which either
 * consumes the option and its value, moving the index on, or declines. When the arguments are done
 * the caller must call finish: it gives the pending strokes their direction and checks the size
 * against the range that --smooth selects. Effects are appended to request.effects in the order
 * given. writeSealPicture then saves either the exact raster or a smoothed picture drawn from it.
 */
#include "cli/render_options.h"

#include "export/image_export.h"
#include "export/smooth_picture.h"
#include "platform/errors.h"
#include "raster/pressed_ink.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace kelvane {

// Only marked for translation in the kelvane::CommandLine context, so it is translated where it is
// printed.
const char* const kRenderOptionsHelp = QT_TRANSLATE_NOOP(
    "kelvane::CommandLine",
    "      --size N                    N x N pixels, N in 250..2800 (default 1000)\n"
    "      --ink RRGGBB                the ink colour (hexadecimal red, green, blue)\n"
    "      --smudge N                  N smudge strokes (1..10000)\n"
    "      --discrepancy N             N discrepancy strokes (1..10000)\n"
    "      --from DIR                  where the strokes before it gather (later ones\n"
    "                                  without their own take the last --from):\n"
    "                                  top-left, top, top-right, left, centre, right,\n"
    "                                  bottom-left, bottom, bottom-right or auto (default)\n"
    "      --rotate DEG [--smeared]    turn by -360..360 degrees, smeared along the arc\n"
    "      --mirror, --negative        mirror left to right, colour negative\n"
    "      --ink-effect LEVEL          ink pressed unevenly as by a rubber stamp, 0..100\n"
    "      --transparent               leave the paper transparent (PNG)\n"
    "      --smooth                    smooth (anti-aliased) edges, drawn from the traced\n"
    "                                  curves; --size N then from 64 to 10000\n"
    "      --seed S                    the same effects for the same seed\n"
    "                                  The effects run in the order given, as clicks would.\n");

namespace {

// what: a QT_TRANSLATE_NOOP text of this file's context.
QString valueOf(const QStringList& args, int& i, const char* what) {
    // An option cannot stand last. On success i is moved onto the value, and the value is returned
    // even when it begins with '-'.
    if (i + 1 >= args.size())
        throw KelvaneError(
            QCoreApplication::translate("kelvane::RenderOptions", "%1 needs %2")
                .arg(args[i], QCoreApplication::translate("kelvane::RenderOptions", what)));
    return args[++i];
}

// The option's name is taken before valueOf moves i onto the value, so the messages can name it.
// Both bounds are inclusive.
long long wholeValue(const QStringList& args, int& i, long long min, long long max) {
    const QString option = args[i];
    const QString text =
        valueOf(args, i, QT_TRANSLATE_NOOP("kelvane::RenderOptions", "a whole number"));
    bool ok = false;
    const long long v = text.toLongLong(&ok);
    if (!ok)
        throw KelvaneError(
            QCoreApplication::translate("kelvane::RenderOptions", "%1: '%2' is not a whole number")
                .arg(option, text));
    if (v < min || v > max)
        throw KelvaneError(QCoreApplication::translate("kelvane::RenderOptions",
                                                       "%1 must be from %2 to %3, not %4")
                               .arg(option)
                               .arg(min)
                               .arg(max)
                               .arg(v));
    return v;
}

// A leading '#' is dropped, and then exactly six hex digits are required. For example, 1F3FA0 is
// 0x1F3FA0, which splits into red 31, green 63 and blue 160.
Colour inkValue(const QStringList& args, int& i) {
    QString text = valueOf(args, i, QT_TRANSLATE_NOOP("kelvane::RenderOptions", "a colour RRGGBB"));
    if (text.startsWith(QLatin1Char('#')))
        text.remove(0, 1);
    bool ok = text.size() == 6;
    const uint v = ok ? text.toUInt(&ok, 16) : 0;
    if (!ok)
        throw KelvaneError(
            QCoreApplication::translate("kelvane::RenderOptions",
                                        "--ink: '%1' is not a colour RRGGBB such as 1F3FA0")
                .arg(args[i]));
    return rgb(int(v >> 16) & 0xFF, int(v >> 8) & 0xFF, int(v) & 0xFF);
}

// nullopt for "auto".
std::optional<Direction> directionValue(const QStringList& args, int& i) {
    static const std::pair<const char*, Direction> kNames[] = {
        {"top-left", Direction::TopLeft},   {"top", Direction::Top},
        {"top-right", Direction::TopRight}, {"left", Direction::Left},
        {"centre", Direction::Centre},      {"center", Direction::Centre},
        {"right", Direction::Right},        {"bottom-left", Direction::BottomLeft},
        {"bottom", Direction::Bottom},      {"bottom-right", Direction::BottomRight}};
    // The text is lower-cased before matching, so "TOP" and "Center" are accepted as well.
    const QString text =
        valueOf(args, i, QT_TRANSLATE_NOOP("kelvane::RenderOptions", "a direction")).toLower();
    if (text == QLatin1String("auto"))
        return std::nullopt;
    for (const auto& [name, d] : kNames)
        if (text == QLatin1String(name))
            return d;
    throw KelvaneError(
        QCoreApplication::translate("kelvane::RenderOptions",
                                    "--from: '%1' is not a direction (top-left, top, "
                                    "top-right, left, centre, right, bottom-left, "
                                    "bottom, bottom-right or auto)")
            .arg(args[i]));
}

} // namespace

// Returns false without moving i for any argument that is not one of these options. When it
// returns true, i stands on the last argument it consumed, and the caller's loop steps past it.
bool RenderOptionParser::take(const QStringList& args, int& i) {
    RenderOptions& o = options_;
    auto& effects = o.request.effects;
    const QString& a = args[i];
    constexpr int kMaxStrokes = 10000, kMaxDegrees = 360;
    if (a == QLatin1String("--size") || a == QLatin1String("-s")) {
        // Any int is accepted here. The size's range depends on --smooth, which may come later, so
        // finish checks it.
        o.request.size = int(
            wholeValue(args, i, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    } else if (a == QLatin1String("--ink")) {
        o.request.ink = inkValue(args, i);
    } else if (a == QLatin1String("--smudge") || a == QLatin1String("--discrepancy")) {
        RasterEffect e;
        e.kind = a == QLatin1String("--smudge") ? EffectKind::Smudge : EffectKind::Discrepancy;
        e.amount = int(wholeValue(args, i, 1, kMaxStrokes));
        effects.push_back(e);
        // The stroke's index waits in undirected_ until a --from, or finish, gives it a direction.
        undirected_.push_back(effects.size() - 1);
    } else if (a == QLatin1String("--from")) {
        // A --from directs every stroke since the previous --from and is kept for strokes that
        // follow without one. For example, --smudge 5 --from top --discrepancy 3 gives both
        // strokes top, the second one at finish. "auto" is stored as nullopt.
        lastFrom_ = directionValue(args, i);
        for (std::size_t k : undirected_)
            effects[k].from = lastFrom_;
        undirected_.clear();
    } else if (a == QLatin1String("--rotate")) {
        RasterEffect e;
        e.kind = EffectKind::Rotate;
        e.amount = int(wholeValue(args, i, -kMaxDegrees, kMaxDegrees));
        effects.push_back(e);
    } else if (a == QLatin1String("--smeared")) {
        // Only the last effect pushed is checked, so options that add no effect, such as --ink,
        // --from or --seed, may stand between --rotate and --smeared.
        if (effects.empty() || effects.back().kind != EffectKind::Rotate)
            throw KelvaneError(QCoreApplication::translate(
                "kelvane::RenderOptions", "--smeared belongs right after --rotate DEG"));
        effects.back().smeared = true;
    } else if (a == QLatin1String("--mirror") || a == QLatin1String("--negative")) {
        RasterEffect e;
        e.kind = a == QLatin1String("--mirror") ? EffectKind::Mirror : EffectKind::Negative;
        effects.push_back(e);
    } else if (a == QLatin1String("--ink-effect")) {
        RasterEffect e;
        e.kind = EffectKind::PressedInk;
        // The level runs from 0 to kMaxPressedInkLevel.
        e.amount = int(wholeValue(args, i, 0, kMaxPressedInkLevel));
        effects.push_back(e);
    } else if (a == QLatin1String("--transparent")) {
        o.transparent = true;
    } else if (a == QLatin1String("--smooth")) {
        o.smooth = true;
    } else if (a == QLatin1String("--seed")) {
        // The upper bound is the largest std::uint32_t, so the cast cannot wrap.
        o.request.seed = std::uint32_t(wholeValue(args, i, 0, 4294967295LL));
    } else {
        return false;
    }
    return true;
}

// Strokes still waiting get lastFrom_, which is nullopt, meaning auto, when no --from was ever
// given.
RenderOptions RenderOptionParser::finish() {
    for (std::size_t k : undirected_)
        options_.request.effects[k].from = lastFrom_;
    undirected_.clear();
    const int size = options_.request.size;
    // A smooth picture is checked against its own range, and an exact picture against the raster
    // range.
    if (options_.smooth && (size < kMinSmoothSize || size > kMaxSmoothSize))
        throw KelvaneError(
            QCoreApplication::translate("kelvane::RenderOptions",
                                        "--size must be from 64 to 10000 pixels, not %1")
                .arg(size));
    if (!options_.smooth && (size < kMinRasterSize || size > kMaxRasterSize))
        throw KelvaneError(
            QCoreApplication::translate("kelvane::RenderOptions",
                                        "--size must be from 250 to 2800 pixels, not %1")
                .arg(size));
    return options_;
}

void writeSealPicture(SealDocument& doc, const RenderOptions& options, const QString& path,
                      bool fastCompression) {
    // In both branches the design's ShapeSize goes along to the picture writer.
    const double mm = doc.ShapeSize;
    // The exact picture is drawn at the requested size and saved with the transparency and
    // fastCompression exactly as asked.
    if (!options.smooth) {
        const Canvas raster = renderSeal(doc, options.request);
        saveSealPicture(raster, path, PictureWriting{options.transparent, mm, fastCompression});
        return;
    }
    // Drawn at the picture's own size where the drawing can be: its lines and glyphs then
    // cover what the exact picture of that size covers.
    SealRenderRequest drawing = options.request;
    // The raster is clamped into the range the exact drawing takes. Asking for 5000 draws at 2800
    // and asking for 100 draws at 250, and smoothSealImage then makes the picture at the requested
    // size.
    drawing.size = std::clamp(options.request.size, kMinRasterSize, kMaxRasterSize);
    const Canvas raster = renderSeal(doc, drawing);
    // On the smooth path the paper is left transparent only when the path ends in .png, whatever
    // its case.
    const bool clearPaper =
        options.transparent && path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    // Compressed fast whatever is asked: a smooth picture's shades take the deflate twice
    // as long as the exact picture's two colours do at the same level.
    savePicture(
        smoothSealImage(raster.image(), SmoothPictureRequest{options.request.size, clearPaper, mm}),
        path, PictureWriting{clearPaper, mm, true});
}

} // namespace kelvane
