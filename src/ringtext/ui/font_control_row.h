#pragma once
// The row of font controls above a rich-text editor: it shows the attributes of the
// editor's selection and changes them. The "Lines" page has one for the two ring editors
// (acting on the one that last had the focus), the centre text box one for "editorc".
// The two are twins; Kind picks the names, the millimetre factor and the guard.
//
//   Font [Arial          v]  Size [15]^v   [B] [I] [F]
//   mm by px [0.2]^v   Size in mm [3]   Encoding [Default v]
//
// While the row is being filled from the selection (refreshFromSelection), its own change
// handlers do nothing, so that showing a character's attributes never changes the text.
#include "ringtext/selection_attributes.h"
#include "ui/design_context.h"

#include <QWidget>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QTextEdit;
class QToolButton;

namespace kelvane {

class UpDown;

class FontControlRow : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Ring, Centre };
    FontControlRow(DesignContext& ctx, Kind kind, QWidget* parent);

    // The editor the row acts on (may change: the ring row follows the focus).
    std::function<QTextEdit*()> editor;
    // The font dialog, replaceable by tests; nothing means "cancelled".
    std::function<std::optional<SelectionAttributes>(const SelectionAttributes&)> chooseFont;

    // Twin handlers (ring name / centre name).
    void fontNameChange();        // FontNameChange / fontnamecChange
    void fontSizeChange();        // FontSizeChange / FontsizecChange
    void boldClick();             // BoldButtonClick / SpeedButton11Click
    void italicClick();           // ItalicButtonClick / SpeedButton12Click
    void charsetChange();         // ComboBox3Change / ComboBox4Change
    void fontDialogClick();       // SpeedButton1Click / SpeedButton13Click
    void mmPerPointChange();      // Edit11Change / Edit15Change
    void mmPerPointStep(bool up); // UpDown16Click / UpDown24Click
    void refreshFromSelection();  // Editor1SelectionChange / editorcSelectionChange
    void getcod(int charset);     // getcod / getcodC
    // The font name box shows name (its list item when there is one).
    void showFontName(const QString& name);
    // FillFontLists for this row's box.
    void fillFontList(const QStringList& families);
    void fillCharsetNames();
    // "Size in mm": the size field's whole points times the millimetres per point.
    void refreshSizeInMm();

    bool syncing() const;

    QComboBox* fontName = nullptr;      // FontName / fontnamec
    QLineEdit* fontSize = nullptr;      // FontSize / Fontsizec
    UpDown* fontSizeUpDown = nullptr;   // UpDown14 / UpDown23
    QLineEdit* mmPerPoint = nullptr;    // Edit11 / Edit15
    UpDown* mmPerPointUpDown = nullptr; // UpDown16 / UpDown24
    QLineEdit* sizeInMm = nullptr;      // Edit12 / Edit16
    QToolButton* bold = nullptr;        // BoldButton / SpeedButton11
    QToolButton* italic = nullptr;      // ItalicButton / SpeedButton12
    QToolButton* fontDialog = nullptr;  // SpeedButton1 / SpeedButton13
    QComboBox* charset = nullptr;       // ComboBox3 / ComboBox4

private:
    double& millimetresPerPoint();
    // The editor's cursor made ready for a change (the character after the caret
    // selected when nothing is).
    std::optional<QTextCursor> changeCursor();
    void commit(const QTextCursor& cursor);
    void setSyncing(bool on);

    DesignContext& ctx_;
    Kind kind_;
    bool centreSyncing_ = false;
};

// The families of the installed fonts, sorted without regard to letter case, plus the
// Windows face names that the font configuration maps onto installed fonts.
QStringList installedFontFamilies();

} // namespace kelvane
