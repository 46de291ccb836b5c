#pragma once
// The upper half of "Center of the seal": the centre editor, its font row and the
// settings that only the centre text uses.
//
//   Central Lines
//   Font [Arial v] Size [15]^v [B][I][F]
//   mm on px [0.5]^v  Size in mm [7.5]  Encoding [Default v]
//   +--------------------------+  Symb. width [100]^v   Symb. height in % [100]^v
//   | editorc                  |  Space: Between symbols [0.1]^v  Between lines [0.1]^v
//   +--------------------------+  Thickness of contour [0.3]^v
#include "ui/design_page.h"

class QLineEdit;
class QMenu;
class QTextEdit;

namespace kelvane {

class FontControlRow;
class UpDown;

class CentreTextBox : public DesignPage {
    Q_OBJECT
public:
    CentreTextBox(DesignContext& ctx, QWidget* parent);

    void startup(StartupStep step) override;

    FontControlRow* fontRow() const { return row_; }
    // Handlers, named after their control's object name and event.
    void editorcChange();          // "Central Lines"
    void editorcSelectionChange(); // the font row shows the selection
    void fontnamecChange();        // "Font"
    void FontsizecChange();        // "Size"
    void SpeedButton11Click();     // [B]
    void SpeedButton12Click();     // [I]
    void SpeedButton13Click();     // [F], the font dialog
    void ComboBox4Change();        // "Encoding"
    void Edit15Change();           // "mm on px"
    void UpDown24Click(bool up);   // its arrows
    void LabeledEdit9Change();     // "Symb. width"
    void LabeledEdit10Change();    // "Symb. height in %"
    void LabeledEdit16Change();    // "Space": "Between symbols"
    void LabeledEdit17Change();    // "Space": "Between lines"
    void LabeledEdit13Change();    // "Thickness of contour"
    void UpDown33Click(bool up);   // arrows of "Between symbols"
    void UpDown34Click(bool up);   // arrows of "Between lines"
    void UpDown29Click(bool up);   // arrows of "Thickness of contour"

private:
    void percentChange(QLineEdit* edit, std::int32_t& value);
    void lengthChange(QLineEdit* edit, double& value);
    void lengthStep(QLineEdit* edit, bool up);

    FontControlRow* row_ = nullptr;
    QTextEdit* centreLines_ = nullptr; // "Central Lines"
    QLineEdit* charWidth_ = nullptr;   // "Symb. width"
    UpDown* charWidthArrows_ = nullptr;
    QLineEdit* charHeight_ = nullptr; // "Symb. height in %"
    UpDown* charHeightArrows_ = nullptr;
    QLineEdit* charSpacing_ = nullptr; // "Space": "Between symbols"
    UpDown* charSpacingArrows_ = nullptr;
    QLineEdit* lineSpacing_ = nullptr; // "Space": "Between lines"
    UpDown* lineSpacingArrows_ = nullptr;
    QLineEdit* contourThickness_ = nullptr; // "Thickness of contour"
    UpDown* contourThicknessArrows_ = nullptr;
    QMenu* editorMenu_ = nullptr; // the editor's popup menu
};

// The "Text in center" group hosted on "Center of the seal".
DesignPage* createCentreTextBox(DesignContext& ctx, QWidget* parent);

} // namespace kelvane
