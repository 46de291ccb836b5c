#pragma once
// The engraving check of a design, for `kelvane check-art` and "Check for engraving":
// the design drawn at 2800 px, its thin lines and narrow gaps found, named by where they
// lie (frame line 1, the gap between the frame lines, ...), and its text rows measured.
#include "document/seal_document.h"
#include "export/engraving_check.h"

#include <QImage>
#include <QStringList>

namespace kelvane {

struct EngravingReview {
    QStringList findings; // "frame line 2: 0.19 mm, minimum 0.3 mm"; empty: clean
    QImage marked;        // the seal with the faults in a contrasting colour (when asked)
};

enum class ReviewPicture { Marked, None };

// Throws KelvaneError for limits that are not positive.
EngravingReview reviewEngraving(SealDocument& doc, const EngravingLimits& limits,
                                ReviewPicture picture = ReviewPicture::Marked);

} // namespace kelvane
