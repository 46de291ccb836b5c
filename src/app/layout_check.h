#pragma once
// The layout findings of a design and the fits that mend them: the design placed as a
// drawing would place it (nothing drawn), its findings read off that, and Fit's changes
// tried one parameter at a time, only on the part a finding names:
//
//   1. on a polygon, a word bent round a corner: "Splitting to sides" on;
//   2. the part's "Symb. width" down to 60 %, the largest width that fits;
//   3. then its font size point by point (the widest width that fits at each), while
//      its capitals stay 1.5 mm high;
//   4. a contour past the drawing area: "Shape size" enlarged to hold it.
// When nothing fits at the smallest width and size, the part is left at that and a
// "cannot fit" finding says so, offering the short legal form where the text has one.
#include "document/seal_document.h"
#include "layout/layout_finding.h"

#include <QStringList>
#include <vector>

namespace kelvane {

constexpr int kFitMinWidthPercent = 60;
constexpr double kFitMinCapitalMm = 1.5;

std::vector<LayoutFinding> layoutFindings(SealDocument& doc);

// Whether Fit can do anything for this finding.
bool fitCanMend(const LayoutFinding& finding);

struct FitOutcome {
    QStringList changes;                 // "Top line 1: "Symb. width" 100 % -> 74 %"
    std::vector<LayoutFinding> unmended; // "cannot fit" findings, with their suggestion
};

// Mends the part of one finding.
FitOutcome fitFinding(SealDocument& doc, const LayoutFinding& finding);

// Mends every part with a finding Fit can mend, the contour first.
FitOutcome fitDesign(SealDocument& doc);

} // namespace kelvane
