// The font rows of the ring and centre editors, the Lines page and the centre text box:
// handler chains from a control to the editor text and the document.
#include "centre/ui/centre_text_box.h"
#include "page_test_rig.h"
#include "platform/text_charset.h"
#include "ringtext/charset_names.h"
#include "ringtext/ui/editor_popup.h"
#include "ringtext/ui/font_control_row.h"
#include "ringtext/ui/font_dialog.h"
#include "ringtext/ui/lines_page.h"
#include "test_helpers.h"
#include "ui/design_context.h"
#include "ui/up_down.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>

namespace kelvane {
namespace {

// Builds the Lines page and the centre text box on the rig's window from a freshly reset startup
// document, and looks up the editors and centre fields that the tests drive by object name.
struct FontControls : ::testing::Test, test::PageRig {
    LinesPage* lines = nullptr;
    CentreTextBox* centre = nullptr;

    // The editors, found by the object names the popup menu and the window know them by.
    QTextEdit* topLines = nullptr;
    QTextEdit* bottomLines = nullptr;
    QTextEdit* centreLines = nullptr;
    // The centre text's own settings, by the names the parameter file knows them by.
    QLineEdit *centreCharWidth = nullptr, *centreCharHeight = nullptr;
    QLineEdit *centreCharSpacing = nullptr, *centreLineSpacing = nullptr;
    QLineEdit* contourThickness = nullptr;

    // The document is reset before either page is made, and both pages go through startup together
    // before any control is looked up.
    void SetUp() override {
        resetToStartup(doc, QImage());
        lines = new LinesPage(ctx, &window);
        centre = new CentreTextBox(ctx, &window);
        startup({lines, centre});
        topLines = child<QTextEdit>(lines, "Editor1");
        bottomLines = child<QTextEdit>(lines, "Editor2");
        centreLines = child<QTextEdit>(centre, "editorc");
        centreCharWidth = child<QLineEdit>(centre, "LabeledEdit9");
        centreCharHeight = child<QLineEdit>(centre, "LabeledEdit10");
        centreCharSpacing = child<QLineEdit>(centre, "LabeledEdit16");
        centreLineSpacing = child<QLineEdit>(centre, "LabeledEdit17");
        contourThickness = child<QLineEdit>(centre, "LabeledEdit13");
    }
    // Uses EXPECT rather than ASSERT so that it can return a value; a control that is not found is
    // reported by its name, and null is returned.
    template <class W> static W* child(QWidget* page, const char* name) {
        W* w = page->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // ring() is the Lines page's row, which acts on the two ring editors; cen() is the centre
    // box's row, which acts on the centre editor.
    FontControlRow& ring() { return *lines->fontRow(); }
    FontControlRow& cen() { return *centre->fontRow(); }
    // Types text into editor at its caret.
    void type(QTextEdit* editor, const QString& text) { editor->insertPlainText(text); }
    // With anchor below zero this places a bare caret at pos; otherwise it selects from anchor to
    // pos and leaves the caret at pos. For example, caret(e, 2, 0) selects the first two
    // characters with the caret after them.
    void caret(QTextEdit* editor, int pos, int anchor = -1) {
        QTextCursor c = editor->textCursor();
        c.setPosition(anchor < 0 ? pos : anchor);
        if (anchor >= 0)
            c.setPosition(pos, QTextCursor::KeepAnchor);
        editor->setTextCursor(c);
    }
    // A cursor's charFormat is the format of the character before its position, so the cursor goes
    // to pos + 1 to read the character at pos. A fresh cursor on the document leaves the editor's
    // own caret and selection untouched.
    QTextCharFormat formatOf(QTextEdit* editor, int pos) {
        QTextCursor c(editor->document());
        c.setPosition(pos + 1);
        return c.charFormat();
    }
    // setCurrentIndex does not emit activated, which is the user's signal, so it is emitted by
    // hand. A missing item fails through ASSERT, which returns from choose before the box changes.
    void choose(QComboBox* box, const QString& item) {
        const int i = box->findText(item);
        ASSERT_GE(i, 0) << item.toStdString();
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
};

// The size in millimetres is the point size times millimetres per point: the ring gives 15 × 0.2 =
// 3 and the centre gives 15 × 0.5 = 7.5.
TEST_F(FontControls, StartUpValues) {
    EXPECT_EQ(ring().charset->count(), kCharsetNameCount);
    EXPECT_EQ(ring().charset->currentText(), QStringLiteral("Default"));
    EXPECT_EQ(cen().charset->count(), kCharsetNameCount);
    EXPECT_EQ(ring().mmPerPoint->text(), QStringLiteral("0.2"));
    EXPECT_EQ(ring().sizeInMm->text(), QStringLiteral("3"));
    EXPECT_EQ(cen().mmPerPoint->text(), QStringLiteral("0.5"));
    EXPECT_EQ(cen().sizeInMm->text(), QStringLiteral("7.5"));
    EXPECT_EQ(ring().fontSize->text(), QStringLiteral("15"));
    EXPECT_EQ(ring().fontName->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(centreCharSpacing->text(), QStringLiteral("0.1"));
    EXPECT_EQ(contourThickness->text(), QStringLiteral("0.3"));
    EXPECT_EQ(centreCharWidth->text(), QStringLiteral("100"));
    EXPECT_EQ(doc.ActiveRingEditor, 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(';').toStdString();
    // The font list is the installed families, sorted, with the program's faces.
    QStringList items;
    // Collects the face list as shown and checks that it is already in case-insensitive order.
    for (int i = 0; i < ring().fontName->count(); ++i)
        items << ring().fontName->itemText(i);
    EXPECT_TRUE(items.contains(QStringLiteral("Wingdings")));
    EXPECT_TRUE(items.contains(QStringLiteral("Arial")));
    QStringList sorted = items;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(items, sorted);
}

TEST_F(FontControls, FontBoxChangeAppliesToTheSelectionOnly) {
    type(topLines, QStringLiteral("abc"));
    // Selects "ab" with the anchor at 0 and the caret at 2, so only those two take the face and
    // "c" keeps its own.
    caret(topLines, 2, 0);
    // The redraw count is taken here so that a rise can only come from the face choice.
    const int before = redraws;
    choose(ring().fontName, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(formatOf(topLines, 0).font().family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(formatOf(topLines, 1).font().family(), QStringLiteral("Liberation Serif"));
    EXPECT_NE(formatOf(topLines, 2).font().family(), QStringLiteral("Liberation Serif"));
    EXPECT_GT(redraws, before); // the editor's change requests the redraw
    EXPECT_EQ(bottomLines->toPlainText(), QString());
}

TEST_F(FontControls, BoldWithNothingSelectedTakesTheCharacterAfterTheCaret) {
    type(topLines, QStringLiteral("word"));
    // Places a bare caret between "w" and "o", with nothing selected.
    caret(topLines, 1);
    // setChecked does not emit clicked, so the click the handler listens for is emitted by hand.
    ring().bold->setChecked(true);
    emit ring().bold->clicked(true);
    EXPECT_FALSE(formatOf(topLines, 0).font().bold());
    EXPECT_TRUE(formatOf(topLines, 1).font().bold());
    EXPECT_FALSE(formatOf(topLines, 2).font().bold());
    // The bolded character is left selected in the editor afterwards.
    EXPECT_EQ(topLines->textCursor().selectedText(), QStringLiteral("o"));
}

TEST_F(FontControls, MovingTheCaretShowsAttributesWithoutChangingText) {
    type(topLines, QStringLiteral("ab"));
    caret(topLines, 1, 0);
    // Setting the text alone reaches the size handler; only the selected "a" takes 30 pt.
    ring().fontSize->setText(QStringLiteral("30")); // "a" becomes 30 pt
    caret(topLines, 2);
    // With the caret at the end, the row shows the last character's format, that of "b", so it
    // reads 15.
    EXPECT_EQ(ring().fontSize->text(), QStringLiteral("15")); // at the end: "b"'s format
    caret(topLines, 0);
    EXPECT_EQ(ring().fontSize->text(), QStringLiteral("30"));
    // 30 pt × 0.2 mm per point = 6 mm.
    EXPECT_EQ(ring().sizeInMm->text(), QStringLiteral("6"));
    // Showing it changed nothing and selected nothing.
    EXPECT_FALSE(topLines->textCursor().hasSelection());
    EXPECT_EQ(formatOf(topLines, 0).fontPointSize(), 30);
    EXPECT_EQ(formatOf(topLines, 1).fontPointSize(), 15); // "b" keeps its 15 pt
    // The syncing flag is false again once the row has been filled from the caret.
    EXPECT_FALSE(ctx.fontControlsSyncing);
    // The same holds in the centre editor.
    type(centreLines, QStringLiteral("xy"));
    caret(centreLines, 1, 0);
    cen().fontSize->setText(QStringLiteral("40"));
    // A caret at 1 shows "y", which was never resized, so the row reads 15.
    caret(centreLines, 1);
    EXPECT_EQ(cen().fontSize->text(), QStringLiteral("15"));
    EXPECT_FALSE(centreLines->textCursor().hasSelection());
    EXPECT_EQ(centreLines->toPlainText(), QStringLiteral("xy"));
}

TEST_F(FontControls, RowFollowsTheRingEditorWithTheFocus) {
    type(bottomLines, QStringLiteral("z"));
    caret(bottomLines, 1, 0);
    // The bottom editor's focus handler makes editor 2 active, so the charset choice below goes to
    // the bottom editor and not to the top one.
    lines->Editor2Enter();
    EXPECT_EQ(doc.ActiveRingEditor, 2);
    choose(ring().charset, QStringLiteral("Greek"));
    // The test expects "Greek" to give charset 161 on the selected "z".
    EXPECT_EQ(charsetOf(formatOf(bottomLines, 0)), 161);
    lines->Editor1Enter();
    EXPECT_EQ(doc.ActiveRingEditor, 1);
}

TEST_F(FontControls, EncodingBox) {
    type(topLines, QStringLiteral("ab"));
    caret(topLines, 1, 0);
    // Only "a" is selected: it takes 204, and "b" keeps charset 1.
    choose(ring().charset, QStringLiteral("Cyrillic(Russian)"));
    EXPECT_EQ(charsetOf(formatOf(topLines, 0)), 204);
    EXPECT_EQ(charsetOf(formatOf(topLines, 1)), 1);
    // "Other" applies nothing.
    choose(ring().charset, QStringLiteral("Other"));
    EXPECT_EQ(charsetOf(formatOf(topLines, 0)), 204);
    // A set the table lacks shows "Other".
    QTextCursor c = topLines->textCursor();
    QTextCharFormat odd;
    setCharset(odd, 99);
    c.mergeCharFormat(odd);
    // A caret at 0 shows "a" and its unlisted set as "Other"; a caret at 1 shows "b", whose set 1
    // reads "Default".
    caret(topLines, 0);
    EXPECT_EQ(ring().charset->currentText(), QStringLiteral("Other"));
    caret(topLines, 1);
    EXPECT_EQ(ring().charset->currentText(), QStringLiteral("Default"));
}

TEST_F(FontControls, MillimetresPerPoint) {
    // A zero is not kept: it is stored and shown as 0.1, and the size becomes 15 × 0.1 = 1.5.
    ring().mmPerPoint->setText(QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(doc.RingMmPerPoint, 0.1);
    EXPECT_EQ(ring().mmPerPoint->text(), QStringLiteral("0.1"));
    EXPECT_EQ(ring().sizeInMm->text(), QStringLiteral("1.5"));
    // Text that is no number adds one error and keeps the stored 0.1; an empty field adds none.
    ring().mmPerPoint->setText(QStringLiteral("x"));
    EXPECT_EQ(errors.size(), 1);
    EXPECT_DOUBLE_EQ(doc.RingMmPerPoint, 0.1);
    ring().mmPerPoint->clear(); // empty: nothing, no error
    EXPECT_EQ(errors.size(), 1);
    ring().mmPerPoint->setText(QStringLiteral("0.3"));
    // The up arrow steps 0.3 to 0.4, and the size becomes 15 × 0.4 = 6.
    ring().mmPerPointUpDown->click(true);
    EXPECT_EQ(ring().mmPerPoint->text(), QStringLiteral("0.4"));
    EXPECT_DOUBLE_EQ(doc.RingMmPerPoint, 0.4);
    EXPECT_EQ(ring().sizeInMm->text(), QStringLiteral("6"));
    // The centre twin.
    cen().mmPerPoint->setText(QStringLiteral("-2"));
    EXPECT_DOUBLE_EQ(doc.CentreMmPerPoint, 0.1);
    EXPECT_EQ(cen().mmPerPoint->text(), QStringLiteral("0.1"));
    cen().mmPerPointUpDown->click(false); // |0.1| - 0.1 = 0, stored as 0.1
    EXPECT_DOUBLE_EQ(doc.CentreMmPerPoint, 0.1);
}

TEST_F(FontControls, SizeFieldRejectsTextAndKeepsTheSize) {
    type(topLines, QStringLiteral("a"));
    caret(topLines, 1, 0);
    // "big" adds one error and leaves the selected "a" at 15 pt; the following "20" is applied,
    // and the arrows' position follows the field.
    ring().fontSize->setText(QStringLiteral("big"));
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(formatOf(topLines, 0).fontPointSize(), 15); // unchanged
    ring().fontSize->setText(QStringLiteral("20"));
    EXPECT_EQ(formatOf(topLines, 0).fontPointSize(), 20);
    EXPECT_EQ(ring().fontSizeUpDown->position(), 20); // the arrows go on from 20
}

TEST_F(FontControls, FontDialogSetsEverythingAndRefreshesTheRow) {
    type(centreLines, QStringLiteral("q"));
    caret(centreLines, 0);
    // The chooseFont hook stands in for the dialog: it records the attributes it is given and
    // returns the ones the dialog would. Caret 0 with nothing selected hands it the format of "q",
    // so seen.pointSize is 15.
    SelectionAttributes seen;
    cen().chooseFont = [&](const SelectionAttributes& a) {
        seen = a;
        SelectionAttributes r = a;
        r.fontName = QStringLiteral("Liberation Serif");
        r.pointSize = 22;
        r.italic = true;
        r.colour = rgb(0, 128, 0);
        r.charset = 204;
        return std::optional<SelectionAttributes>(r);
    };
    emit cen().fontDialog->clicked(false);
    EXPECT_EQ(seen.pointSize, 15);
    const QTextCharFormat f = formatOf(centreLines, 0);
    EXPECT_EQ(f.font().family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(f.fontPointSize(), 22);
    EXPECT_TRUE(f.fontItalic());
    EXPECT_EQ(f.foreground().color(), QColor(0, 128, 0));
    EXPECT_EQ(charsetOf(f), 204);
    // The row is refilled from the returned attributes: charset 204 shows as "Cyrillic(Russian)",
    // the same name that gave 204 in the encoding test.
    EXPECT_EQ(cen().fontSize->text(), QStringLiteral("22"));
    EXPECT_TRUE(cen().italic->isChecked());
    EXPECT_EQ(cen().charset->currentText(), QStringLiteral("Cyrillic(Russian)"));
    // Cancelled: nothing changes.
    cen().chooseFont = [](const SelectionAttributes&) {
        return std::optional<SelectionAttributes>();
    };
    emit cen().fontDialog->clicked(false);
    EXPECT_EQ(formatOf(centreLines, 0).fontPointSize(), 22);
}

// "Arial" and "Times New Roman" are aliases that the dialog's face list cannot show; OK
// without touching the list must leave the face as it was, not the list's fallback.
TEST_F(FontControls, FontDialogKeepsAnAliasFaceUnlessAnotherIsPicked) {
    // For each alias, setAttributes followed by attributes must return the alias unchanged. Only a
    // face set in the embedded QFontDialog replaces it.
    for (const char* face : {"Arial", "Times New Roman"}) {
        SelectionAttributes a;
        a.fontName = QString::fromLatin1(face);
        a.pointSize = 15;
        FontDialog dialog;
        dialog.setAttributes(a);
        EXPECT_EQ(dialog.attributes().fontName, a.fontName);
        dialog.findChild<QFontDialog*>()->setCurrentFont(QFont(QStringLiteral("DejaVu Serif")));
        EXPECT_EQ(dialog.attributes().fontName, QStringLiteral("DejaVu Serif"));
    }
}

// Enter in the face field accepts the embedded font dialog and Escape rejects it; either
// must close the whole dialog, not only the embedded face list.
TEST_F(FontControls, TheEmbeddedFaceListAnswersForTheWholeDialog) {
    // Runs both outcomes on a fresh shown dialog; accepting or rejecting the inner QFontDialog
    // must hide the outer one with the same result.
    for (bool enter : {true, false}) {
        FontDialog dialog;
        dialog.show();
        auto* faces = dialog.findChild<QFontDialog*>();
        enter ? faces->accept() : faces->reject();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), enter ? QDialog::Accepted : QDialog::Rejected);
    }
}

TEST_F(FontControls, PopupActsOnTheEditorOfTheShownPage) {
    type(topLines, QStringLiteral("top"));
    QApplication::clipboard()->setText(QStringLiteral("P"));
    // With popupOnCentreEditor set, the call made with the Lines page pastes the clipboard's "P"
    // into the centre editor and leaves the top editor as it was.
    ctx.popupOnCentreEditor = true;
    N12Click(ctx, lines);
    EXPECT_EQ(centreLines->toPlainText(), QStringLiteral("P"));
    EXPECT_EQ(topLines->toPlainText(), QStringLiteral("top"));
    ctx.popupOnCentreEditor = false;
    // Selects all three characters of the top editor for the cut.
    caret(topLines, 3, 0);
    N4Click(ctx, lines); // cut from the active ring editor
    EXPECT_EQ(topLines->toPlainText(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("top"));
    // With the flag off and ring editor 2 active, the call made with the centre page pastes the
    // cut "top" into the bottom editor. The page passed is not what picks the target here.
    doc.ActiveRingEditor = 2;
    N12Click(ctx, centre);
    EXPECT_EQ(bottomLines->toPlainText(), QStringLiteral("top"));
}

TEST_F(FontControls, ClearEmptiesOneEditor) {
    type(topLines, QStringLiteral("a"));
    type(bottomLines, QStringLiteral("b"));
    // The bottom editor's clear button empties only the bottom text; the result is checked on the
    // document's texts.
    emit child<QToolButton>(lines, "SpeedButton10")->clicked(false);
    EXPECT_EQ(doc.BottomLines->toPlainText(), QString());
    EXPECT_EQ(doc.TopLines->toPlainText(), QStringLiteral("a"));
}

TEST_F(FontControls, CentreSettings) {
    // A negative line spacing is stored as 0, and the field is rewritten to "0".
    centreLineSpacing->setText(QStringLiteral("-1"));
    EXPECT_DOUBLE_EQ(doc.CentreLineSpacing, 0);
    EXPECT_EQ(centreLineSpacing->text(), QStringLiteral("0"));
    // "0." is left as typed so that the decimal can still be finished.
    centreCharSpacing->setText(QStringLiteral("0."));
    EXPECT_EQ(centreCharSpacing->text(), QStringLiteral("0.")); // typing goes on
    centreCharSpacing->setText(QStringLiteral("0.1"));
    // The down arrow takes 0.1 to 0 in both the field and the document.
    child<UpDown>(centre, "UpDown33")->click(false);
    EXPECT_EQ(centreCharSpacing->text(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(doc.CentreCharSpacing, 0);
    // The up arrow raises the startup contour thickness from 0.3 to 0.4.
    child<UpDown>(centre, "UpDown29")->click(true);
    EXPECT_DOUBLE_EQ(doc.InnerContourThickness, 0.4);
    // A width of 0 is stored as 1, but the field keeps "0", unlike the line spacing field, which
    // is rewritten.
    centreCharWidth->setText(QStringLiteral("0"));
    EXPECT_EQ(doc.CentreCharWidthPercent, 1);
    EXPECT_EQ(centreCharWidth->text(), QStringLiteral("0"));
    centreCharHeight->setText(QStringLiteral("250"));
    EXPECT_EQ(doc.CentreCharHeightPercent, 250);
    const int before = errors.size();
    // A word adds one error and keeps the thickness at 0.4.
    contourThickness->setText(QStringLiteral("thick"));
    EXPECT_EQ(errors.size(), before + 1);
    EXPECT_DOUBLE_EQ(doc.InnerContourThickness, 0.4);
}

TEST_F(FontControls, QuotesInTheCentreEditor) {
    // With the option on, typed straight quotes become « and » and a redraw is requested. With it
    // off, new quotes stay straight and those already converted stay converted.
    doc.Controls.QuotationMarks = true;
    const int before = redraws;
    type(centreLines, QStringLiteral("\"word\""));
    EXPECT_EQ(centreLines->toPlainText(), QStringLiteral("«word»"));
    EXPECT_GT(redraws, before);
    doc.Controls.QuotationMarks = false;
    type(centreLines, QStringLiteral(" \"x"));
    EXPECT_EQ(centreLines->toPlainText(), QStringLiteral("«word» \"x"));
}

} // namespace
} // namespace kelvane
