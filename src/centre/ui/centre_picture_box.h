#pragma once
// The lower half of "Center of the seal": the controls of one centre picture at a time.
//
//   [x] Picture 1 in the center [<|>]           +--------+ [Open]        Brightness
//   [x] Auto Size           Picture disposition | Image4 | [Choose color] [---o---]
//   Width in %  Height in % On X      On Y      |        |
//   [90]^v      [90]^v      [0]^v     [0]^v     +--------+
//
// The "Next/Prev picture" arrows pick the picture (picture = 6 - position); every other
// control shows and edits that picture of the document. "Open" reads a file, makes it
// one-colour at threshold 255 - brightness and replaces the picture's bitmap; a file that
// cannot be read changes nothing.
#include "platform/colour.h"
#include "ui/design_page.h"

#include <QString>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;

namespace kelvane {

class ColourPanel;
class UpDown;

class CentrePictureBox : public DesignPage {
    Q_OBJECT
public:
    CentrePictureBox(DesignContext& ctx, QWidget* parent);

    void startup(StartupStep step) override;
    void parametersRead() override { refreshFromDocument(); }
    // Shows the current picture (CurrentCentrePicture) in every control.
    void refreshFromDocument();
    // Reads path into the current picture (what "Open" does once a file is chosen).
    // Returns false, after the error box, when the file cannot be read.
    bool openPictureFile(const QString& path);

    // The dialogs, replaceable by tests. An empty path or no colour means "cancelled".
    std::function<QString(const QString& filter)> chooseFile;
    std::function<std::optional<Colour>(Colour initial)> chooseColour;

    // Handlers, named after their control's object name and event.
    void UpDown32Click();        // "Next/Prev picture"
    void CheckBox12Click();      // "Picture n in the center"
    void CheckBox13Click();      // "Auto Size"
    void LabeledEdit11Change();  // "Width in %"
    void LabeledEdit12Change();  // "Height in %"
    void LabeledEdit14Change();  // "On Y"
    void LabeledEdit15Change();  // "On X"
    void UpDown27Click();        // arrows of "Width in %"
    void UpDown28Click();        // arrows of "Height in %"
    void UpDown30Click(bool up); // arrows of "On Y"
    void UpDown31Click(bool up); // arrows of "On X"
    void Panel5Click();          // "Choose color"
    void SpeedButton16Click();   // "Open"
    void TrackBar1Change();      // "Brightness"

private:
    CentrePicture& current();
    void showBitmap(const QImage& bitmap);
    void showPictureControls(bool on);
    void stepOffset(QLineEdit* edit, bool up);

    QCheckBox* pictureShown_ = nullptr;    // "Picture n in the center"
    UpDown* picturePicker_ = nullptr;      // "Next/Prev picture"
    QLabel* sample_ = nullptr;             // the current picture, small
    QToolButton* openFile_ = nullptr;      // "Open"
    ColourPanel* pictureColour_ = nullptr; // "Choose color"
    QLabel* brightnessLabel_ = nullptr;    // "Brightness"
    QSlider* brightness_ = nullptr;        // threshold 255 - value for "Open"
    QCheckBox* autoSize_ = nullptr;        // "Auto Size"
    QLineEdit* widthPercent_ = nullptr;    // "Width in %"
    UpDown* widthArrows_ = nullptr;
    QLineEdit* heightPercent_ = nullptr; // "Height in %"
    UpDown* heightArrows_ = nullptr;
    QLabel* dispositionLabel_ = nullptr; // "Picture disposition"
    QLineEdit* offsetX_ = nullptr;       // "On X"
    UpDown* offsetXArrows_ = nullptr;
    QLineEdit* offsetY_ = nullptr; // "On Y"
    UpDown* offsetYArrows_ = nullptr;
    // The picture controls that "Picture n in the center" shows and hides (labels of the
    // edits included).
    QList<QWidget*> pictureControls_;
};

} // namespace kelvane
