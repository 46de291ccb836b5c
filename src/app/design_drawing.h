#pragma once
// Drawing a design for the commands and the production files: the design loaded as
// `kelvane render` loads it, drawn at a size, and the pixels of its text alone.
#include "document/render_state.h"
#include "document/seal_document.h"
#include "export/ink_layers.h"
#include "platform/canvas.h"

#include <QString>

namespace kelvane {

// The sizes a seal is drawn at, in pixels.
constexpr int kMinDrawingSize = 250;
constexpr int kMaxDrawingSize = 2800;

// The start-up design, then the saved design at path when path is not empty. Throws
// KelvaneError with the messages of `kelvane render` (a file that cannot be read, "Set
// the shape!").
void loadDesignForDrawing(SealDocument& doc, const QString& path);

// The design drawn at full resolution on a size x size raster.
Canvas drawDesign(SealDocument& doc, int size);
// The same with the drawing's state given: its pictures marked placeOnly are left out,
// and it tells where each picture landed.
Canvas drawDesign(SealDocument& doc, int size, RenderState& state);

// The pixels of the design's glyphs at size x size: the design drawn again with the
// frame, the lines and the pictures in the paper's colour. Colours change nothing of the
// layout, so the glyphs fall on the same pixels as in drawDesign(). doc is left as it was.
InkMask drawTextMask(SealDocument& doc, int size);
// The same drawn on canvas, whose size it takes and whose pixels it replaces: a seal
// drawn already and no longer needed saves making and clearing a raster of its size.
InkMask drawTextMask(SealDocument& doc, Canvas& canvas);

} // namespace kelvane
