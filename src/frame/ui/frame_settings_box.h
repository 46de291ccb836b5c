#pragma once
// "Frame settings": the frame colour, lines or pictures, the line thicknesses with their
// sample, the picture band's thickness and count, and the frame picture itself.
//
//   +- Frame settings ---------------+
//   | Color [Choose]  [ ] Pictured   |
//   | lines (Panel2):                |
//   |   Line 1 thickness [0.4]^v     |
//   |   Line 2 thickness [0.2]^v     |
//   |   Space            [0.4]^v     |
//   |   Frame            [=====]     |
//   | pictures (Panel1), same place: |
//   |   Thickness      [1.5]^v       |
//   |   Amount of pic. [40 ]^v       |
//   |   Frame          [/\/\] [Open] |
//   |   [ ] To each side             |
//   | [x] Uniformity                 |
//   +--------------------------------+
#include "ui/design_page.h"

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace kelvane {

class ColourPanel;
class UpDown;

class FrameSettingsBox : public DesignPage {
    Q_OBJECT
public:
    FrameSettingsBox(DesignContext& ctx, QWidget* parent);

    void startup(StartupStep step) override;
    void parametersRead() override;

    // Reads path as the frame picture (what "Open" does once a file is chosen). A file
    // that is not a readable, non-empty picture shows the error box and the frame picture
    // stays as it was. Returns whether the picture was taken.
    bool openFramePicture(const QString& path);

    // The dialogs, replaceable by tests: an empty path / no colour means "cancelled".
    std::function<QString(const QString& filter)> chooseFile;
    std::function<std::optional<Colour>(Colour current)> chooseColour;

    void Edit1Change();                   // "Line 1 thickness"
    void Edit2Change();                   // "Line 2 thickness"
    void Edit3Change();                   // "Space"
    void Edit4Change();                   // "Thickness" of the picture band
    void Edit5Change();                   // "Amount of pic."
    void incr2(QLineEdit* edit, bool up); // the arrows beside a thickness or the spacing
    void CheckBox1Click();                // "Pictured"
    void CheckBox2Click();                // "Uniformity"
    void CheckBox7Click();                // "To each side"
    void Panel3Click();                   // "Choose" (frame colour)
    void SpeedButton2Click();             // "Open" (frame picture)
    void showramka();

private:
    void lineChanged(QLineEdit* edit, double SealDocument::*field);
    void paintSample();
    void showFramePicture();

    ColourPanel* frameColour_ = nullptr;
    QCheckBox* pictured_ = nullptr;
    QCheckBox* uniform_ = nullptr;
    QCheckBox* eachSide_ = nullptr;
    QWidget* pictureFields_ = nullptr;
    QWidget* lineFields_ = nullptr;
    QLineEdit* line1Thickness_ = nullptr;
    QLineEdit* line2Thickness_ = nullptr;
    QLineEdit* lineSpacing_ = nullptr;
    QLineEdit* pictureThickness_ = nullptr;
    QLineEdit* pictureCount_ = nullptr;
    UpDown* line1ThicknessArrows_ = nullptr;
    UpDown* line2ThicknessArrows_ = nullptr;
    UpDown* lineSpacingArrows_ = nullptr;
    UpDown* pictureThicknessArrows_ = nullptr;
    UpDown* pictureCountArrows_ = nullptr;
    QLabel* lineSample_ = nullptr;
    QLabel* framePicture_ = nullptr;
    QToolButton* openPicture_ = nullptr;
};

} // namespace kelvane
