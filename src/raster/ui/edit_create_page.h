#pragma once
// "Edit and Create": "Create" renders the seal into the creation raster, the 200 x 200
// viewport (Image5) shows it, the group "Edit the seal" runs the raster effects, the group
// "Print the seal" places the seal on a sheet. The page also carries the commands that
// take the created seal out of the program: save as a picture, print, copy for a word
// processor, and undo of the effects.
//
// The work itself is done by the widget-free classes of src/raster (ImprintEditor,
// the transforms, sheet_placement, print_layout); the handlers here read the controls,
// call them and show the result.
#include "raster/imprint_editor.h"
#include "raster/random_source.h"
#include "raster/raster_view.h"
#include "raster/undo_snapshots.h"
#include "ui/design_page.h"

#include <QImage>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QScrollBar;
class QSlider;
class QSpinBox;
class QToolButton;

namespace kelvane {

class ColourPanel;
class UpDown;

class EditCreatePage : public DesignPage {
    Q_OBJECT
public:
    EditCreatePage(DesignContext& ctx, QWidget* parent);
    ~EditCreatePage() override;

    void startup(StartupStep step) override;
    void parametersRead() override;

    ImprintEditor& editor() { return *editor_; }
    RandomSource& random() { return rng_; }
    UndoSnapshots& snapshots() { return undo_; }
    const QImage& viewportImage() const { return viewport_; }

    // Replaceable dialogs (tests answer them without a window).
    struct SaveChoice {
        QString path; // empty: cancelled
        bool transparentPaper = false;
        bool smoothEdges = false; // anti-aliased, drawn from the traced curves
    };
    std::function<SaveChoice()> chooseSaveFile;
    // Runs the print dialog on printer; false when cancelled.
    std::function<bool(QPrinter&)> runPrintDialog;
    // The colour dialog of "Choose"; an invalid colour when cancelled.
    std::function<QColor(QColor initial)> chooseColour;

public slots:
    // Creation and viewport
    void SpeedButton3Click();  // "Create"
    void Edit13Change();       // "Size in pixels"
    void UpDown22Click();      // its arrows
    void SpeedButton17Click(); // "+"
    void SpeedButton15Click(); // "C"
    void ScrollBar1Change();   // either scroll bar of the viewport
    void showim();
    // Strokes
    void directionClick(Direction d); // SpeedButton19..27
    void SpeedButton28Click();        // "Smudge"
    void SpeedButton29Click();        // "Discrepancy"
    void SpeedButton31Click();        // "Auto corr."
    void Edit17Change();              // "Lines"
    void Edit18Change();              // "Smudge gap"
    void Edit14Change();              // "Rotation angle"
    void ComboBox2Change();           // "On click"
    // Transforms and ink colour
    void SpeedButton30Click(); // "Rotate"
    void CheckBox17Click();    // "Smudge" (smeared rotation)
    void SpeedButton34Click(); // "Negative"
    void SpeedButton40Click(); // "Mirror"
    void pressedInkClick();    // "Pressed ink"
    void TrackBar2Change();    // any of the "R:", "G:", "B:" bars
    void SpeedButton33Click(); // "Choose"
    // Sheet
    void LabeledEdit18Change();   // "Sheet width in cm"
    void LabeledEdit19Change();   // "Sheet height in cm"
    void LabeledEdit20Change();   // "On X"
    void LabeledEdit21Change();   // "On Y"
    void Panel7MouseUp(QPoint p); // a click on the sheet in miniature
    void Panel7Resize();
    void showcr();
    // Getting the seal out
    void SpeedButton18Click(); // "Print" (also the tool bar's SpeedButton38)
    void SpeedButton43Click(); // "Paste in MS Word" (also the tool bar's "W")
    void SpeedButton32Click(); // "Undo"
    void N2Click();            // "Save seal picture" (also the tool bar's SpeedButton37)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCreateColumn(QWidget* column);
    void buildEditGroup(QGroupBox* group);
    void buildSheetGroup(QGroupBox* group);
    void connectWindowCommands();
    void Image5MouseDown(QMouseEvent* e);
    void Image5MouseMove(QMouseEvent* e);
    void Image5MouseUp(QMouseEvent* e);
    bool correctionDrag(const QMouseEvent* e) const;
    void tracePoint(QPoint viewPoint);
    void showUndoButton();
    void status(const QString& text);
    ViewState viewState() const;
    void setPanelSize(QSize size);
    void stepSheetField(QLineEdit* edit, int step);
    void sheetSideChanged(QLineEdit* edit, double& side);
    void sheetPlaceChanged(QLineEdit* edit, double& place);

    RandomSource rng_;
    UndoSnapshots undo_;
    std::unique_ptr<ImprintEditor> editor_;
    QImage viewport_;

    // Creation and viewport
    QToolButton* createButton_ = nullptr;
    QLineEdit* rasterSize_ = nullptr;
    UpDown* rasterSizeArrows_ = nullptr;
    QLabel* viewportLabel_ = nullptr;
    QToolButton* oneToOneButton_ = nullptr;
    QToolButton* centreViewButton_ = nullptr;
    QScrollBar* horizontalScroll_ = nullptr;
    QScrollBar* verticalScroll_ = nullptr;
    QToolButton* undoButton_ = nullptr;
    QToolButton* pasteInWordButton_ = nullptr;
    QCheckBox* smoothEdges_ = nullptr; // the copy (and the save dialog's first choice)
    // Edit the seal
    QToolButton* smudgeButton_ = nullptr;
    QToolButton* discrepancyButton_ = nullptr;
    QLineEdit* strokeCount_ = nullptr;
    UpDown* strokeCountArrows_ = nullptr;
    QLineEdit* smudgeGap_ = nullptr;
    UpDown* smudgeGapArrows_ = nullptr;
    QLineEdit* rotationAngle_ = nullptr;
    UpDown* rotationAngleArrows_ = nullptr;
    QCheckBox* smearedRotation_ = nullptr;
    QComboBox* clickAction_ = nullptr;
    QSpinBox* pressedInkLevel_ = nullptr;
    QSlider* inkRed_ = nullptr;
    QSlider* inkGreen_ = nullptr;
    QSlider* inkBlue_ = nullptr;
    QLabel* inkSwatch_ = nullptr;
    // Print the seal
    QLineEdit* sheetWidth_ = nullptr;
    QLineEdit* sheetHeight_ = nullptr;
    QLineEdit* sheetPlaceX_ = nullptr;
    QLineEdit* sheetPlaceY_ = nullptr;
    ColourPanel* sheetPanel_ = nullptr;
    QWidget* crossUpright_ = nullptr;
    QWidget* crossBar_ = nullptr;
    QCheckBox* exMode_ = nullptr;
};

} // namespace kelvane
