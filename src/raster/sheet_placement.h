#pragma once
// The sheet in miniature: a panel of the sheet's proportions, at most 97 x 97 pixels,
// centred in a 121-pixel-wide group, with a cross on the place of the seal.
//
//     <------------- 121 ------------->
//     |   left   +---------+          |
//     |          |    |    |          |  height <= 97
//     |          |  --+--  | cross at |
//     |          |    |    | (px, py) |
//     |          +---------+          |
//                 width <= 97
#include <QPoint>
#include <QPointF>
#include <QSize>

namespace kelvane {

constexpr int kSheetPanelMax = 97;
constexpr int kSheetGroupWidth = 121;
// The panel's short side never drops below this, so that a click can still be turned
// into a place (the conversion divides by side - 1).
constexpr int kSheetPanelMinSide = 2;
constexpr int kCrossArm = 8;

// Sheet sides below 1 cm become 1 cm; places below 0 become 0.
double limitSheetSide(double cm);
double limitSheetPlace(double cm);

// The panel's size for a sheet of width x height cm: the longer side 97 pixels.
QSize sheetPanelSize(double width, double height);
// The panel's left edge in its group.
int sheetPanelLeft(QSize panel);

// showcr: the centre of the cross in panel pixels.
QPoint crossPosition(QSize panel, double width, double height, double placeX, double placeY);

// Panel7Resize: a place beyond the sheet is pulled back onto its edge. Returns true for
// each coordinate that changed.
struct PullBack {
    bool x = false, y = false;
};
PullBack pullPlaceOntoSheet(double& placeX, double& placeY, double width, double height);

// Panel7MouseUp: the place picked by a click at panel pixel p, rounded to 0.01 cm.
QPointF placeFromPanelClick(QPoint p, QSize panel, double width, double height);

} // namespace kelvane
