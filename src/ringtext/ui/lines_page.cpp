/*
 * Builds the "Lines" page: a Ring-kind font row above two no-wrap text editors that display the
 * document's TopLines and BottomLines themselves. Focus-in on an editor, seen through the event
 * filter, stores which one is active in ActiveRingEditor. The row's editor hook reads that number
 * on every use, so font changes reach the last-focused editor. Text edits run quote conversion
 * when the option is on and then ctx_.showr(), both inside ctx_.guard, while cursor and selection
 * moves refresh the row. The startup steps fill the row's lists and give both editors their first
 * font.
 */
#include "ringtext/ui/lines_page.h"

#include "platform/number_text.h"
#include "ringtext/quote_conversion.h"
#include "ringtext/selection_attributes.h"
#include "ringtext/ui/editor_popup.h"
#include "ringtext/ui/font_control_row.h"
#include "ui/page_factory.h"
#include "ui/up_down.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelvane {

LinesPage::LinesPage(DesignContext& ctx, QWidget* parent) : DesignPage(ctx, parent) {
    setObjectName(QStringLiteral("LinesPage"));
    row_ = new FontControlRow(ctx, FontControlRow::Kind::Ring, this);
    // The lambda is called on each use, not once, so the row follows ActiveRingEditor as it
    // changes.
    row_->editor = [this] { return activeRingEditor(); };

    topLines_ = makeEditor("Editor1", ctx.doc.TopLines.get());
    bottomLines_ = makeEditor("Editor2", ctx.doc.BottomLines.get());
    clearTop_ = new QToolButton(this);
    clearTop_->setObjectName(QStringLiteral("SpeedButton9"));
    clearTop_->setText(tr("Clear"));
    clearBottom_ = new QToolButton(this);
    clearBottom_->setObjectName(QStringLiteral("SpeedButton10"));
    clearBottom_->setText(tr("Clear"));
    auto* label21 = new QLabel(tr("Top lines"), this);
    label21->setObjectName(QStringLiteral("Label21"));
    auto* label22 = new QLabel(tr("Bottom lines"), this);
    label22->setObjectName(QStringLiteral("Label22"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(2);
    column->addWidget(row_);
    auto* topHead = new QHBoxLayout;
    topHead->addWidget(label21);
    topHead->addStretch(1);
    topHead->addWidget(clearTop_);
    column->addLayout(topHead);
    column->addWidget(topLines_, 1);
    auto* bottomHead = new QHBoxLayout;
    bottomHead->addWidget(label22);
    bottomHead->addStretch(1);
    bottomHead->addWidget(clearBottom_);
    column->addLayout(bottomHead);
    column->addWidget(bottomLines_, 1);

    // The menu is attached to the top editor; the bottom one pops up the same menu at its click
    // point, mapped to screen coordinates.
    editorMenu_ = attachEditorPopup(ctx, topLines_, this);
    QObject::connect(bottomLines_, &QWidget::customContextMenuRequested, editorMenu_,
                     [this](const QPoint& p) { editorMenu_->popup(bottomLines_->mapToGlobal(p)); });
    bottomLines_->setContextMenuPolicy(Qt::CustomContextMenu);

    connect(topLines_, &QTextEdit::textChanged, this, [this] { Editor1Change(); });
    connect(bottomLines_, &QTextEdit::textChanged, this, [this] { Editor2Change(); });
    for (QTextEdit* e : {topLines_, bottomLines_}) {
        // Both editors refresh the row, which reads the editor named by ActiveRingEditor, not
        // necessarily the one whose cursor moved.
        connect(e, &QTextEdit::cursorPositionChanged, this, [this] { Editor1SelectionChange(); });
        connect(e, &QTextEdit::selectionChanged, this, [this] { Editor1SelectionChange(); });
        e->installEventFilter(this);
    }
    connect(clearTop_, &QToolButton::clicked, this, [this] { SpeedButton9Click(); });
    connect(clearBottom_, &QToolButton::clicked, this, [this] { SpeedButton10Click(); });
}

QTextEdit* LinesPage::makeEditor(const char* name, QTextDocument* document) {
    auto* e = new QTextEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->setLineWrapMode(QTextEdit::NoWrap);
    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The editor shows the document's own text; the document keeps its typing font.
    const QFont typing = document->defaultFont();
    e->setDocument(document);
    document->setDefaultFont(typing);
    return e;
}

QTextEdit* LinesPage::activeRingEditor() const {
    // Only 2 picks the bottom editor; 1, 0 or any other value picks the top one.
    return ctx_.doc.ActiveRingEditor == 2 ? bottomLines_ : topLines_;
}

bool LinesPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == topLines_)
            Editor1Enter();
        else if (watched == bottomLines_)
            Editor2Enter();
    }
    // Focus events are never consumed here: every event goes on to the base filter.
    return DesignPage::eventFilter(watched, event);
}

void LinesPage::Editor1Enter() {
    ctx_.doc.ActiveRingEditor = 1;
    Editor1SelectionChange(); // the row shows the editor it now acts on
}

void LinesPage::Editor2Enter() {
    ctx_.doc.ActiveRingEditor = 2;
    Editor1SelectionChange();
}

void LinesPage::editorChanged(QTextDocument& document) {
    ctx_.guard([&] {
        if (ctx_.doc.Controls.QuotationMarks)
            convertQuotes(document);
        ctx_.showr();
    });
}

void LinesPage::Editor1Change() {
    editorChanged(*ctx_.doc.TopLines);
}

void LinesPage::Editor2Change() {
    editorChanged(*ctx_.doc.BottomLines);
}

void LinesPage::Editor1SelectionChange() {
    ctx_.guard([&] { row_->refreshFromSelection(); });
}

void LinesPage::SpeedButton9Click() {
    // clear() empties the shared TopLines document, so textChanged fires and Editor1Change runs
    // just as it does for typed text.
    topLines_->clear();
}

void LinesPage::SpeedButton10Click() {
    bottomLines_->clear();
}

void LinesPage::FontNameChange() {
    // The font handlers only forward; the row finds its target editor itself through its editor
    // hook.
    row_->fontNameChange();
}
void LinesPage::FontSizeChange() {
    row_->fontSizeChange();
}
void LinesPage::BoldButtonClick() {
    row_->boldClick();
}
void LinesPage::ItalicButtonClick() {
    row_->italicClick();
}
void LinesPage::SpeedButton1Click() {
    row_->fontDialogClick();
}
void LinesPage::ComboBox3Change() {
    row_->charsetChange();
}
void LinesPage::Edit11Change() {
    row_->mmPerPointChange();
}
void LinesPage::UpDown16Click(bool up) {
    row_->mmPerPointStep(up);
}

void LinesPage::FillFontLists() {
    row_->fillFontList(installedFontFamilies());
}

void LinesPage::startup(StartupStep step) {
    switch (step) {
    case StartupStep::CharsetLists:
        row_->fillCharsetNames();
        break;
    case StartupStep::FontLists:
        FillFontLists();
        break;
    case StartupStep::FontSizes:
        // 0.2 mm per point with a 15-point size gives 15 × 0.2 = 3 mm in the row's "Size in mm".
        ctx_.doc.RingMmPerPoint = 0.2;
        row_->mmPerPoint->setText(floatToText(ctx_.doc.RingMmPerPoint));
        row_->fontSizeUpDown->setPosition(15);
        break;
    case StartupStep::EditorFonts: {
        // The bottom editor first, then the top one, which the row then shows.
        for (int editor : {2, 1}) {
            // ActiveRingEditor is set first so that activeRingEditor() and the row's refresh both
            // act on this editor. The loop ends on 1, which leaves the top editor active.
            ctx_.doc.ActiveRingEditor = std::uint8_t(editor);
            // The cursor is given Arial at 15 points and set back on the editor before the row is
            // refreshed from it.
            QTextCursor c = attributeCursor(activeRingEditor()->textCursor());
            applyFontName(c, QStringLiteral("Arial"));
            applyPointSize(c, 15);
            activeRingEditor()->setTextCursor(c);
            Editor1SelectionChange();
        }
        break;
    }
    default:
        break;
    }
}

DesignPage* createLinesPage(DesignContext& ctx, QWidget* parent) {
    return new LinesPage(ctx, parent);
}

} // namespace kelvane
