#pragma once
// The "Subpicture" group of "The shape": whether the sub-picture is drawn, its file, its
// size as a share of the free centre and its displacement in millimetres.
//
//   +- Subpicture -------------------------------------------+
//   | [x] Use subpicture  [Open]  [Image6]                    |
//   | Size   X: [----o----]  Y: [----o----]                   |
//   | Displacement  X [0]^v  Y [0]^v                          |
//   +---------------------------------------------------------+
#include "ui/design_page.h"

#include <QString>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace kelvane {

class UpDown;

class SubPictureBox : public DesignPage {
    Q_OBJECT
public:
    SubPictureBox(DesignContext& ctx, QWidget* parent);

    // Reads path as the sub-picture (what "Open" does once a file is chosen). Returns
    // false, after the error box, when the file cannot be read; the picture in use stays.
    bool openPictureFile(const QString& path);

    // The open dialog, replaceable by tests; an empty path means "cancelled".
    std::function<QString(const QString& filter)> chooseFile;

    void CheckBox18Click();
    void Button1Click();
    void Edit19Change();
    void Edit20Change();
    void UpDown42Click(bool up);
    void UpDown43Click(bool up);
    void TrackBar5Change();

private:
    void stepDisplacement(QLineEdit* edit, bool up);

    QCheckBox* CheckBox18 = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* Image6 = nullptr;
    QSlider* TrackBar5 = nullptr;
    QSlider* TrackBar6 = nullptr;
    QLineEdit* Edit19 = nullptr;
    QLineEdit* Edit20 = nullptr;
    UpDown* UpDown42 = nullptr;
    UpDown* UpDown43 = nullptr;
};

} // namespace kelvane
