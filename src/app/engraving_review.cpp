#include "app/engraving_review.h"

#include "app/design_drawing.h"
#include "app/length_text.h"
#include "app/text_heights.h"
#include "platform/errors.h"

#include <algorithm>
#include <cmath>

namespace kelvane {

namespace {

// The check looks at the design drawn this large: 70 pixels per mm on a 40 mm seal.
constexpr int kCheckSize = kMaxDrawingSize;
// A fault's widest point lies within this of the band it belongs to.
constexpr double kBandSlackMm = 0.1;

bool within(double v, double from, double to) {
    return v >= from - kBandSlackMm && v <= to + kBandSlackMm;
}

// Where the fault lies: a part of the frame by its depth from the seal's outer edge, or
// else its place from the seal's centre.
QString partOf(const SealDocument& doc, const ArtFault& f, double pxPerMm) {
    const bool line = f.kind == ArtFault::Kind::ThinLine;
    if (doc.Controls.FramePictured) {
        if (within(f.insetMm, 0, doc.PictureFrame.Thickness))
            return line ? QStringLiteral("frame picture") : QStringLiteral("gap in the frame");
    } else {
        const double t1 = doc.FrameLine1Thickness, gap = doc.FrameLineSpacing;
        const double t2 = doc.FrameLine2Thickness;
        if (line && within(f.insetMm, 0, t1))
            return QStringLiteral("frame line 1");
        if (line && t2 > 0 && within(f.insetMm, t1 + gap, t1 + gap + t2))
            return QStringLiteral("frame line 2");
        if (!line && t2 > 0 && within(f.insetMm, t1, t1 + gap))
            return QStringLiteral("gap between the frame lines");
    }
    const double centre = kCheckSize / 2.0;
    const double x = (f.spot.x() + 0.5 - centre) / pxPerMm,
                 y = (centre - f.spot.y() - 0.5) / pxPerMm;
    return QStringLiteral("%1 %2 mm %3 and %4 mm %5 the centre")
        .arg(line ? QStringLiteral("thin ink") : QStringLiteral("narrow gap"))
        .arg(millimetreText(std::abs(x)),
             x < 0 ? QStringLiteral("left of") : QStringLiteral("right of"))
        .arg(millimetreText(std::abs(y)),
             y < 0 ? QStringLiteral("below") : QStringLiteral("above"));
}

// True when the fault is named by its place rather than by a part of the frame.
bool partIsAPlace(const SealDocument& doc, const ArtFault& f) {
    return !partOf(doc, f, 1).startsWith(QLatin1String("frame")) &&
           !partOf(doc, f, 1).startsWith(QLatin1String("gap"));
}

// Faults of one kind at the same depth: the pieces of one ring that is too thin only
// where it runs aslant, reported once.
struct FaultGroup {
    std::vector<const ArtFault*> members;
    double thinnestMm = 0;
};

std::vector<FaultGroup> groupFaults(const std::vector<ArtFault>& faults) {
    std::vector<FaultGroup> groups;
    for (const ArtFault& f : faults) {
        auto same = std::find_if(groups.begin(), groups.end(), [&](const FaultGroup& g) {
            const ArtFault& a = *g.members.front();
            return a.kind == f.kind && std::abs(a.insetMm - f.insetMm) <= kBandSlackMm;
        });
        if (same == groups.end()) {
            groups.push_back(FaultGroup{{&f}, f.widthMm});
        } else {
            same->members.push_back(&f);
            same->thinnestMm = std::min(same->thinnestMm, f.widthMm);
        }
    }
    return groups;
}

void requirePositive(double v, const char* option) {
    if (!(v > 0))
        throw KelvaneError(
            QStringLiteral("%1 must be a length above 0 mm").arg(QLatin1String(option)));
}

} // namespace

EngravingReview reviewEngraving(SealDocument& doc, const EngravingLimits& limits) {
    requirePositive(limits.minLineMm, "--min-line");
    requirePositive(limits.minGapMm, "--min-gap");
    requirePositive(limits.minTextMm, "--min-text");
    const Canvas seal = drawDesign(doc, kCheckSize);
    const InkMask ink = inkMaskOf(seal.image());
    const InkMask text = drawTextMask(doc, kCheckSize);
    const double pxPerMm = double(kCheckSize) / doc.ShapeSize;
    const ArtCheckResult result = checkArtwork(ArtCheckInput{&ink, &text, pxPerMm, limits});

    EngravingReview review;
    for (const FaultGroup& g : groupFaults(result.faults)) {
        const ArtFault& first = *g.members.front();
        const QString part =
            g.members.size() == 1 || !partIsAPlace(doc, first)
                ? partOf(doc, first, pxPerMm)
                : QStringLiteral("%1 in %2 places %3 mm in from the edge")
                      .arg(first.kind == ArtFault::Kind::ThinLine ? QStringLiteral("thin ink")
                                                                  : QStringLiteral("narrow gap"))
                      .arg(g.members.size())
                      .arg(millimetreText(first.insetMm));
        review.findings << QStringLiteral("%1: %2 mm, minimum %3 mm")
                               .arg(part, millimetreText(g.thinnestMm),
                                    millimetreText(first.kind == ArtFault::Kind::ThinLine
                                                       ? limits.minLineMm
                                                       : limits.minGapMm));
    }
    for (const TextFault& t : checkTextHeights(textRowHeights(doc), limits.minTextMm))
        review.findings << QStringLiteral("%1: capitals %2 mm high, minimum %3 mm")
                               .arg(t.row, millimetreText(t.capHeightMm),
                                    millimetreText(limits.minTextMm));
    review.marked = markFaults(seal.image(), result);
    return review;
}

} // namespace kelvane
