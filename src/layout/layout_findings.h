#pragma once
// The layout findings of a drawing: what the placed letters, bands and pictures of a
// LayoutRecord run into, in the order a reader meets them (ring rows from the outside
// in, then the centre, then the drawing area).
#include "document/layout_record.h"
#include "document/seal_document.h"
#include "layout/layout_finding.h"

#include <vector>

namespace kelvane {

// Ink shared by two letters (or a letter and a picture) counts as overlap from this many
// pixels of the recorded drawing on: a single pixel is where two edges merely touch.
constexpr int kMinOverlapPixels = 2;

// The recorded drawing's resolution the findings are measured at: 25 pixels per mm
// (0.04 mm a pixel, finer than any seal is engraved).
constexpr int kFindingPixelsPerMm = 25;

// The top and bottom texts of a row closer than this at the sides read as one text.
constexpr double kSideClearanceMm = 1.0;

// only: the findings about that one part alone (Fit asks this after every step; the
// letters of other parts are then tested only against that part's).
std::vector<LayoutFinding> findLayoutProblems(const SealDocument& doc, const LayoutRecord& record,
                                              const FindingSubject* only = nullptr);

} // namespace kelvane
