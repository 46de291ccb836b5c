#include "app/engraving_review.h"

#include "app/design_drawing.h"
#include "app/length_text.h"
#include "app/text_heights.h"
#include "platform/errors.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <optional>

namespace kelvane {

namespace {

// The check looks at the design drawn this large: 70 pixels per mm on a 40 mm seal.
constexpr int kCheckSize = kMaxDrawingSize;
// A fault's widest point lies within this of the band it belongs to.
constexpr double kBandSlackMm = 0.1;

bool within(double v, double from, double to) {
    return v >= from - kBandSlackMm && v <= to + kBandSlackMm;
}

QString kindText(const ArtFault& f) {
    switch (f.kind) {
    case ArtFault::Kind::ThinLine:
        return QCoreApplication::translate("kelvane::EngravingReview", "thin ink");
    case ArtFault::Kind::NarrowGap:
        break;
    case ArtFault::Kind::Slit:
        return QCoreApplication::translate("kelvane::EngravingReview", "slit across a line");
    }
    return QCoreApplication::translate("kelvane::EngravingReview", "narrow gap");
}

// The part of the frame the fault lies in, by its depth from the seal's outer edge; empty
// when it lies elsewhere.
QString framePartOf(const SealDocument& doc, const ArtFault& f) {
    if (f.kind == ArtFault::Kind::Slit)
        return QString(); // named by its place: it cuts whatever line it lies in
    const bool line = f.kind == ArtFault::Kind::ThinLine;
    const char* part = nullptr;
    if (doc.Controls.FramePictured) {
        if (within(f.insetMm, 0, doc.PictureFrame.Thickness))
            part = line ? QT_TRANSLATE_NOOP("kelvane::EngravingReview", "frame picture")
                        : QT_TRANSLATE_NOOP("kelvane::EngravingReview", "gap in the frame");
    } else {
        const double t1 = doc.FrameLine1Thickness, gap = doc.FrameLineSpacing;
        const double t2 = doc.FrameLine2Thickness;
        if (line && within(f.insetMm, 0, t1))
            part = QT_TRANSLATE_NOOP("kelvane::EngravingReview", "frame line 1");
        else if (line && t2 > 0 && within(f.insetMm, t1 + gap, t1 + gap + t2))
            part = QT_TRANSLATE_NOOP("kelvane::EngravingReview", "frame line 2");
        else if (!line && t2 > 0 && within(f.insetMm, t1, t1 + gap))
            part = QT_TRANSLATE_NOOP("kelvane::EngravingReview", "gap between the frame lines");
    }
    return part ? QCoreApplication::translate("kelvane::EngravingReview", part) : QString();
}

// Where the fault lies: a part of the frame, or else its place from the seal's centre.
QString partOf(const SealDocument& doc, const ArtFault& f, double pxPerMm) {
    if (const QString part = framePartOf(doc, f); !part.isEmpty())
        return part;
    const double centre = kCheckSize / 2.0;
    const double x = (f.spot.x() + 0.5 - centre) / pxPerMm,
                 y = (centre - f.spot.y() - 0.5) / pxPerMm;
    return QCoreApplication::translate("kelvane::EngravingReview",
                                       "%1 %2 mm %3 and %4 mm %5 the centre")
        .arg(kindText(f))
        .arg(millimetreText(std::abs(x)),
             x < 0 ? QCoreApplication::translate("kelvane::EngravingReview", "left of")
                   : QCoreApplication::translate("kelvane::EngravingReview", "right of"))
        .arg(millimetreText(std::abs(y)),
             y < 0 ? QCoreApplication::translate("kelvane::EngravingReview", "below")
                   : QCoreApplication::translate("kelvane::EngravingReview", "above"));
}

// True when the fault is named by its place rather than by a part of the frame.
bool partIsAPlace(const SealDocument& doc, const ArtFault& f) {
    return framePartOf(doc, f).isEmpty();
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
        throw KelvaneError(QCoreApplication::translate("kelvane::EngravingReview",
                                                       "%1 must be a length above 0 mm")
                               .arg(QLatin1String(option)));
}

} // namespace

EngravingReview reviewEngraving(SealDocument& doc, const EngravingLimits& limits,
                                ReviewPicture picture) {
    requirePositive(limits.minLineMm, "--min-line");
    requirePositive(limits.minGapMm, "--min-gap");
    requirePositive(limits.minTextMm, "--min-text");
    std::optional<Canvas> seal(drawDesign(doc, kCheckSize));
    const InkMask ink = inkMaskOf(seal->image());
    const double pxPerMm = double(kCheckSize) / doc.ShapeSize;
    // The text is drawn here while the check opens the lines. The seal's drawing is kept
    // only for the picture; without it, the text is drawn over it and it is let go.
    auto drawText = [&] {
        if (picture == ReviewPicture::Marked)
            return drawTextMask(doc, kCheckSize);
        InkMask text = drawTextMask(doc, *seal);
        seal.reset();
        return text;
    };
    const ArtCheckResult result =
        checkArtwork(ArtCheckInput{&ink, nullptr, pxPerMm, limits}, drawText);

    EngravingReview review;
    for (const FaultGroup& g : groupFaults(result.faults)) {
        const ArtFault& first = *g.members.front();
        const QString part =
            g.members.size() == 1 || !partIsAPlace(doc, first)
                ? partOf(doc, first, pxPerMm)
                : QCoreApplication::translate("kelvane::EngravingReview",
                                              "%1 in %2 places %3 mm in from the edge")
                      .arg(kindText(first))
                      .arg(g.members.size())
                      .arg(millimetreText(first.insetMm));
        review.findings << QCoreApplication::translate("kelvane::EngravingReview",
                                                       "%1: %2 mm, minimum %3 mm")
                               .arg(part, millimetreText(g.thinnestMm),
                                    millimetreText(first.kind == ArtFault::Kind::ThinLine
                                                       ? limits.minLineMm
                                                       : limits.minGapMm));
    }
    for (const TextFault& t : checkTextHeights(textRowHeights(doc), limits.minTextMm))
        review.findings << QCoreApplication::translate("kelvane::EngravingReview",
                                                       "%1: capitals %2 mm high, minimum %3 mm")
                               .arg(t.row, millimetreText(t.capHeightMm),
                                    millimetreText(limits.minTextMm));
    if (seal)
        review.marked = markFaults(seal->image(), result);
    return review;
}

} // namespace kelvane
