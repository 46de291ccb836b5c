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
    QTextEdit* editorc = nullptr;
    QLineEdit* LabeledEdit9 = nullptr;  // "Symb. width"
    QLineEdit* LabeledEdit10 = nullptr; // "Symb. height in %"
    QLineEdit* LabeledEdit16 = nullptr; // "Between symbols"
    QLineEdit* LabeledEdit17 = nullptr; // "Between lines"
    QLineEdit* LabeledEdit13 = nullptr; // "Thickness of contour"
    UpDown* UpDown25 = nullptr;
    UpDown* UpDown26 = nullptr;
    UpDown* UpDown33 = nullptr;
    UpDown* UpDown34 = nullptr;
    UpDown* UpDown29 = nullptr;
    QMenu* PopupMenu1 = nullptr;

    // Handlers, named after their control and event.
    void editorcChange();
    void editorcSelectionChange();
    void fontnamecChange();
    void FontsizecChange();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void SpeedButton13Click();
    void ComboBox4Change();
    void Edit15Change();
    void UpDown24Click(bool up);
    void LabeledEdit9Change();
    void LabeledEdit10Change();
    void LabeledEdit16Change();
    void LabeledEdit17Change();
    void LabeledEdit13Change();
    void UpDown33Click(bool up);
    void UpDown34Click(bool up);
    void UpDown29Click(bool up);

private:
    void percentChange(QLineEdit* edit, std::int32_t& value);
    void lengthChange(QLineEdit* edit, double& value);
    void lengthStep(QLineEdit* edit, bool up);

    FontControlRow* row_ = nullptr;
};

// The "Text in center" group hosted on "Center of the seal".
DesignPage* createCentreTextBox(DesignContext& ctx, QWidget* parent);

} // namespace kelvane
