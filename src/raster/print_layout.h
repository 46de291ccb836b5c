#pragma once
// Printing the created seal at its real size on the sheet of the "Print the seal" group.
// The raster stands for ShapeSize millimetres across; its centre goes to
// (SheetPlaceX, SheetPlaceY) centimetres from the sheet's top-left corner:
//
//   (0,0) sheet corner
//     +-----------------------------+
//     |          SheetPlaceX        |
//     |  <------------------>       |
//     |               +-----+  ^    |
//     |               |  +  |  | SheetPlaceY (to the centre)
//     |               +-----+       |
//     |                ShapeSize mm |
//     +-----------------------------+  SheetWidth x SheetHeight cm
#include "document/seal_document.h"
#include "platform/canvas.h"

#include <QPageLayout>
#include <QRectF>

class QPagedPaintDevice;
class QPainter;

namespace kelvane {

// The sheet as a page: SheetWidth x SheetHeight cm, no margins.
QPageLayout sheetPageLayout(const SealDocument& doc);

// Where the seal goes, in the device pixels of a painter opened on a device with this
// layout and resolution (the painter's origin is the layout's paint rectangle, which is
// the sheet's corner when the layout has no margins or prints the full page).
QRectF sealPrintRect(const SealDocument& doc, const QPageLayout& layout, int resolution);

// Paints the raster on one page of device, which keeps its own page layout (a print
// dialog may have changed it). Throws FileError when the device cannot be painted on.
void printSeal(QPagedPaintDevice& device, const SealDocument& doc, const Canvas& raster);

} // namespace kelvane
