#pragma once
// The raster effects as the "Edit and Create" page runs them: each command checks that a
// seal has been created (checkm), saves an undo snapshot, changes the raster and asks for
// the viewport to be refreshed. No widgets: the page hands in what to call for messages,
// status texts and the viewport.
#include "document/render_state.h"
#include "document/seal_document.h"
#include "platform/canvas.h"
#include "raster/imprint_strokes.h"
#include "raster/percent_progress.h"
#include "raster/random_source.h"
#include "raster/undo_snapshots.h"

#include <QPoint>
#include <functional>
#include <vector>

namespace kelvane {

// checkm: false, after showing "Create the seal!", while no seal has been created.
bool checkm(const RenderState& state, const std::function<void(const QString&)>& showMessage);

struct EditorHooks {
    std::function<void(const QString&)> showMessage; // "Create the seal!"
    StatusSink status;                               // status bar text
    std::function<void()> showim;                    // refresh the viewport
};

class ImprintEditor {
public:
    static constexpr int kMaxPathPoints = 20000;

    ImprintEditor(SealDocument& doc, RenderState& state, Canvas& raster, RandomSource& rng,
                  UndoSnapshots& undo, EditorHooks hooks);

    // One action of "Lines" strokes toward target; interactive actions refresh the
    // viewport at the end, others draw exactly one stroke.
    void correction(QPoint target, bool interactive, bool smudge);

    // Commands (each: checkm, snapshot, effect, showim).
    void direction(Direction d);     // SpeedButton19..27
    void autoCorrection();           // "Auto corr."
    void fillAt(QPoint rasterPoint); // "Fill" click
    void rotate(int degrees, bool smeared);
    void negative();
    void mirror();
    void pressedInk(int level); // "Pressed ink" at its level (pressed_ink.h)
    // "Undo": false when there is nothing to undo.
    bool undo();

    // The path of a "Correction" click, recorded while the left button is held.
    void startPath() { path_.clear(); }
    void recordPathPoint(QPoint rasterPoint);
    int pathCount() const { return int(path_.size()); }
    // Mouse up in "Correction" mode: strokes toward random points of the path, then the
    // path is forgotten. A path without points (a click of another button) does nothing.
    void runCorrectionPath();

    // The colour the last smudge dragged; kept apart from the document's ink colour, which
    // only its controls and files change.
    Colour smudgeColour() const { return smudgeColour_; }
    bool autoCorrectionRunning() const { return autoCorrectionRunning_; }
    UndoSnapshots& snapshots() { return undo_; }

private:
    bool prepare(); // checkm and the undo snapshot
    void finish();  // clear the status text, refresh the viewport
    void stroke(QPoint target, bool smudge);

    SealDocument& doc_;
    RenderState& state_;
    Canvas& raster_;
    RandomSource& rng_;
    UndoSnapshots& undo_;
    EditorHooks hooks_;
    Colour smudgeColour_ = kWhite;
    bool autoCorrectionRunning_ = false;
    std::vector<QPoint> path_;
};

} // namespace kelvane
