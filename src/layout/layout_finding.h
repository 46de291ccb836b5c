#pragma once
// One thing in a drawing that a reader of the seal would stumble over: letters on
// letters, text on the frame or a picture, a word bent round a corner, an outline cut off
// by the drawing area. Each names the part in the window's words, the letters by position
// and text, an amount and a place, and says what "Fit" may change to mend it.
#include "document/layout_record.h"

#include <QPainterPath>
#include <QString>
#include <vector>

namespace kelvane {

enum class FindingKind {
    LettersOverlap,   // letters of one row on each other
    TopCrossesBottom, // the top and bottom texts of a row run into each other
    TopMeetsBottom,   // ... or come so close at the sides that they read as one
    RowOverlapsText,  // letters of a row on another row or the centre text
    RowOverlapsPicture,
    RowOverlapsBand, // letters on the frame, an underline, the inner contour
    PastContour,     // letters past the contour
    WordRoundCorner, // a word bent round a corner of a polygon
    SideTooLong,     // split to sides: a side's text longer than the side
    CentreTooWide,   // a centre line wider than the free centre
    PictureOverText, // a centre picture or the sub-picture over the centre text
    PastDrawingArea, // ink past the drawing area ("Shape size"), cut off
    CannotFit,       // nothing fits at the smallest width and size
};

// The part a finding is about, and so the part Fit may change.
struct FindingSubject {
    TextPart part = TextPart::RingTop;
    int row = 0; // 0: the shape as a whole (PastDrawingArea)
    bool operator==(const FindingSubject&) const = default;
};

struct LayoutFinding {
    FindingKind kind = FindingKind::LettersOverlap;
    FindingSubject subject;
    QString partName;    // "Top line 1", "Centre line 2", "Frame"
    QString otherName;   // what it runs into, when something
    int firstLetter = 0; // positions of the letters concerned, from 1
    int lastLetter = 0;
    QString letters;         // their text
    double amount = 0;       // in `unit`
    QString unit;            // "mm" or "%"
    double xMm = 0, yMm = 0; // where, from the seal's centre (x right, y down)
    QString edges;           // PastDrawingArea: "left 2 mm, right 2 mm"
    QString suggestion;      // CannotFit: the text with a short legal form, if any
    QString text;            // the whole finding as the user reads it
    QPainterPath marksMm;    // the letters concerned, mm from the centre (y down)
};

} // namespace kelvane
