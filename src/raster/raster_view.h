#pragma once
// The creation raster's size and the 200 x 200 viewport that shows it.
//
//   "+" up:   the whole raster shrunk into the viewport
//   "+" down: one raster pixel per screen pixel; the scroll bars give the raster point
//             shown at the viewport's top-left corner
//
//        raster (side px)
//   +-----------------------+
//   |     (scrollX, scrollY)|
//   |        +------+       |
//   |        | 200  |       |
//   |        +------+       |
//   +-----------------------+
#include "platform/canvas.h"

#include <QImage>
#include <QPoint>

namespace kelvane {

constexpr int kMinRasterSize = 250;
constexpr int kMaxRasterSize = 2800;
constexpr int kViewSize = 200;        // pixels of the viewport that receive the view
constexpr int kViewControlSize = 201; // the viewport control's width and height

// A requested size pinned into 250..2800, as the size up-down does.
int pinRasterSize(int requested);

// Scroll bar limits after "Create": range 0..side - 200, position centred.
struct ScrollLayout {
    int maximum = 0;
    int position = 0;
};
ScrollLayout creationScrollLayout(int side);
// The "C" button: the position that brings the window back to the raster's centre.
int centredScrollPosition(int maximum);

struct ViewState {
    bool oneToOne = false; // "+" down
    int scrollX = 0, scrollY = 0;
};

// showim: writes the view of raster into the top-left 200 x 200 pixels of viewport (a
// 32-bit image of at least that size); other pixels keep what they held.
void renderView(const Canvas& raster, const ViewState& view, QImage& viewport);

// The raster point under a viewport pixel (ViewToRasterX / ViewToRasterY).
QPoint viewToRaster(QPoint viewPoint, const ViewState& view, int rasterWidth, int rasterHeight);

} // namespace kelvane
