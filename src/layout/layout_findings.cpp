// The findings are read off the record of a drawing made only to measure: every letter
// is tested against the letters, bands and pictures it could meet, first by its convex
// hull (cheap, and apart for almost every pair of a readable seal), then, where hulls
// meet, by the pixels both inks fill, so letters whose cells overlap but whose ink keeps
// apart are no finding.
#include "layout/layout_findings.h"

#include "layout/contour_depth.h"
#include "layout/ink_geometry.h"
#include "layout/part_names.h"
#include "platform/number_text.h"

#include <QCoreApplication>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace kelvane {

namespace {

// A letter with what the tests need of it.
struct Letter {
    // Points into record.glyphs, so it is valid only while the record lives.
    const PlacedGlyph* glyph = nullptr;
    InkShape shape;
    // Both stay 0 when the contour depth cannot be measured or the outline is empty. A negative
    // depth lies outside the contour.
    double minDepth = 0, maxDepth = 0; // mm inside the contour
};

// Findings of one kind about one part, running into one thing, gathered letter by
// letter before they are written.
struct Gathering {
    // Keyed by position, so equal letters collapse and begin and rbegin give the first and last
    // positions.
    std::map<int, const PlacedGlyph*> letters; // the subject's letters concerned, by index
    double amount = 0;
    QPointF place; // record pixels
    // Only the first gathered place is kept.
    bool placed = false;
};
// kind, part, row, other, and the first letter of a bent word (each word its own finding)
using GatherKey = std::tuple<int, int, int, QString, int>;

// The constructor builds a Letter for each glyph and the row texts. run() calls each test, and
// every test merges its hits through gather() into gathered_. written() then turns each gathering
// into one finding. When only_ is set, only letters of that part and row give findings.
class FindingCollector {
public:
    FindingCollector(const SealDocument& doc, const LayoutRecord& record,
                     const FindingSubject* only)
        : doc_(doc), record_(record), depth_(doc), only_(only) {
        // QTransform applies the later translate to points first, so a point maps to (px − centre)
        // / ppm. For example, with ppm 10 and centre (500, 500), (600, 450) maps to (10, −5) mm. A
        // ppm of 0 collapses every point onto the origin.
        const double ppm = record.pixelsPerMm();
        toMm_.scale(ppm > 0 ? 1 / ppm : 0, ppm > 0 ? 1 / ppm : 0);
        toMm_.translate(-record.centreX, -record.centreY);
        // letters_ is filled in glyph order and keeps pointers into record.glyphs.
        for (const PlacedGlyph& g : record.glyphs) {
            rowText_[{int(g.part), g.row}][g.index] = g.ch;
            letters_.push_back(letterOf(g));
        }
    }

    // The tests only fill an ordered map and written() sorts its output, so the order of the tests
    // does not change the result. The drawing-area check runs only when the whole drawing is in
    // scope.
    std::vector<LayoutFinding> run() {
        testLetterPairs();
        testSideGaps();
        testBandsAndContour();
        testPictures();
        testCorners();
        testSides();
        std::vector<LayoutFinding> found = written();
        if (!only_)
            addDrawingArea(found);
        return found;
    }

private:
    double ppm() const { return record_.pixelsPerMm(); }
    bool inScope(const PlacedGlyph& g) const {
        return !only_ || (only_->part == g.part && only_->row == g.row);
    }
    QPointF mmOf(QPointF px) const { return toMm_.map(px); }

    // Depth is sampled at every hull corner and every mid-edge, which gives the shallowest and
    // deepest points of the letter in mm inside the contour.
    Letter letterOf(const PlacedGlyph& g) const {
        Letter l;
        l.glyph = &g;
        l.shape = inkShapeOf(g.ink, g.bounds);
        if (!depth_.measurable() || l.shape.hull.empty())
            return l;
        l.minDepth = 1e300;
        l.maxDepth = -1e300;
        const auto note = [&](QPointF px) {
            const double d = depth_.depthOf(mmOf(px));
            l.minDepth = std::min(l.minDepth, d);
            l.maxDepth = std::max(l.maxDepth, d);
        };
        const std::vector<QPointF>& h = l.shape.hull;
        for (std::size_t i = 0; i < h.size(); ++i) {
            note(h[i]);
            note((h[i] + h[(i + 1) % h.size()]) / 2);
        }
        return l;
    }

    void gather(FindingKind kind, const PlacedGlyph& g, const QString& other, double amount,
                QPointF place, int group = 0) {
        if (!inScope(g))
            return;
        // All letters with the same kind, part, row, other thing and word group merge into one
        // finding.
        Gathering& x = gathered_[{int(kind), int(g.part), g.row, other, group}];
        // A gap is told by its narrowest place, an overlap by its largest.
        const bool gap = kind == FindingKind::TopMeetsBottom;
        // The first letter sets the amount. After that a gap keeps its smallest value and an
        // overlap its largest.
        x.amount = x.letters.empty() ? amount
                   : gap             ? std::min(x.amount, amount)
                                     : std::max(x.amount, amount);
        x.letters[g.index] = &g;
        if (!x.placed) {
            x.place = place;
            x.placed = true;
        }
    }

    // Overlap of two inks as a length: the side of a square of that many pixels.
    double overlapMm(int pixels) const { return ppm() > 0 ? std::sqrt(double(pixels)) / ppm() : 0; }

    // Letters sorted by their left edge: only those whose spans across x meet are pairs to
    // test, so a design of thousands of letters is not tested pair by pair.
    void testLetterPairs() {
        // Sweep along x: after sorting by left edge, the inner loop stops once a letter starts
        // right of letter i's right edge.
        std::vector<const Letter*> byLeft;
        for (const Letter& l : letters_)
            byLeft.push_back(&l);
        std::sort(byLeft.begin(), byLeft.end(), [](const Letter* a, const Letter* b) {
            return a->shape.bounds.left() < b->shape.bounds.left();
        });
        for (std::size_t i = 0; i < byLeft.size(); ++i)
            for (std::size_t j = i + 1; j < byLeft.size() && byLeft[j]->shape.bounds.left() <=
                                                                 byLeft[i]->shape.bounds.right();
                 ++j) {
                const Letter& a = *byLeft[i];
                const Letter& b = *byLeft[j];
                // A pair is tested when either letter is in scope, because a letter out of scope
                // may still be hit by one in scope.
                if (!inScope(*a.glyph) && !inScope(*b.glyph))
                    continue;
                const QRectF common = a.shape.bounds & b.shape.bounds;
                if (common.isEmpty() || !hullsMeet(a.shape, b.shape))
                    continue;
                // The common box is widened by a pixel on each side so that ink rounded onto its
                // border is counted.
                const int pixels =
                    commonInkPixels(*a.shape.ink, *b.shape.ink, common.adjusted(-1, -1, 1, 1));
                // overlapMm gives the side of a square: 400 pixels at 10 pixels per mm is 20 / 10
                // = 2 mm.
                if (pixels >= kMinOverlapPixels)
                    notePair(*a.glyph, *b.glyph, overlapMm(pixels), common.center());
            }
    }

    // Top and bottom letters of a row that keep apart, but by less than the clearance.
    void testSideGaps() {
        // The clearance is converted into record pixels so it can be compared with hull distances.
        const double clearance = kSideClearanceMm * ppm();
        for (const Letter& a : letters_) {
            if (a.glyph->part != TextPart::RingTop)
                continue;
            for (const Letter& b : letters_) {
                if (b.glyph->part != TextPart::RingBottom || b.glyph->row != a.glyph->row ||
                    !(inScope(*a.glyph) || inScope(*b.glyph)))
                    continue;
                // A cheap test on the bounds widened by the clearance before the hull distance is
                // measured.
                const QRectF near =
                    a.shape.bounds.adjusted(-clearance, -clearance, clearance, clearance);
                if (!near.intersects(b.shape.bounds))
                    continue;
                const double gap = hullDistance(a.shape, b.shape);
                // A gap of 0 means the hulls meet, which the pair test handles. The hit is
                // gathered on the top letter and the gap is converted into mm.
                if (gap > 0 && gap < clearance)
                    gather(FindingKind::TopMeetsBottom, *a.glyph,
                           textPartName(TextPart::RingBottom, a.glyph->row), gap / ppm(),
                           (a.shape.bounds.center() + b.shape.bounds.center()) / 2);
            }
        }
    }

    // Underscores, dashes and rules are meant to join into one line.
    static bool joinsNeighbours(char32_t c) {
        // When both letters of a pair are joiners, their overlap is skipped.
        return c == U'_' || c == U'-' || c == U'\u2010' || c == U'\u2012' || c == U'\u2013' ||
               c == U'\u2014' || c == U'\u2015' || c == U'\u2500' || c == U'\u203E';
    }

    void notePair(const PlacedGlyph& a, const PlacedGlyph& b, double mm, QPointF at) {
        if (joinsNeighbours(a.ch) && joinsNeighbours(b.ch))
            return;
        const bool ring = a.part != TextPart::Centre;
        // The same text: both letters are gathered, and the overlap is told once for that text.
        if (a.part == b.part && a.row == b.row) {
            gather(FindingKind::LettersOverlap, a, {}, mm, at);
            gather(FindingKind::LettersOverlap, b, {}, mm, at);
        } else if (ring && b.part != TextPart::Centre && a.row == b.row) {
            const PlacedGlyph& top = a.part == TextPart::RingTop ? a : b;
            gather(FindingKind::TopCrossesBottom, top, textPartName(TextPart::RingBottom, a.row),
                   mm, at);
        } else {
            // The inner part is the one to mend: the centre, else the later row.
            const bool aInner =
                a.part == TextPart::Centre && b.part != TextPart::Centre
                    ? true
                    : (b.part == TextPart::Centre && a.part != TextPart::Centre ? false
                                                                                : a.row > b.row);
            const PlacedGlyph& inner = aInner ? a : b;
            const PlacedGlyph& outer = aInner ? b : a;
            gather(FindingKind::RowOverlapsText, inner, textPartName(outer.part, outer.row), mm,
                   at);
        }
    }

    void testBandsAndContour() {
        if (!depth_.measurable())
            return;
        // Half a record pixel in mm, as slack for depths sampled on the outline.
        const double eps = ppm() > 0 ? 0.5 / ppm() : 0;
        // The depth from which the centre is free: the larger of the centre inset and the inner
        // edge of any inner contour band.
        double freeDepth = record_.centreInsetMm;
        for (const PlacedBand& b : record_.bands)
            if (b.kind == BandKind::InnerContour)
                freeDepth = std::max(freeDepth, b.offsetMm + b.thicknessMm);
        for (const Letter& l : letters_) {
            const PlacedGlyph& g = *l.glyph;
            if (l.shape.hull.empty() || !inScope(g))
                continue;
            const QPointF at = g.bounds.center();
            // A letter past the contour is told only as that and is skipped by the band tests.
            if (l.minDepth < -eps) {
                gather(FindingKind::PastContour, g, {}, -l.minDepth, at);
                continue;
            }
            if (g.part == TextPart::Centre) {
                // A centre letter shallower than the free depth reaches into the ring, by
                // freeDepth − minDepth mm.
                if (record_.centreDrawn && l.minDepth < freeDepth - eps)
                    gather(FindingKind::CentreTooWide, g, {}, freeDepth - l.minDepth, at);
                continue;
            }
            for (const PlacedBand& b : record_.bands) {
                // The row's own inversion band lies under its letters.
                if (b.kind == BandKind::Inversion && b.row == g.row)
                    continue; // the row's own ground
                const double from = b.offsetMm, to = b.offsetMm + b.thicknessMm;
                // This compares the letter's depth span with the band's span, with half-pixel
                // slack. For example, a letter at 1.0–3.0 mm and a band at 2.5–3.5 mm overlap by
                // min(3.0, 3.5) − max(1.0, 2.5) = 0.5 mm.
                if (to - from <= 0 || l.minDepth >= to - eps || l.maxDepth <= from + eps)
                    continue;
                gather(FindingKind::RowOverlapsBand, g, bandName(b.kind, b.row),
                       std::min(l.maxDepth, to) - std::max(l.minDepth, from), at);
            }
        }
    }

    void testPictures() {
        for (const PlacedPicture& p : record_.pictures)
            for (const Letter& l : letters_) {
                const PlacedGlyph& g = *l.glyph;
                // A cheap test on the bounds before the pixels are counted.
                if (!inScope(g) || !g.bounds.intersects(QRectF(p.box)))
                    continue;
                const int pixels = inkOnPicture(g.ink, g.bounds, p.bitmap, p.box);
                if (pixels < kMinOverlapPixels)
                    continue;
                // Centre letters give PictureOverText; ring letters give RowOverlapsPicture.
                gather(g.part == TextPart::Centre ? FindingKind::PictureOverText
                                                  : FindingKind::RowOverlapsPicture,
                       g, pictureName(p.number), overlapMm(pixels), g.bounds.center());
            }
    }

    bool cornerShape() const {
        // Only polygon, rectangle and polyline shapes, and only without splitting to sides, bend
        // text round corners.
        return (doc_.ShapeKind == kShapePolygon || doc_.ShapeKind == kShapeRectangle ||
                doc_.ShapeKind == kShapePolyline) &&
               !doc_.SplitToSides;
    }

    // A word is a run of letters with consecutive positions (spaces leave no letter).
    void testCorners() {
        if (!cornerShape())
            return;
        // Ring letters grouped by part and row. Centre lines are not bent round corners.
        std::map<std::pair<int, int>, std::vector<const PlacedGlyph*>> rows;
        for (const PlacedGlyph& g : record_.glyphs)
            if (g.part != TextPart::Centre)
                rows[{int(g.part), g.row}].push_back(&g);
        for (auto& [key, glyphs] : rows) {
            std::sort(glyphs.begin(), glyphs.end(), [](const PlacedGlyph* a, const PlacedGlyph* b) {
                return a->index < b->index;
            });
            std::size_t start = 0;
            // i runs up to size() so the last word is flushed too. For example, positions 0, 1, 2,
            // 4, 5 give the words 0–2 and 4–5.
            for (std::size_t i = 1; i <= glyphs.size(); ++i) {
                if (i < glyphs.size() && glyphs[i]->index == glyphs[i - 1]->index + 1)
                    continue;
                noteBentWord({glyphs.begin() + long(start), glyphs.begin() + long(i)});
                start = i;
            }
        }
    }

    void noteBentWord(const std::vector<const PlacedGlyph*>& word) {
        constexpr double kSameDirection = 1e-6;
        const auto turned = [&](const PlacedGlyph* g) {
            // remainder brings the difference into [−π, π], so angles 2π apart count as the same
            // direction.
            const double d = std::remainder(g->angle - word.front()->angle, 2 * M_PI);
            return std::abs(d) > kSameDirection;
        };
        const auto bend = std::find_if(word.begin(), word.end(), turned);
        if (bend == word.end())
            return;
        // The whole word is gathered with its first position as the group, so each bent word is
        // its own finding, placed at the first turned letter.
        for (const PlacedGlyph* g : word)
            gather(FindingKind::WordRoundCorner, *g, {}, 0, (*bend)->bounds.center(),
                   word.front()->index);
    }

    void testSides() {
        for (const PlacedRun& r : record_.runs) {
            // Runs with side 0 are skipped, and so is text at most 0.1 % longer than its path. For
            // example, 55 mm of text on a 50 mm path is 10 % longer.
            if (r.side == 0 || r.pathMm <= 0 || r.textMm <= r.pathMm * 1.001)
                continue;
            const double percent = (r.textMm / r.pathMm - 1) * 100;
            // The run covers positions first up to, but not including, first + count.
            for (const PlacedGlyph& g : record_.glyphs)
                if (g.part == r.part && g.row == r.row && g.index >= r.first &&
                    g.index < r.first + r.count)
                    gather(FindingKind::SideTooLong, g, {}, percent, g.bounds.center());
        }
    }

    // How much longer than their paths the runs of a text are, in per cent (the longest).
    double percentLonger(TextPart part, int row) const {
        // Stays 0 when no run of the text is longer than its path.
        double p = 0;
        for (const PlacedRun& r : record_.runs)
            if (r.part == part && r.row == row && r.pathMm > 0)
                p = std::max(p, (r.textMm / r.pathMm - 1) * 100);
        return p;
    }

    // The text of positions first..last; a position without a letter is a space.
    QString lettersText(TextPart part, int row, int first, int last) const {
        // A part or row with no letters gives only spaces.
        const auto it = rowText_.find({int(part), row});
        QString s;
        for (int i = first; i <= last; ++i) {
            char32_t ch = U' ';
            if (it != rowText_.end()) {
                const auto c = it->second.find(i);
                if (c != it->second.end())
                    ch = c->second;
            }
            s += QString::fromUcs4(&ch, 1);
        }
        return s;
    }

    std::vector<LayoutFinding> written() const {
        std::vector<LayoutFinding> out;
        for (const auto& [key, x] : gathered_) {
            LayoutFinding f;
            f.kind = FindingKind(std::get<0>(key));
            f.subject = {TextPart(std::get<1>(key)), std::get<2>(key)};
            f.partName = textPartName(f.subject.part, f.subject.row);
            f.otherName = std::get<3>(key);
            // Positions are stored from 0 and shown from 1. gather always adds a letter, so the
            // map is never empty.
            f.firstLetter = x.letters.begin()->first + 1;
            f.lastLetter = x.letters.rbegin()->first + 1;
            f.letters =
                lettersText(f.subject.part, f.subject.row, f.firstLetter - 1, f.lastLetter - 1);
            f.amount = x.amount;
            f.unit = QStringLiteral("mm");
            // Letters of a text too long for its path are told by how much longer the text is,
            // rather than by the overlap.
            if (f.kind == FindingKind::LettersOverlap) {
                const double p = percentLonger(f.subject.part, f.subject.row);
                if (p > 0) {
                    f.amount = p;
                    f.unit = QStringLiteral("%");
                }
            } else if (f.kind == FindingKind::SideTooLong) {
                f.unit = QStringLiteral("%");
            }
            // The place was gathered in record pixels and is converted into mm from the centre.
            const QPointF at = mmOf(x.place);
            f.xMm = at.x();
            f.yMm = at.y();
            QPainterPath marks;
            for (const auto& [index, glyph] : x.letters)
                marks.addPath(glyph->ink);
            f.marksMm = toMm_.map(marks);
            f.text = describe(f);
            out.push_back(std::move(f));
        }
        // Rows from the outside in, each row's top text before its bottom text, then the
        // centre; within a part, the order of the kinds.
        std::stable_sort(
            out.begin(), out.end(), [](const LayoutFinding& a, const LayoutFinding& b) {
                // false sorts before true, so the centre comes last. stable_sort keeps the order
                // of the map among equal keys.
                const bool ac = a.subject.part == TextPart::Centre,
                           bc = b.subject.part == TextPart::Centre;
                return std::tuple(ac, a.subject.row, int(a.subject.part), int(a.kind)) <
                       std::tuple(bc, b.subject.row, int(b.subject.part), int(b.kind));
            });
        return out;
    }

    void addDrawingArea(std::vector<LayoutFinding>& out) const {
        // The contour's extent in mm is compared with the square of side "Shape size" centred on
        // the seal.
        const QRectF contour = depth_.extent();
        QRectF ink = contour;
        QString name = QCoreApplication::translate("kelvane::LayoutFindings", "Contour");
        const double half = record_.shapeSizeMm / 2;
        const QRectF area(-half, -half, 2 * half, 2 * half);
        QPainterPath marks;
        // The finding is named after the last letter found outside the area, and the bounds of all
        // such letters are united.
        if (area.contains(contour) || contour.isEmpty()) {
            // The contour fits: letters pushed past it might still be cut off.
            for (const PlacedGlyph& g : record_.glyphs) {
                const QRectF b = toMm_.mapRect(g.bounds);
                if (!area.contains(b)) {
                    ink = ink.isEmpty() ? b : ink.united(b);
                    name = textPartName(g.part, g.row);
                    marks.addPath(toMm_.map(g.ink));
                }
            }
        }
        constexpr double kCutTolerance = 0.005; // mm: rounding of the drawing
        // A positive value is how far the ink runs past that side. For example, with half = 20 and
        // ink.left() = −21, cut[0] is 1 mm.
        const double cut[4] = {area.left() - ink.left(), area.top() - ink.top(),
                               ink.right() - area.right(), ink.bottom() - area.bottom()};
        const char* sideNames[4] = {QT_TRANSLATE_NOOP("kelvane::LayoutFindings", "left"),
                                    QT_TRANSLATE_NOOP("kelvane::LayoutFindings", "top"),
                                    QT_TRANSLATE_NOOP("kelvane::LayoutFindings", "right"),
                                    QT_TRANSLATE_NOOP("kelvane::LayoutFindings", "bottom")};
        QStringList edges;
        double most = 0;
        // Only sides cut by more than the rounding tolerance are listed, and the largest cut
        // becomes the amount.
        for (int i = 0; i < 4; ++i)
            if (cut[i] > kCutTolerance) {
                edges << QCoreApplication::translate("kelvane::LayoutFindings", "%1 %2 mm")
                             .arg(QCoreApplication::translate("kelvane::LayoutFindings",
                                                              sideNames[i]),
                                  floatToText(std::round(cut[i] * 100) / 100));
                most = std::max(most, cut[i]);
            }
        if (edges.isEmpty())
            return;
        LayoutFinding f;
        f.kind = FindingKind::PastDrawingArea;
        // Row 0 marks the shape as a whole.
        f.subject = {TextPart::RingTop, 0};
        f.partName = name;
        f.amount = most;
        f.unit = QStringLiteral("mm");
        f.edges = edges.join(QStringLiteral(", "));
        f.marksMm = marks;
        f.text = describe(f);
        out.push_back(std::move(f));
    }

    QString describe(const LayoutFinding& f) const {
        // The amount is rounded to two decimals and the place to one.
        const QString amount = floatToText(std::round(f.amount * 100) / 100);
        const QString letters =
            QCoreApplication::translate("kelvane::LayoutFindings", "letters %1-%2 \"%3\"")
                .arg(f.firstLetter)
                .arg(f.lastLetter)
                .arg(f.letters.trimmed());
        const QString at = QCoreApplication::translate("kelvane::LayoutFindings", "at %1, %2 mm")
                               .arg(floatToText(std::round(f.xMm * 10) / 10),
                                    floatToText(std::round(f.yMm * 10) / 10));
        QString what;
        switch (f.kind) {
        case FindingKind::LettersOverlap:
            what = f.unit == QLatin1String("%")
                       ? QCoreApplication::translate(
                             "kelvane::LayoutFindings",
                             "%1 overlap each other; the text is %2 % longer than its path")
                             .arg(letters, amount)
                       : QCoreApplication::translate("kelvane::LayoutFindings",
                                                     "%1 overlap each other by %2 mm")
                             .arg(letters, amount);
            break;
        case FindingKind::TopCrossesBottom:
            what = QCoreApplication::translate("kelvane::LayoutFindings", "%1 run into %2 by %3 mm")
                       .arg(letters, f.otherName, amount);
            break;
        case FindingKind::TopMeetsBottom:
            what = QCoreApplication::translate(
                       "kelvane::LayoutFindings",
                       "%1 come within %2 mm of %3 and read as one text with it")
                       .arg(letters, amount, f.otherName);
            break;
        case FindingKind::RowOverlapsText:
        case FindingKind::RowOverlapsPicture:
        case FindingKind::RowOverlapsBand:
            what = QCoreApplication::translate("kelvane::LayoutFindings", "%1 overlap %2 by %3 mm")
                       .arg(letters, f.otherName, amount);
            break;
        case FindingKind::PastContour:
            what = QCoreApplication::translate("kelvane::LayoutFindings",
                                               "%1 run %2 mm past the contour")
                       .arg(letters, amount);
            break;
        case FindingKind::WordRoundCorner:
            what = QCoreApplication::translate(
                       "kelvane::LayoutFindings",
                       "the word \"%1\" (letters %2-%3) is bent round a corner; \"Splitting to "
                       "sides\" keeps words whole")
                       .arg(f.letters.trimmed())
                       .arg(f.firstLetter)
                       .arg(f.lastLetter);
            break;
        case FindingKind::SideTooLong:
            what = QCoreApplication::translate("kelvane::LayoutFindings",
                                               "%1 are %2 % longer than their side")
                       .arg(letters, amount);
            break;
        case FindingKind::CentreTooWide:
            what = QCoreApplication::translate("kelvane::LayoutFindings",
                                               "%1 reach %2 mm past the free centre")
                       .arg(letters, amount);
            break;
        case FindingKind::PictureOverText:
            what = QCoreApplication::translate("kelvane::LayoutFindings", "%1 lie under %2")
                       .arg(letters, f.otherName);
            break;
        case FindingKind::PastDrawingArea:
            // This kind has no letters or place, so it returns its own sentence.
            return QCoreApplication::translate(
                       "kelvane::LayoutFindings",
                       "%1 reaches past the drawing area (\"Shape size\" %2 mm) and is cut off: %3")
                .arg(f.partName)
                .arg(doc_.ShapeSize)
                .arg(f.edges);
        case FindingKind::CannotFit:
            break;
        }
        return QCoreApplication::translate("kelvane::LayoutFindings", "%1: %2 (%3)")
            .arg(f.partName, what, at);
    }

    const SealDocument& doc_;
    const LayoutRecord& record_;
    ContourDepth depth_;
    // Null when every part is in scope. The collector does not own it.
    const FindingSubject* only_;
    QTransform toMm_;
    std::vector<Letter> letters_;
    // Part and row, then position, then the character, so lettersText can rebuild a stretch of
    // text with its spaces.
    std::map<std::pair<int, int>, std::map<int, char32_t>> rowText_;
    // An ordered map, so written() meets the gatherings in key order before its stable sort.
    std::map<GatherKey, Gathering> gathered_;
};

} // namespace

std::vector<LayoutFinding> findLayoutProblems(const SealDocument& doc, const LayoutRecord& record,
                                              const FindingSubject* only) {
    // A fresh collector for each call; it holds references to doc and record only while it runs.
    return FindingCollector(doc, record, only).run();
}

} // namespace kelvane
