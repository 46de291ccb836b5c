/*
 * Converts between a sheet's size and place in centimetres and the pixels of its miniature panel.
 * The panel is sized from the sheet's proportions, the cross is placed from the seal's place, and
 * a click is turned back into a place.
 */
#include "raster/sheet_placement.h"

#include "platform/rounding.h"

#include <algorithm>

namespace kelvane {

double limitSheetSide(double cm) {
    return cm < 1.0 ? 1.0 : cm;
}

double limitSheetPlace(double cm) {
    return cm < 0.0 ? 0.0 : cm;
}

QSize sheetPanelSize(double width, double height) {
    if (width >= height) {
        const int h = std::max(roundi(kSheetPanelMax * height / width), kSheetPanelMinSide);
        return {kSheetPanelMax, h};
    }
    // Example: a 21 x 29.7 cm sheet gives w = roundi(97 * 21 / 29.7) = roundi(68.59) = 69, so the
    // panel is 69 x 97.
    const int w = std::max(roundi(kSheetPanelMax * width / height), kSheetPanelMinSide);
    return {w, kSheetPanelMax};
}

int sheetPanelLeft(QSize panel) {
    return (kSheetGroupWidth - panel.width()) / 2;
}

QPoint crossPosition(QSize panel, double width, double height, double placeX, double placeY) {
    return {roundi(panel.width() * placeX / width), roundi(panel.height() * placeY / height)};
}

PullBack pullPlaceOntoSheet(double& placeX, double& placeY, double width, double height) {
    PullBack r;
    if (placeX > width) {
        placeX = width;
        r.x = true;
    }
    if (placeY > height) {
        placeY = height;
        r.y = true;
    }
    return r;
}

QPointF placeFromPanelClick(QPoint p, QSize panel, double width, double height) {
    // Dividing by side - 1 maps the panel's last pixel onto the sheet's far edge.
    // kSheetPanelMinSide keeps this divisor above zero.
    const double x = p.x() * width / (panel.width() - 1);
    const double y = p.y() * height / (panel.height() - 1);
    return {roundi(100 * x) / 100.0, roundi(100 * y) / 100.0};
}

} // namespace kelvane
