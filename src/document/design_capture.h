#pragma once
// A document as a parameter file would store it when no window is there to ask: the
// control items (texts, check boxes, buttons, positions, panel colours) are the states
// the window's controls show for that document, the texts written with floatToText /
// intToText exactly as the handlers and the start-up write them.
//
// The window fills DesignFile from its real controls instead; the working values that
// only the drawing holds (LayoutRowIndex, FullResolution, FontControlsSyncing,
// BottomTextPass, PathLength, IncrementStep) are written as 0 here and may be set by the
// caller before encoding.
#include "document/parameter_file.h"

namespace kelvane {

DesignFile captureDesign(const SealDocument& doc);

// VCL colour constants the form's panels use where no design value is shown.
constexpr std::int32_t kBtnFaceColour = std::int32_t(0x8000000F);    // clBtnFace
constexpr std::int32_t kWindowTextColour = std::int32_t(0x80000008); // clWindowText

} // namespace kelvane
