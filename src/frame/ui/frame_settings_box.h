#pragma once
// "Frame settings": the frame colour, lines or pictures, the line thicknesses with their
// sample, the picture band's thickness and count, and the frame picture itself.
//
//   +- Frame settings ---------------+
//   | Color [Choose]  [ ] Pictured   |
//   | Panel2 (lines):                |
//   |   Line 1 thickness [0.4]^v     |
//   |   Line 2 thickness [0.2]^v     |
//   |   Space            [0.4]^v     |
//   |   Frame            [=====]     |
//   | Panel1 (pictures, same place): |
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

    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void Edit5Change();
    void incr2(QLineEdit* edit, bool up);
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox7Click();
    void Panel3Click();
    void SpeedButton2Click();
    void showramka();

private:
    void lineChanged(QLineEdit* edit, double SealDocument::*field);
    void paintSample();
    void showFramePicture();

    ColourPanel* Panel3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    UpDown* UpDown1 = nullptr;
    UpDown* UpDown2 = nullptr;
    UpDown* UpDown3 = nullptr;
    UpDown* UpDown4 = nullptr;
    UpDown* UpDown5 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Imageramka = nullptr;
    QToolButton* SpeedButton2 = nullptr;
};

} // namespace kelvane
