// The layout findings measured against the ground truth of letters drawn one by one, over
// a generated corpus; and Fit judged by the same truth.
#include "app/design_loading.h"
#include "app/layout_check.h"
#include "layout_corpus.h"
#include "letter_overlaps.h"
#include "test_helpers.h"

namespace kelvane {
namespace {

// The sanitizer build runs every test again several times slower: a third of the corpus
// there still covers every shape, script and row count.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kCorpusSize = 100;
#else
// Three hundred designs cover every pairing of the cycles in makeCorpusDesign, whose longest, the
// picture, repeats every 120 designs.
constexpr int kCorpusSize = 300;
#endif

// Counts are per (part, row) pair, not per design. misses gets one line per disagreement and is
// printed only when recall or precision fails.
struct Tally {
    int truePositive = 0, falsePositive = 0, falseNegative = 0;
    QStringList misses;
};

TEST(LayoutCorpus, FindingsAgreeWithLettersDrawnOneByOneAndFitLeavesNoneCollidingSilently) {
    Tally tally;
    int collidingAfterFit = 0, cannotFit = 0, designsWithOverlaps = 0;
    QStringList silent;
    for (int i = 0; i < kCorpusSize; ++i) {
        SealDocument doc;
        loadStartupDesign(doc);
        test::makeCorpusDesign(doc, i);
        // The truth and the findings are both taken before fitDesign changes the document.
        const auto truth = test::partsWithLetterOverlaps(doc);
        const auto found = test::partsFoundOverlapping(layoutFindings(doc));
        // Adding a bool counts one for each design that has any overlap at all.
        designsWithOverlaps += !truth.empty();
        for (const auto& p : truth) {
            if (found.count(p)) {
                ++tally.truePositive;
            } else {
                ++tally.falseNegative;
                tally.misses << QStringLiteral("design %1 part %2/%3 missed")
                                    .arg(i)
                                    .arg(p.first)
                                    .arg(p.second);
            }
        }
        // A found part with no overlap in the truth counts as a false positive.
        for (const auto& p : found)
            if (!truth.count(p)) {
                ++tally.falsePositive;
                tally.misses << QStringLiteral("design %1 part %2/%3 found, not in the truth")
                                    .arg(i)
                                    .arg(p.first)
                                    .arg(p.second);
            }

        // fitDesign changes doc, so the truth is measured again on the fitted design. A design
        // that still collides while listing no unmended part is a silent failure.
        const FitOutcome fit = fitDesign(doc);
        cannotFit += !fit.unmended.empty();
        if (!test::partsWithLetterOverlaps(doc).empty()) {
            ++collidingAfterFit;
            if (fit.unmended.empty())
                silent << QString::number(i);
        }
    }
    const int tp = tally.truePositive;
    // With no overlaps anywhere both ratios default to 1, avoiding a division by zero. Example: 98
    // found and 2 missed gives a recall of exactly 0.98, which passes.
    const double recall =
        tp + tally.falseNegative > 0 ? double(tp) / (tp + tally.falseNegative) : 1;
    const double precision =
        tp + tally.falsePositive > 0 ? double(tp) / (tp + tally.falsePositive) : 1;
    RecordProperty("recall", QString::number(recall).toStdString());
    RecordProperty("precision", QString::number(precision).toStdString());
    std::cout << "corpus " << kCorpusSize << " designs, " << designsWithOverlaps
              << " with letters on letters; parts: " << tp << " found, " << tally.falsePositive
              << " found wrongly, " << tally.falseNegative << " missed; recall " << recall
              << ", precision " << precision << "; after fit " << collidingAfterFit
              << " still collide, " << cannotFit << " say they cannot fit\n";
    // More than 75 of 300 designs must have overlaps for the ratios to mean anything.
    EXPECT_GT(designsWithOverlaps, kCorpusSize / 4); // the corpus does test something
    EXPECT_GE(recall, 0.98) << tally.misses.join(QStringLiteral("\n")).toStdString();
    EXPECT_GE(precision, 0.95) << tally.misses.join(QStringLiteral("\n")).toStdString();
    EXPECT_TRUE(silent.isEmpty()) << "collide after fit without a \"cannot fit\": "
                                  << silent.join(QStringLiteral(", ")).toStdString();
}

} // namespace
} // namespace kelvane
