#pragma once
// The ground truth of letters on letters, by a route of its own: every letter of a
// drawing drawn alone into a mask of its own by the glyph drawing routine, and the
// pixels two masks share counted. The layout findings measure outlines instead.
#include "document/layout_record.h"
#include "document/seal_document.h"
#include "layout/layout_finding.h"

#include <set>
#include <utility>

namespace kelvane::test {

// Pixels two letters must share to count as overlapping (one is an edge touching).
constexpr int kTruthOverlapPixels = 2;
// The resolution the ground truth draws at: 20 pixels per mm (0.05 mm), coarser than
// the findings' own.
constexpr int kTruthPixelsPerMm = 20;

// The parts, as (part, row), whose letters overlap other letters, each overlap charged
// to the part a finding would name: the row itself, the top text where it meets the
// bottom text, else the inner of two parts (the centre, or the later row).
std::set<std::pair<int, int>> partsWithLetterOverlaps(SealDocument& doc);

// The same parts as the findings name them (letters-overlap, top-crosses-bottom,
// overlaps-text).
std::set<std::pair<int, int>> partsFoundOverlapping(const std::vector<LayoutFinding>& found);

} // namespace kelvane::test
