#pragma once
// Applying a read parameter file to a document without a window.
//
// The window applies a DesignFile through its controls, item by item in file order:
// control texts, check states, positions and colours that differ from the control's
// own run its change handler (which stores into the document); equal values run
// nothing; combo-box texts (ComboBox1, fontnamec, FontName) and speed-button states run
// no handler; then items 15-28 overwrite the document directly. applyDesign gives the
// document the same end state headlessly:
//
//   - pictures and editor texts from the decoded content;
//   - the values that only the controls hold (ControlValues) from their items:
//     FramePictured CheckBox1, SeparatorsInCorners CheckBox11, QuotationMarks
//     CheckBox14, Brightness TrackBar1, ink TrackBar2..4, and the values of the edits
//     tied to an up-down from the up-down's position, which the window sets after the
//     text and so has the last word (RasterSize UpDown22, RotationAngle UpDown39,
//     StrokeCount UpDown40, SmudgeGap UpDown41), each pinned to its control's range;
//   - every other document value from items 1-2 and 15-28 (the texts' handlers would
//     store the same fields, and those items overwrite them anyway).
//
// Values the file does not store keep theirs: the frame picture, the sub-picture with
// its settings, ClickAction, SmearedRotation and the sub-picture offsets. The editors'
// quote conversion (a handler of the editor controls) and the font controls' typing
// attributes belong to the window and are not run here.
#include "document/design_content.h"

namespace kelvane {

// Items 1-2 and 15-28 only: the values the window transfers straight into the document
// after it has applied the control items through its controls.
void applyDocumentItems(const DesignFile& design, SealDocument& doc);

// Moves content into doc and applies design; cannot fail.
void applyDesign(const DesignFile& design, DesignContent&& content, SealDocument& doc);

// Decodes the content of design, then applies it: doc is changed only when everything
// decoded.
DesignFileResult applyDesign(const DesignFile& design, const QString& fileName, SealDocument& doc);

} // namespace kelvane
