/*
 * Runs the seal-raster commands. Each command goes through prepare, which checks that a seal was
 * created and then saves an undo snapshot, before it changes the Canvas. Most commands end by
 * clearing the status and refreshing the viewport. Strokes start from two random points drawn
 * toward a target, then either smudge with Lineit2, carrying smudgeColour_ from stroke to stroke,
 * or erase in white. A correction path collects mouse points for runCorrectionPath to sample at
 * random. showMessage, showim and status are called here only when they are set.
 */
#include "raster/imprint_editor.h"

#include "raster/raster_effects.h"

#include "raster/raster_transforms.h"

#include <QCoreApplication>

namespace kelvane {

bool checkm(const RenderState& state, const std::function<void(const QString&)>& showMessage) {
    if (state.SealCreated)
        return true;
    if (showMessage)
        showMessage(QCoreApplication::translate("kelvane::ImprintEditor", "Create the seal!"));
    return false;
}

ImprintEditor::ImprintEditor(SealDocument& doc, RenderState& state, Canvas& raster,
                             RandomSource& rng, UndoSnapshots& undo, EditorHooks hooks)
    : doc_(doc), state_(state), raster_(raster), rng_(rng), undo_(undo), hooks_(std::move(hooks)) {
    // The path never grows past kMaxPathPoints, so this reservation means recording never
    // reallocates.
    path_.reserve(kMaxPathPoints);
}

bool ImprintEditor::prepare() {
    if (!checkm(state_, hooks_.showMessage))
        return false;
    // The snapshot comes after checkm, so a refused command leaves none, and before any change, so
    // undo restores the raster as it was.
    undo_.save(raster_); // throws before anything is changed
    return true;
}

void ImprintEditor::finish() {
    if (hooks_.status)
        hooks_.status(QString());
    if (hooks_.showim)
        hooks_.showim();
}

void ImprintEditor::stroke(QPoint target, bool smudge) {
    const int W = raster_.width(), H = raster_.height();
    // Each end is an edge point moved toward the target by a random fraction below one.
    const QPoint a = StrokeStart(target, W, H, rng_);
    const QPoint b = StrokeStart(target, W, H, rng_);
    if (smudge)
        Lineit2(raster_, a, b, doc_.Controls.SmudgeGap, smudgeColour_);
    else
        discrepancyStroke(raster_, a, b);
}

void ImprintEditor::correction(QPoint target, bool interactive, bool smudge) {
    if (!checkm(state_, hooks_.showMessage))
        return;
    const int n = doc_.Controls.StrokeCount;
    // A count of zero or less draws nothing, yet an interactive action still clears the status.
    if (n > 0) {
        if (interactive) {
            for (int i = 0; i < n; ++i)
                stroke(target, smudge);
            if (hooks_.showim)
                hooks_.showim();
        } else {
            // runCorrectionPath calls this n times, so it also draws n strokes in all.
            stroke(target, smudge);
        }
    }
    // A non-interactive action runs inside a loop that writes its own progress text
    // right after, so its clearing would never be seen.
    if (interactive && hooks_.status)
        hooks_.status(QString());
}

void ImprintEditor::direction(Direction d) {
    if (!prepare())
        return;
    correction(directionTarget(d, raster_.width(), raster_.height()), true, doc_.SmudgeMode);
}

void ImprintEditor::autoCorrection() {
    if (!prepare())
        return;
    const auto [smudgeTarget, eraseTarget] =
        autoCorrectionTargets(raster_.width(), raster_.height(), rng_);
    // The flag is set while both passes and their showim calls run. The two targets are opposite
    // each other across the centre, and the centre itself is never drawn.
    autoCorrectionRunning_ = true;
    correction(smudgeTarget, true, true);
    correction(eraseTarget, true, false);
    autoCorrectionRunning_ = false;
}

void ImprintEditor::fillAt(QPoint p) {
    // The bounds check comes first, so a click outside the raster takes no snapshot.
    if (!raster_.rect().contains(p) || !prepare())
        return;
    raster_.floodFill(p.x(), p.y(), doc_.InkColour);
    if (hooks_.showim)
        hooks_.showim();
}

void ImprintEditor::recordPathPoint(QPoint p) {
    // A full path keeps its count; the last slot takes the newest point.
    if (int(path_.size()) < kMaxPathPoints)
        path_.push_back(p);
    else
        path_.back() = p;
}

void ImprintEditor::runCorrectionPath() {
    // The path is cleared even when refused, so the next press starts empty.
    if (path_.empty() || !prepare()) {
        path_.clear();
        return;
    }
    const int n = doc_.Controls.StrokeCount;
    const int count = int(path_.size());
    PercentProgress progress(hooks_.status,
                             QCoreApplication::translate("kelvane::ImprintEditor", "Effects: "), n);
    for (int i = 1; i <= n; ++i) {
        // Each of the n strokes picks a random recorded point; the same point may be picked more
        // than once.
        correction(path_[rng_.below(count)], false, doc_.SmudgeMode);
        progress.at(i);
    }
    path_.clear();
    if (hooks_.showim)
        hooks_.showim(); // also wipes the red trace
}

void ImprintEditor::rotate(int degrees, bool smeared) {
    // A zero angle returns before the snapshot, so it adds no undo step.
    if (degrees == 0 || !prepare())
        return;
    if (smeared)
        rotateSmeared(raster_, degrees, rng_, hooks_.status);
    else
        rotatePlain(raster_, degrees, hooks_.status);
    finish();
}

void ImprintEditor::negative() {
    if (!prepare())
        return;
    negativeRaster(raster_, hooks_.status);
    finish();
}

void ImprintEditor::mirror() {
    if (!prepare())
        return;
    mirrorRaster(raster_, hooks_.status);
    finish();
}

void ImprintEditor::pressedInk(int level) {
    if (!prepare())
        return;
    pressInk(raster_, level, rng_);
    finish();
}

bool ImprintEditor::undo() {
    // Without a snapshot nothing is restored and the viewport is not refreshed.
    if (!undo_.restore(raster_))
        return false;
    if (hooks_.showim)
        hooks_.showim();
    return true;
}

} // namespace kelvane
