/*
 * Turns a text part, a band or a picture number into the translated words that findings show, with
 * the row number filled in where the name carries one.
 */
#include "layout/part_names.h"

#include <QCoreApplication>

namespace kelvane {

namespace {} // namespace

// Centre leaves the switch with break, so every path ends in a return and Centre gets the last
// name.
QString textPartName(TextPart part, int row) {
    switch (part) {
    case TextPart::RingTop:
        return QCoreApplication::translate("kelvane::LayoutFindings", "Top line %1").arg(row);
    case TextPart::RingBottom:
        return QCoreApplication::translate("kelvane::LayoutFindings", "Bottom line %1").arg(row);
    case TextPart::Centre:
        break;
    }
    return QCoreApplication::translate("kelvane::LayoutFindings", "Centre line %1").arg(row);
}

// Frame and Inner contour ignore row; only the underline and inversion names show it.
QString bandName(BandKind kind, int row) {
    switch (kind) {
    case BandKind::Frame:
        return QCoreApplication::translate("kelvane::LayoutFindings", "Frame");
    case BandKind::Underline:
        return QCoreApplication::translate("kelvane::LayoutFindings", "Underline of line %1")
            .arg(row);
    case BandKind::InnerContour:
        return QCoreApplication::translate("kelvane::LayoutFindings", "Inner contour");
    case BandKind::Inversion:
        break;
    }
    return QCoreApplication::translate("kelvane::LayoutFindings", "Inversion band of line %1")
        .arg(row);
}

// Number 0 is the sub-picture, and every other number is named as a centre picture.
QString pictureName(int number) {
    return number == 0
               ? QCoreApplication::translate("kelvane::LayoutFindings", "Subpicture")
               : QCoreApplication::translate("kelvane::LayoutFindings", "Picture %1 in center")
                     .arg(number);
}

} // namespace kelvane
