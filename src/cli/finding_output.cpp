/*
 * Turns a layout finding into the JSON object the commands print for `--json`. The object always
 * has the kind's name, the part and the text, and carries other fields only when the finding fills
 * them. Amounts and positions are cut to two decimals.
 */
#include "cli/finding_output.h"

#include <QJsonArray>
#include <cmath>

namespace kelvane {

namespace {

// Rounds to hundredths, with halves going away from zero: 1.236 becomes 123.6, then 124, then
// 1.24, and -0.125 becomes -12.5, then -13, then -0.13.
double rounded(double v) {
    return std::round(v * 100) / 100;
}

} // namespace

QString findingKindName(FindingKind kind) {
    switch (kind) {
    case FindingKind::LettersOverlap:
        return QStringLiteral("letters-overlap");
    case FindingKind::TopCrossesBottom:
        return QStringLiteral("top-crosses-bottom");
    case FindingKind::TopMeetsBottom:
        return QStringLiteral("top-meets-bottom");
    case FindingKind::RowOverlapsText:
        return QStringLiteral("overlaps-text");
    case FindingKind::RowOverlapsPicture:
        return QStringLiteral("overlaps-picture");
    case FindingKind::RowOverlapsBand:
        return QStringLiteral("overlaps-band");
    case FindingKind::PastContour:
        return QStringLiteral("past-contour");
    case FindingKind::WordRoundCorner:
        return QStringLiteral("word-round-corner");
    case FindingKind::SideTooLong:
        return QStringLiteral("side-too-long");
    case FindingKind::CentreTooWide:
        return QStringLiteral("centre-too-wide");
    case FindingKind::PictureOverText:
        return QStringLiteral("picture-over-text");
    case FindingKind::PastDrawingArea:
        return QStringLiteral("past-drawing-area");
    // CannotFit leaves the switch and takes the name after it, as does any value the switch does
    // not list.
    case FindingKind::CannotFit:
        break;
    }
    return QStringLiteral("cannot-fit");
}

QJsonObject findingJson(const LayoutFinding& f) {
    QJsonObject o;
    o[QStringLiteral("kind")] = findingKindName(f.kind);
    o[QStringLiteral("part")] = f.partName;
    if (!f.otherName.isEmpty())
        o[QStringLiteral("other")] = f.otherName;
    // A letter range is written only when lastLetter is above zero, and first, last and the
    // letters' text always go together.
    if (f.lastLetter > 0)
        o[QStringLiteral("letters")] = QJsonObject{{QStringLiteral("first"), f.firstLetter},
                                                   {QStringLiteral("last"), f.lastLetter},
                                                   {QStringLiteral("text"), f.letters}};
    // An amount without a unit would mean nothing, so the unit being set decides whether both are
    // written.
    if (!f.unit.isEmpty()) {
        o[QStringLiteral("amount")] = rounded(f.amount);
        o[QStringLiteral("unit")] = f.unit;
    }
    // These two kinds are never given an at_mm position, whatever their xMm and yMm hold.
    if (f.kind != FindingKind::PastDrawingArea && f.kind != FindingKind::CannotFit)
        o[QStringLiteral("at_mm")] = QJsonArray{rounded(f.xMm), rounded(f.yMm)};
    if (!f.edges.isEmpty())
        o[QStringLiteral("cut_off")] = f.edges;
    if (!f.suggestion.isEmpty())
        o[QStringLiteral("suggestion")] = f.suggestion;
    // The human-readable text is always present, even when every optional field above is left out.
    o[QStringLiteral("text")] = f.text;
    return o;
}

} // namespace kelvane
