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

    void startup(int step) override;

    FontControlRow* fontRow() const { return row_; }
    QTextEdit* Editor1 = nullptr;
    QTextEdit* Editor2 = nullptr;
    QToolButton* SpeedButton9 = nullptr;
    QToolButton* SpeedButton10 = nullptr;
    QMenu* PopupMenu1 = nullptr;

    // The ring editor named by ActiveRingEditor.
    QTextEdit* activeRingEditor() const;

    // Handlers, named after their control and event.
    void Editor1Enter();
    void Editor2Enter();
    void Editor1Change();
    void Editor2Change();
    void Editor1SelectionChange();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void FontNameChange();
    void FontSizeChange();
    void BoldButtonClick();
    void ItalicButtonClick();
    void SpeedButton1Click();
    void ComboBox3Change();
    void Edit11Change();
    void UpDown16Click(bool up);
    void FillFontLists();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextEdit* makeEditor(const char* name, QTextDocument* document);
    void editorChanged(QTextDocument& document);

    FontControlRow* row_ = nullptr;
};

} // namespace kelvane
