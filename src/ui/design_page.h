#pragma once
// Base of every page (and of every self-contained group a page hosts). The main window
// finds all DesignPage widgets below it and, at start-up, calls startup(step) on each for
// every step of kStartupSteps in turn, so that every control gets its start-up value in
// the order the start-up sequence gives, whichever page it sits on. A page acts on the
// steps that set its own controls and ignores the others.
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

#include <array>
#include <cstddef>

namespace kelvane {

// The start-up sequence, in the order it runs: each step names what it sets. The order
// matters, since later steps read what earlier ones set (the frame sample reads the counts
// shown, the first drawing needs the contour) and the edits' handlers derive values from
// what is already in the document.
enum class StartupStep {
    WindowsFolder,          // the system's folder (kept for the record, not used)
    DecimalSeparator,       // the locale's decimal separator, from 0.1 as text
    CharsetLists,           // both character-set boxes filled, first entry selected
    CurrentFolder,          // the folder the program started in
    EnglishTexts,           // captions, hints and status texts
    VersionCaption,         // the window caption with the version
    LoadingAndShapeKind,    // not loading a parameter file; a circle; no undo steps
    RasterEffects,          // effect generator seeded from the clock; smudge mode
    SheetPlacement,         // sheet size and the seal's place on it
    CentreSpacing,          // centre text spacing; inner contour thickness
    DefaultCentrePicture,   // the sample picture read from the current folder
    CentrePictures,         // the five centre pictures' defaults
    InnerContourAndColour,  // inner contour thickness shown; centre picture colour
    CentreCharSize,         // centre character size and mm per point
    CreationRaster,         // the raster that "Create" draws into
    RingRows,               // every ring row's defaults
    FirstRingRow,           // row 1 current, its head yield and separator
    RingRowControls,        // the row settings' controls show the current row
    PictureFrameLayout,     // picture frame uniform, not each side
    TempFolder,             // folder of the temporary design files
    PictureFrameAndPreview, // picture frame thickness and count; preview window off
    FontLists,              // both font-name lists from the installed fonts
    FontSizes,              // ring mm per point; both font-size spinners
    EditorFonts,            // Arial 15 in the ring and centre editors
    WindowPosition,         // the main window centred on the screen
    RingSpacing,            // ring character spacing, minimal space, auto distribution
    ShapePanelAndGlyphBox,  // shape panel brush; the glyph-measuring box's font size
    FrameColour,            // frame colour and its chooser
    ShapeSizeAndFrameCount, // shape size; picture frame count shown
    FrameLinesAndRadius,    // frame line thicknesses and spacing; contour radius
    ContourShape,           // a circle set, polygon corners, radius in panel pixels
    FirstDrawing,           // the shape panel and the seal drawn for the first time
    StatusAndSheetSample,   // status bar cleared; sheet-placement sample drawn
    StartupDesignFile,      // the start-up design saved for "Create new seal"
};

// Every start-up step, in the order they run.
inline constexpr auto kStartupSteps = [] {
    std::array<StartupStep, std::size_t(StartupStep::StartupDesignFile) + 1> steps{};
    for (std::size_t i = 0; i < steps.size(); ++i)
        steps[i] = StartupStep(i);
    return steps;
}();

class DesignPage : public QWidget {
    Q_OBJECT
public:
    DesignPage(DesignContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {}

    // One step of the start-up sequence.
    virtual void startup(StartupStep step) { Q_UNUSED(step); }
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
