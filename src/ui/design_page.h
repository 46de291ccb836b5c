#pragma once
// Base of every page (and of every self-contained group a page hosts). The main window
// finds all DesignPage widgets below it and, at start-up, calls startup(step) on each for
// step = 1..34 in turn, so that every control gets its start-up value in the order the
// start-up sequence gives, whichever page it sits on. A page acts on the steps that set
// its own controls and ignores the others.
//
// Control conventions (the parameter file reads and writes controls by object name, so
// they matter):
// - every control has the object name it is known by (Edit6, LabeledEdit13, UpDown22,
//   CheckBox1, SpeedButton3, TrackBar2, Panel5, ComboBox1, SpinEdit1, spinedit2, ...);
// - an edit or labelled edit is a QLineEdit with that name (plus a QLabel for the
//   label); its handler is connected to textChanged, which also fires when code sets a
//   different text;
// - a check box is a QCheckBox; its handler is connected to toggled (fires when code
//   changes the state, as a click would);
// - a speed button is a QToolButton / QPushButton; its handler is connected to clicked
//   (never toggled): setting its state from code must run nothing;
// - an up-down is ui/up_down.h's UpDown (position tied to an edit with setAssociate);
// - a colour panel is ui/colour_panel.h's ColourPanel; a track bar a QSlider connected
//   through valueChanged; a spin edit a QSpinBox connected through valueChanged;
// - a combo box is a QComboBox; its handler is connected to a user signal (activated
//   or, for editable ones, the line edit's textEdited), so text set from code runs none.
#include "ui/design_context.h"

#include <QWidget>

namespace kelvane {

class DesignPage : public QWidget {
    Q_OBJECT
public:
    DesignPage(DesignContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {}

    // One step of the start-up sequence (1..34).
    virtual void startup(int step) { Q_UNUSED(step); }
    // The notebook switched to page index; a page may refresh what it shows.
    virtual void pageShown(int index) { Q_UNUSED(index); }
    // A parameter file has just been applied through the controls and the document: bring
    // what the page shows in line with the document (the current ring row, the current
    // centre picture, the frame sample and shape panel, the contour fields' state...).
    virtual void parametersRead() {}

protected:
    DesignContext& ctx_;
};

} // namespace kelvane
