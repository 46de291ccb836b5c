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

    // Handlers, named after their control's object name and event.
    void CheckBox18Click();      // "Use subpicture"
    void Button1Click();         // "Open"
    void Edit19Change();         // "Displacement" "X"
    void Edit20Change();         // "Displacement" "Y"
    void UpDown42Click(bool up); // arrows of "X"
    void UpDown43Click(bool up); // arrows of "Y"
    void TrackBar5Change();      // "Size" "X:" and "Y:", both bars

private:
    void stepDisplacement(QLineEdit* edit, bool up);

    QCheckBox* useSubPicture_ = nullptr; // "Use subpicture"
    QPushButton* openFile_ = nullptr;    // "Open"
    QLabel* sample_ = nullptr;           // the sub-picture, small
    QSlider* widthBar_ = nullptr;        // "Size" "X:"
    QSlider* heightBar_ = nullptr;       // "Size" "Y:"
    QLineEdit* offsetX_ = nullptr;       // "Displacement" "X"
    UpDown* offsetXArrows_ = nullptr;
    QLineEdit* offsetY_ = nullptr; // "Displacement" "Y"
    UpDown* offsetYArrows_ = nullptr;
};

} // namespace kelvane
