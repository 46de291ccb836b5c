#pragma once
// "Lines": the two ring editors with their font row.
//
//   Font [Arial v] Size [15]^v [B][I][F]
//   mm by px [0.2]^v  Size in mm [3]  Encoding [Default v]
//   Top lines                                   [Clear]
//   +---------------------------------------------------+
//   | Editor1 (one ring row per line)                   |
//   +---------------------------------------------------+
//   Bottom lines                                [Clear]
//   +---------------------------------------------------+
//   | Editor2                                           |
//   +---------------------------------------------------+
//
// The editors show the document's TopLines and BottomLines; the font row acts on the one
// that last had the focus (ActiveRingEditor).
#include "ui/design_page.h"

class QLabel;
class QMenu;
class QTextEdit;
class QToolButton;

namespace kelvane {

class FontControlRow;

class LinesPage : public DesignPage {
    Q_OBJECT
public:
    LinesPage(DesignContext& ctx, QWidget* parent);

    void startup(StartupStep step) override;

    FontControlRow* fontRow() const { return row_; }
    // The ring editor named by ActiveRingEditor.
    QTextEdit* activeRingEditor() const;

    // Handlers, named after their control's object name and event.
    void Editor1Enter();           // "Top lines" takes the focus
    void Editor2Enter();           // "Bottom lines" takes the focus
    void Editor1Change();          // "Top lines"
    void Editor2Change();          // "Bottom lines"
    void Editor1SelectionChange(); // either editor: the font row shows the selection
    void SpeedButton9Click();      // "Clear" the top lines
    void SpeedButton10Click();     // "Clear" the bottom lines
    void FontNameChange();         // "Font"
    void FontSizeChange();         // "Size"
    void BoldButtonClick();        // [B]
    void ItalicButtonClick();      // [I]
    void SpeedButton1Click();      // [F], the font dialog
    void ComboBox3Change();        // "Encoding"
    void Edit11Change();           // "mm by px"
    void UpDown16Click(bool up);   // its arrows
    void FillFontLists();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextEdit* makeEditor(const char* name, QTextDocument* document);
    void editorChanged(QTextDocument& document);

    FontControlRow* row_ = nullptr;
    QTextEdit* topLines_ = nullptr;      // "Top lines"
    QTextEdit* bottomLines_ = nullptr;   // "Bottom lines"
    QToolButton* clearTop_ = nullptr;    // "Clear"
    QToolButton* clearBottom_ = nullptr; // "Clear"
    QMenu* editorMenu_ = nullptr;        // the editors' popup menu
};

} // namespace kelvane
