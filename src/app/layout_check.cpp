/*
 * Measures a design's text layout without drawing it, turns that placement into findings, and
 * mends them by changing one part's parameters at a time. fitDesign enlarges the shape first when
 * the contour is past the drawing area, then fits each distinct part named by a mendable finding;
 * fitFinding does one finding. Fitting a part bisects for the widest clean character width and,
 * when no width is clean, shrinks the font a point and searches again.
 */
#include "app/layout_check.h"

#include "app/render_pipeline.h"
#include "contour/shape_panel.h"
#include "layout/contour_depth.h"
#include "layout/layout_findings.h"
#include "layout/legal_forms.h"
#include "layout/line_fonts.h"
#include "layout/part_names.h"
#include "platform/number_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace kelvane {

namespace {

// Measuring draws nothing but needs the path buffers of a drawing; one set serves every
// measurement (drawing runs on one thread).
RenderState& measuringState() {
    static RenderState state;
    return state;
}

std::vector<LayoutFinding> measure(SealDocument& doc, const FindingSubject* only,
                                   LayoutRecord* keep = nullptr) {
    // With no record from the caller, the placement goes here and is discarded once the findings
    // are read.
    LayoutRecord local;
    LayoutRecord& record = keep ? *keep : local;
    // Pixel size is the shape's mm times kFindingPixelsPerMm, with at least 1 mm so a zero or
    // negative ShapeSize still measures an area.
    const int size = std::max(1, doc.ShapeSize) * kFindingPixelsPerMm;
    measureLayout(doc, measuringState(), size, record);
    return findLayoutProblems(doc, record, only);
}

// The findings narrower letters or a smaller font can mend.
bool sizeMends(FindingKind kind) {
    switch (kind) {
    case FindingKind::LettersOverlap:
    case FindingKind::TopCrossesBottom:
    case FindingKind::TopMeetsBottom:
    case FindingKind::RowOverlapsText:
    case FindingKind::RowOverlapsBand:
    case FindingKind::RowOverlapsPicture:
    case FindingKind::PastContour:
    case FindingKind::SideTooLong:
    case FindingKind::CentreTooWide:
        return true;
    default:
        return false;
    }
}

bool polygonal(const SealDocument& doc) {
    return doc.ShapeKind == kShapePolygon || doc.ShapeKind == kShapeRectangle;
}

// What Fit may turn for one part.
class PartKnobs {
public:
    PartKnobs(SealDocument& doc, const FindingSubject& s) : doc_(doc), s_(s) {}

    int& width() {
        // The centre has one width for all its rows; a ring row uses the RingLines entry at index
        // row.
        return s_.part == TextPart::Centre ? doc_.CentreCharWidthPercent
                                           : doc_.RingLines[std::size_t(s_.row)].CharWidthPercent;
    }
    QTextDocument& editor() {
        switch (s_.part) {
        case TextPart::RingTop:
            return *doc_.TopLines;
        case TextPart::RingBottom:
            return *doc_.BottomLines;
        case TextPart::Centre:
            break;
        }
        return *doc_.CentreLines;
    }
    int points() { return linePointSize(editor(), s_.row); }
    void shrink() { shrinkLine(editor(), s_.row, 1); }

private:
    SealDocument& doc_;
    FindingSubject s_;
};

struct PartState {
    bool clean = false;
    double capitalMm = 0; // the smallest capital of the part's letters
};

PartState measurePart(SealDocument& doc, const FindingSubject& s) {
    LayoutRecord record;
    const std::vector<LayoutFinding> found = measure(doc, &s, &record);
    PartState p;
    p.clean = std::none_of(found.begin(), found.end(),
                           [](const LayoutFinding& f) { return sizeMends(f.kind); });
    // Starts above any real height so the minimum finds the smallest glyph; a part with no placed
    // glyphs keeps 1e300, which fitPart reads as having no letters.
    p.capitalMm = 1e300;
    for (const PlacedGlyph& g : record.glyphs)
        if (g.part == s.part && g.row == s.row)
            p.capitalMm = std::min(p.capitalMm, g.capitalMm);
    return p;
}

// The largest width from kFitMinWidthPercent to `most` at which the part is clean, or -1.
int widestClean(SealDocument& doc, const FindingSubject& s, PartKnobs& knobs, int most) {
    int& width = knobs.width();
    // Each trial width is written into the document; the caller sets the final one afterwards.
    width = most;
    if (measurePart(doc, s).clean)
        return most;
    if (most <= kFitMinWidthPercent)
        return -1;
    width = kFitMinWidthPercent;
    // The bisection treats narrower as never worse, so if the narrowest width collides no width in
    // range is tried.
    if (!measurePart(doc, s).clean)
        return -1;
    // With most 100: mid 80 clean makes lo 80, mid 90 not clean makes hi 90, and so on until hi is
    // lo + 1, about six measurements for the 40 widths.
    int lo = kFitMinWidthPercent, hi = most; // clean at lo, not at hi
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        width = mid;
        (measurePart(doc, s).clean ? lo : hi) = mid;
    }
    return lo;
}

// The text of line n of an editor as the rows read it.
QString editorLine(const QTextDocument& editor, int n) {
    // Splits at newlines and U+2028 line separators; n is 1-based, and an n outside the lines
    // gives an empty line.
    const QStringList lines =
        editor.toPlainText().split(QRegularExpression(QStringLiteral("[\\n\\x{2028}]")));
    return n >= 1 && n <= lines.size() ? lines[n - 1] : QString();
}

LayoutFinding cannotFit(const FindingSubject& s, PartKnobs& knobs) {
    LayoutFinding f;
    f.kind = FindingKind::CannotFit;
    f.subject = s;
    f.partName = textPartName(s.part, s.row);
    f.suggestion = shortLegalForm(editorLine(knobs.editor(), s.row));
    f.text = QCoreApplication::translate(
                 "kelvane::LayoutFit",
                 "%1: cannot fit: the letters still collide at \"Symb. width\" %2 % with "
                 "capitals of %3 mm")
                 .arg(f.partName)
                 .arg(knobs.width())
                 .arg(floatToText(kFitMinCapitalMm));
    if (!f.suggestion.isEmpty())
        f.text += QCoreApplication::translate("kelvane::LayoutFit",
                                              "; the short legal form would help: \"%1\"")
                      .arg(f.suggestion);
    return f;
}

void fitPart(SealDocument& doc, const FindingSubject& s, const std::vector<LayoutFinding>& found,
             FitOutcome& outcome) {
    const QString name = textPartName(s.part, s.row);
    // Only a corner finding for this same part turns on splitting; fitDesign passes every finding,
    // fitFinding only the one.
    const bool bent = std::any_of(found.begin(), found.end(), [&](const LayoutFinding& f) {
        return f.subject == s && f.kind == FindingKind::WordRoundCorner;
    });
    if (bent && polygonal(doc) && !doc.SplitToSides) {
        doc.SplitToSides = true;
        outcome.changes << QCoreApplication::translate("kelvane::LayoutFit",
                                                       "\"Splitting to sides\": on");
    }
    PartKnobs knobs(doc, s);
    const int width0 = knobs.width();
    const int points0 = knobs.points();
    PartState now = measurePart(doc, s);
    if (now.clean)
        return;
    int points = points0;
    while (true) {
        // Each round searches down from the entry width, not the last tried, since a smaller font
        // may let a wider width fit again.
        const int w = widestClean(doc, s, knobs, width0);
        if (w >= 0) {
            knobs.width() = w;
            break;
        }
        // Every width failed: one point smaller, while the capitals stay readable.
        knobs.width() = kFitMinWidthPercent;
        const bool lettered = now.capitalMm < 1e299; // a part with letters left to measure
        // The next capital height is the measured one scaled by the point ratio: 1.7 mm at 10 pt
        // predicts 1.53 mm at 9 pt, allowed; then 1.53 mm at 9 pt predicts 1.36 mm at 8 pt, below
        // 1.5, so the part cannot fit.
        const double next = lettered && points > 1 ? now.capitalMm * (points - 1) / points : 0;
        // A part without letters gives next 0 and stops here; the 1e-9 keeps a prediction of
        // exactly 1.5 mm from failing on rounding.
        if (points <= 1 || next < kFitMinCapitalMm - 1e-9) {
            outcome.unmended.push_back(cannotFit(s, knobs));
            break;
        }
        knobs.shrink();
        --points;
        now = measurePart(doc, s);
    }
    if (knobs.width() != width0)
        outcome.changes << QCoreApplication::translate("kelvane::LayoutFit",
                                                       "%1: \"Symb. width\" %2 % -> %3 %")
                               .arg(name)
                               .arg(width0)
                               .arg(knobs.width());
    if (points != points0)
        outcome.changes << QCoreApplication::translate("kelvane::LayoutFit",
                                                       "%1: font size %2 -> %3 pt")
                               .arg(name)
                               .arg(points0)
                               .arg(points);
}

void enlargeShape(SealDocument& doc, FitOutcome& outcome) {
    const QRectF e = ContourDepth(doc).extent();
    // The farthest the contour's extent reaches from the centre in any direction, doubled below
    // since the size spans both sides.
    const double reach = std::max({-e.left(), -e.top(), e.right(), e.bottom()});
    // A little room beyond the outline, so that its outer pixels are not on the edge.
    constexpr double kRoomMm = 0.2;
    // A reach of 21.3 mm gives ceil(42.8) = 43 mm; the shape only ever grows here.
    const int size = int(std::ceil(2 * reach + kRoomMm));
    if (size <= doc.ShapeSize)
        return;
    outcome.changes << QCoreApplication::translate("kelvane::LayoutFit",
                                                   "\"Shape size\" %1 mm -> %2 mm")
                           .arg(doc.ShapeSize)
                           .arg(size);
    doc.ShapeSize = size;
    updatePanelPixelSizes(doc);
}

} // namespace

std::vector<LayoutFinding> layoutFindings(SealDocument& doc) {
    return measure(doc, nullptr);
}

bool fitCanMend(const LayoutFinding& f) {
    // Besides the kinds size can mend, a word bent round a corner (mended by splitting) and a
    // contour past the drawing area (by enlarging the shape) count.
    return sizeMends(f.kind) || f.kind == FindingKind::WordRoundCorner ||
           f.kind == FindingKind::PastDrawingArea;
}

FitOutcome fitFinding(SealDocument& doc, const LayoutFinding& finding) {
    FitOutcome outcome;
    // A contour finding only enlarges the shape; any other mendable finding fits its own part,
    // with itself as the list fitPart checks for a corner bend.
    if (finding.kind == FindingKind::PastDrawingArea)
        enlargeShape(doc, outcome);
    else if (fitCanMend(finding))
        fitPart(doc, finding.subject, {finding}, outcome);
    return outcome;
}

FitOutcome fitDesign(SealDocument& doc) {
    FitOutcome outcome;
    std::vector<LayoutFinding> found = layoutFindings(doc);
    // The shape grows before any part is fitted, while the parts below still use the findings
    // measured before it grew.
    if (std::any_of(found.begin(), found.end(),
                    [](const LayoutFinding& f) { return f.kind == FindingKind::PastDrawingArea; }))
        enlargeShape(doc, outcome);
    std::vector<FindingSubject> parts;
    // Only findings with a row above 0 and a kind Fit can mend pick a part; each part is fitted
    // once however many findings name it, in order of first appearance.
    for (const LayoutFinding& f : found)
        if (f.subject.row > 0 && fitCanMend(f) &&
            std::find(parts.begin(), parts.end(), f.subject) == parts.end())
            parts.push_back(f.subject);
    for (const FindingSubject& s : parts)
        fitPart(doc, s, found, outcome);
    return outcome;
}

} // namespace kelvane
