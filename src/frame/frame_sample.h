#pragma once
// The small sample of the line frame beside its fields: the two lines and the gap in
// their proportions over the sample's full height, outer line on top.
#include "document/seal_document.h"
#include "platform/canvas.h"

#include <QString>

namespace kelvane {

constexpr int kFrameSampleWidth = 81;
constexpr int kFrameSampleHeight = 31;

// Paints the 81 x 31 sample into sample (resized to that) in FrameColour.
void drawFrameSample(const SealDocument& doc, Canvas& sample);

// The text an up/down arrow gives a non-negative decimal field: |value| + step/10, never
// below 0. Throws ConversionError when text is not a number.
QString steppedThicknessText(const QString& text, int step);

} // namespace kelvane
