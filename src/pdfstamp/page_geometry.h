#pragma once
// Where a seal goes on a PDF page. The user gives the place as the page looks on screen:
// centimetres from the top-left corner of the visible page (the crop box, turned by the
// page's /Rotate), and the seal stands upright as the page is seen. The PDF draws in the
// page's own user space, which may be turned and shifted against that view:
//
//   /Rotate 90: the page is shown turned a quarter clockwise
//
//     user space              what the user sees
//     ury +--------+          +--------------+ <- (0,0) is the user's top-left,
//         |  ^ up  |          | > up         |    the user space's (llx, lly)
//         |        |          |              |
//     lly +--------+          +--------------+
//        llx      urx
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace kelvane {

// One PDF point is 1/72 inch.
constexpr double kPointsPerMm = 72.0 / 25.4;

// The page as the PDF describes it. box is the visible part (crop box within the media
// box) in user-space units, with its lower-left corner at box.topLeft() (y grows upward).
struct PageGeometry {
    QRectF box;
    int rotate = 0;        // 0, 90, 180 or 270: turned clockwise for display
    double userUnit = 1.0; // points per user-space unit (/UserUnit)
};

// A PDF transformation matrix [a b c d e f]: x' = a x + c y + e, y' = b x + d y + f.
struct PdfMatrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

// The seal's place as the user sees the page.
struct SealPlacement {
    double xCm = 0, yCm = 0; // the seal's centre, from the visible page's top-left corner
    double angleDeg = 0;     // turned clockwise on screen, as the created seal turns
};

// A /Rotate value as one of 0, 90, 180, 270 (PDF allows any multiple of 90, also
// negative); any other value leaves the page unturned, as PDF readers show it.
int normalizedRotation(long long rotate);

// The visible page's width and height in millimetres as the user sees it.
QSizeF visiblePageSizeMm(const PageGeometry& page);

// The user-space point at (xMm, yMm) from the visible page's top-left corner.
QPointF userSpacePoint(const PageGeometry& page, QPointF viewMm);

// Whether a place (cm from the top-left corner as seen) lies on the visible page, and the
// nearest place that does.
bool placeIsOnPage(const PageGeometry& page, QPointF placeCm);
QPointF placeOntoPage(const PageGeometry& page, QPointF placeCm);

// The matrix that takes seal drawing in millimetres (origin at the seal's centre, y up)
// onto the page: centred at the place, true size, upright as seen, then turned by angle.
PdfMatrix sealMatrix(const PageGeometry& page, const SealPlacement& place);

} // namespace kelvane
