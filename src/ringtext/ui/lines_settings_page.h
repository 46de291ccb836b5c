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

    void startup(StartupStep step) override;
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

    // Handlers, named after their control's object name and event.
    void LabeledEdit1Change();   // "Head yield "
    void LabeledEdit2Change();   // "Foot yeild"
    void LabeledEdit3Change();   // "unsymmetrical (%)"
    void LabeledEdit4Change();   // "Symb. width"
    void LabeledEdit5Change();   // "Thickness"
    void LabeledEdit6Change();   // "Symb. height in %"
    void LabeledEdit7Change();   // "Amount of pics"
    void ComboBox1Change();      // "Line alignment"
    void CheckBox3Click();       // "Minimal space"
    void CheckBox4Click();       // "Auto Distribution"
    void CheckBox5Click();       // "Inversion"
    void CheckBox6Click();       // "Pictured"
    void CheckBox8Click();       // "To each side"
    void CheckBox9Click();       // "Auto stretch"
    void CheckBox10Click();      // "Splitting to sides"
    void CheckBox11Click();      // "Separators in corners"
    void CheckBox14Click();      // "Quotation marks"
    void Edit10Change();         // "Space between symbols"
    void UpDown10Click(bool up); // its arrows
    void UpDown20Click();        // "Separator" arrows
    void UpDown21Click();        // "Next/Prev line"
    void Panel4Click();          // underline colour, "Choose"
    void SpeedButton14Click();   // "Load" underline picture
    void incr3(QLineEdit* edit, bool up);
    void incr4(QLineEdit* edit, bool up);

private:
    RingLine& row();
    void build();
    void connectHandlers();
    void showSeparator(int kind);
    void showUnderlinePicture();
    void setPictureControlsVisible(bool visible);

    // ---- the current row ("Line n")
    QGroupBox* rowBox_ = nullptr;
    QLineEdit* headYield_ = nullptr; // "Head yield "
    UpDown* headYieldArrows_ = nullptr;
    QLineEdit* footYield_ = nullptr; // "Foot yeild"
    UpDown* footYieldArrows_ = nullptr;
    QLineEdit* offsetPercent_ = nullptr; // "unsymmetrical (%)"
    UpDown* offsetArrows_ = nullptr;
    QLineEdit* charWidth_ = nullptr; // "Symb. width"
    UpDown* charWidthArrows_ = nullptr;
    QLineEdit* charHeight_ = nullptr; // "Symb. height in %"
    UpDown* charHeightArrows_ = nullptr;
    QComboBox* alignment_ = nullptr;      // "Line alignment"
    QCheckBox* inversion_ = nullptr;      // "Inversion"
    QLineEdit* separatorGlyph_ = nullptr; // "Separator", read-only: shows the glyph
    UpDown* separatorArrows_ = nullptr;
    UpDown* nextPrevLineArrows_ = nullptr; // "Next/Prev line"
    // ---- its underline
    QGroupBox* underlineBox_ = nullptr;
    QLineEdit* underlineThickness_ = nullptr; // "Thickness"
    UpDown* thicknessArrows_ = nullptr;
    QCheckBox* pictured_ = nullptr;          // "Pictured"
    ColourPanel* underlineColour_ = nullptr; // "Color": the "Choose" panel
    QToolButton* loadPicture_ = nullptr;     // "Load"
    QLabel* picturePreview_ = nullptr;
    QLabel* lineLabel_ = nullptr;         // "Line"
    QLabel* pictureCountLabel_ = nullptr; // "Amount of pics"
    QLineEdit* pictureCount_ = nullptr;
    UpDown* pictureCountArrows_ = nullptr;
    QCheckBox* toEachSide_ = nullptr;  // "To each side"
    QCheckBox* autoStretch_ = nullptr; // "Auto stretch"
    // ---- options of all rows
    QCheckBox* autoDistribution_ = nullptr; // "Auto Distribution"
    QLabel* charSpacingLabel_ = nullptr;    // "Space between symbols"
    QLineEdit* charSpacing_ = nullptr;
    UpDown* charSpacingArrows_ = nullptr;
    QCheckBox* minimalSpace_ = nullptr;        // "Minimal space"
    QCheckBox* splitToSides_ = nullptr;        // "Splitting to sides"
    QCheckBox* separatorsInCorners_ = nullptr; // "Separators in corners", hidden
    QCheckBox* quotationMarks_ = nullptr;      // "Quotation marks"
};

} // namespace kelvane
