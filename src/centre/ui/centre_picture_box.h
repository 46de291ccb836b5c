#pragma once
// The lower half of "Center of the seal": the controls of one centre picture at a time.
//
//   [x] Picture 1 in the center [<|>]           +--------+ [Open]        Brightness
//   [x] Auto Size           Picture disposition | Image4 | [Choose color] [---o---]
//   Width in %  Height in % On X      On Y      |        |
//   [90]^v      [90]^v      [0]^v     [0]^v     +--------+
//
// UpDown32 picks the picture (picture = 6 - position); every other control shows and edits
// that picture of the document. "Open" reads a file, makes it one-colour at threshold
// 255 - brightness and replaces the picture's bitmap; a file that cannot be read changes
// nothing.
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

    // Handlers, named after their control and event.
    void UpDown32Click();
    void CheckBox12Click();
    void CheckBox13Click();
    void LabeledEdit11Change();
    void LabeledEdit12Change();
    void LabeledEdit14Change();
    void LabeledEdit15Change();
    void UpDown27Click();
    void UpDown28Click();
    void UpDown30Click(bool up);
    void UpDown31Click(bool up);
    void Panel5Click();
    void SpeedButton16Click();
    void TrackBar1Change();

private:
    CentrePicture& current();
    void showBitmap(const QImage& bitmap);
    void showPictureControls(bool on);
    void stepOffset(QLineEdit* edit, bool up);

    QCheckBox* CheckBox12 = nullptr;
    QCheckBox* CheckBox13 = nullptr;
    UpDown* UpDown32 = nullptr;
    QLabel* Image4 = nullptr;
    QToolButton* SpeedButton16 = nullptr;
    ColourPanel* Panel5 = nullptr;
    QLabel* Label27 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QLabel* Label33 = nullptr;
    QLineEdit* LabeledEdit11 = nullptr;
    QLineEdit* LabeledEdit12 = nullptr;
    QLineEdit* LabeledEdit14 = nullptr;
    QLineEdit* LabeledEdit15 = nullptr;
    UpDown* UpDown27 = nullptr;
    UpDown* UpDown28 = nullptr;
    UpDown* UpDown30 = nullptr;
    UpDown* UpDown31 = nullptr;
    // The picture controls that CheckBox12 shows and hides (labels of the edits included).
    QList<QWidget*> pictureControls_;
};

} // namespace kelvane
