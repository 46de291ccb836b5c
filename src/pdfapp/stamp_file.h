#pragma once
// One PDF stamped as the stamp command's options say: the pages, the seal's place on each
// (a place, a text, or slices across the edge), the turn and the jitter.
#include "pdfapp/stamp_args.h"
#include "pdfstamp/pdf_stamper.h"

namespace kelvane {

struct StampFileJob {
    QString input, output;
    // Numbers the file among many, so that each file's jitter differs and repeats.
    int fileNumber = 0;
    // The design's sheet place, where the seal goes unless told otherwise.
    QPointF defaultPlaceCm;
    bool overwriteConfirmed = false;
};

// The seals for the file's pages. Throws KelvaneError (a place off a page, a page that
// does not exist), TextNotFoundError and the readers' errors.
std::vector<PageSeal> planPageSeals(const StampArgs& a, const StampFileJob& job,
                                    const PdfFacts& facts, const SealArtwork& seal);

// Stamps job.input into job.output. Throws as stampPdf does, and as planPageSeals.
StampResult stampFile(const StampArgs& a, const StampFileJob& job, const SealArtwork& seal);

} // namespace kelvane
