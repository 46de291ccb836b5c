#pragma once
// What every page of the main window works with. The main window owns all of it and
// hands a DesignContext to each page at construction.
//
// A page's change handler follows one pattern:
//
//   void FrameSettingsBox::Edit1Change() { // "Line 1 thickness"
//       ctx_.guard([&] {                       // errors end the handler and show a box
//           double v = textToFloat(line1Thickness_->text()); // ConversionError -> box
//           ctx_.doc.FrameLine1Thickness = std::max(v, 0.0);
//           ctx_.showr();                      // request a redraw; never draw here
//       });
//   }
//
// Setting a control's text from code to a different value runs its handler exactly as a
// user edit (QLineEdit::textChanged fires only on a real change) — start-up and file
// reading rely on this.
#include "document/render_state.h"
#include "document/seal_document.h"
#include "platform/canvas.h"

#include <QString>
#include <functional>

class QWidget;

namespace kelvane {

class TForm1;

struct DesignContext {
    DesignContext(SealDocument& d, RenderState& s, Canvas& r, QString temp, QWidget* w)
        : doc(d), state(s), raster(r), tempDirectory(std::move(temp)), window(w) {}

    SealDocument& doc;
    RenderState& state;
    // The creation raster (16-bit), drawn by "Create" and changed by the effects.
    Canvas& raster;
    // Private owner-only folder of this process for "orlixnew", "orlixtemp" and the undo
    // snapshots "orlixundo<N>.bmp"; ends with '/'.
    QString tempDirectory;
    // The main window, as parent of dialogs and message boxes.
    QWidget* window = nullptr;

    // Redraw request: starts the two-phase timer; never draws.
    std::function<void()> showr;
    // Status bar text (simple-text mode).
    std::function<void(const QString&)> setStatus;
    // A message box with one OK button ("Set the shape!", "Create the seal!").
    std::function<void(const QString&)> showMessage;
    // The application's error box for an exception raised in a handler.
    std::function<void(const QString&)> showError;
    // Draws the seal into target now (preview at full resolution for "Create").
    std::function<bool(Canvas& target, bool fullResolution)> draw;

    // Runs a handler body; a KelvaneError (ConversionError, FileError, ...) or any
    // std::exception ends it and shows the error box, and the program goes on.
    void guard(const std::function<void()>& body) const;

    // True while a page other than "Lines" is shown: the editors' popup commands then act
    // on the centre editor.
    bool popupOnCentreEditor = false;
    // True while a parameter file is being applied through the controls.
    bool loadingParameters = false;
    // True while the font controls are being refreshed from the editors' selection.
    bool fontControlsSyncing = false;
};

} // namespace kelvane
