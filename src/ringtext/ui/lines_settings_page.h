#pragma once
// "Lines settings": the record of one ring row at a time, and the options of all rows.
//
//   +- Line 1 --------------------------------------------------------------+
//   | Head yield  [0.2]^v   Foot yeild [0.1]^v   unsymmetrical (%) [0]^v      |
//   | Symb. width [100]^v   Symb. height in % [100]^v   Line alignment [v]   |
//   | Inversion [ ]         Separator [*]^v                Next/Prev line ^v  |
//   +- Underline -----------------------------------------------------------+
//   | Thickness [0]^v  Pictured [ ]  Color [Choose]                           |
//   | Line  Amount of pics [40]^v  [Load] [/\] [ ] To each side [x] Auto stretch |
//   +-------------------------------------------------------------------------+
//   [x] Auto Distribution  Space between symbols [0.2]^v  [ ] Minimal space
//   [ ] Splitting to sides  [ ] Quotation marks
//
// Every control stores into RingLines[CurrentRingRow] (or the all-rows options) and
// requests a redraw; "Next/Prev line" picks the row and changel shows it.
#include "platform/colour.h"
#include "ui/design_page.h"

#include <QString>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace kelvane {

class ColourPanel;
class UpDown;

class LinesSettingsPage : public DesignPage {
    Q_OBJECT
public:
    LinesSettingsPage(DesignContext& ctx, QWidget* parent);

    void startup(int step) override;
    void parametersRead() override;

    // Shows RingLines[CurrentRingRow] in the controls.
    void changel();
    // Reads path as the current row's underline picture (what "Load" does once a file is
    // chosen). A file that is not a readable, non-empty picture shows the error box and
    // changes nothing. Returns whether the picture was taken.
    bool loadUnderlinePicture(const QString& path);

    // The dialogs, replaceable by tests: an empty path / no colour means "cancelled".
    std::function<QString(const QString& filter)> chooseFile;
    std::function<std::optional<Colour>(Colour current)> chooseColour;

    // Handlers, named after their control and event.
    void LabeledEdit1Change();
    void LabeledEdit2Change();
    void LabeledEdit3Change();
    void LabeledEdit4Change();
    void LabeledEdit5Change();
    void LabeledEdit6Change();
    void LabeledEdit7Change();
    void ComboBox1Change();
    void CheckBox3Click();
    void CheckBox4Click();
    void CheckBox5Click();
    void CheckBox6Click();
    void CheckBox8Click();
    void CheckBox9Click();
    void CheckBox10Click();
    void CheckBox11Click();
    void CheckBox14Click();
    void Edit10Change();
    void UpDown10Click(bool up);
    void UpDown20Click();
    void UpDown21Click();
    void Panel4Click();
    void SpeedButton14Click();
    void incr3(QLineEdit* edit, bool up);
    void incr4(QLineEdit* edit, bool up);

    QGroupBox* GroupBox3 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QLineEdit* LabeledEdit1 = nullptr;
    QLineEdit* LabeledEdit2 = nullptr;
    QLineEdit* LabeledEdit3 = nullptr;
    QLineEdit* LabeledEdit4 = nullptr;
    QLineEdit* LabeledEdit5 = nullptr;
    QLineEdit* LabeledEdit6 = nullptr;
    QLineEdit* LabeledEdit7 = nullptr;
    QLineEdit* LabeledEdit8 = nullptr;
    QLineEdit* Edit10 = nullptr;
    UpDown* UpDown10 = nullptr;
    UpDown* UpDown11 = nullptr;
    UpDown* UpDown12 = nullptr;
    UpDown* UpDown13 = nullptr;
    UpDown* UpDown15 = nullptr;
    UpDown* UpDown17 = nullptr;
    UpDown* UpDown18 = nullptr;
    UpDown* UpDown19 = nullptr;
    UpDown* UpDown20 = nullptr;
    UpDown* UpDown21 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* CheckBox8 = nullptr;
    QCheckBox* CheckBox9 = nullptr;
    QCheckBox* CheckBox10 = nullptr;
    QCheckBox* CheckBox11 = nullptr;
    QCheckBox* CheckBox14 = nullptr;
    ColourPanel* Panel4 = nullptr;
    QToolButton* SpeedButton14 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* LabeledEdit7Label = nullptr;

private:
    RingLine& row();
    void build();
    void connectHandlers();
    void showSeparator(int kind);
    void showUnderlinePicture();
    void setPictureControlsVisible(bool visible);
};

} // namespace kelvane
