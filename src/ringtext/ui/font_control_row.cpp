/*
 * Builds the font control row shown above the ring or centre editor and ties its widgets to the
 * editor's character format. Each control handler returns early while the row is syncing;
 * otherwise it takes a cursor from changeCursor, merges one attribute and hands the cursor back
 * through commit. refreshFromSelection goes the other way, writing the selection's attributes into
 * the controls with syncing on so the handlers stay quiet. The ring row shares its syncing flag
 * with the design context, the centre row keeps its own, and each kind reads and writes its own
 * millimetres-per-point value in the document.
 */
#include "ringtext/ui/font_control_row.h"

#include "platform/font_registry.h"
#include "platform/number_text.h"
#include "ringtext/charset_names.h"
#include "ringtext/ui/font_dialog.h"
#include "ui/form_builders.h"
#include "ui/up_down.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>
#include <cmath>

namespace kelvane {

namespace {

// Object names and the millimetre caption for one kind of row, so both kinds go through one
// constructor; the two tables differ only in these strings.
struct RowNames {
    const char *fontName, *fontSize, *sizeUpDown, *mm, *mmUpDown, *sizeMm, *bold, *italic, *dialog,
        *charset;
    const char *fontLabel, *sizeLabel, *mmLabel, *sizeMmLabel, *charsetLabel;
    // Marked for translation here and translated with tr when the label is made.
    const char* mmCaption;
};

constexpr RowNames kRingNames{
    "FontName",     "FontSize",
    "UpDown14",     "Edit11",
    "UpDown16",     "Edit12",
    "BoldButton",   "ItalicButton",
    "SpeedButton1", "ComboBox3",
    "Label23",      "Label24",
    "Label25",      "Label26",
    "Label42",      QT_TRANSLATE_NOOP("kelvane::FontControlRow", "mm by px")};
constexpr RowNames kCentreNames{
    "fontnamec",     "Fontsizec",
    "UpDown23",      "Edit15",
    "UpDown24",      "Edit16",
    "SpeedButton11", "SpeedButton12",
    "SpeedButton13", "ComboBox4",
    "Label29",       "Label30",
    "Label31",       "Label32",
    "Label43",       QT_TRANSLATE_NOOP("kelvane::FontControlRow", "mm on px")};

// A flat tool button of fixed 24 by 22 size; bold and italic are checkable so they can mirror the
// selection, while the dialog button is not.
QToolButton* styleButton(QWidget* parent, const char* name, const QString& text,
                         const QString& hint, bool checkable) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(hint);
    b->setCheckable(checkable);
    b->setAutoRaise(true);
    b->setFixedSize(24, 22);
    return b;
}

} // namespace

QStringList installedFontFamilies() {
    QStringList families = familiesWithoutFoundries(QFontDatabase::families());
    // Designs name the Windows faces; where the font configuration maps one onto an
    // installed metric twin (Arial -> Liberation Sans), offer the Windows name too.
    for (const char* windowsFace : {"Arial", "Times New Roman", "Courier New"}) {
        const QString face = QString::fromLatin1(windowsFace);
        // A face counts as mapped when QFontInfo resolves it to a family other than the default
        // font's; a face that only falls back to the default is not offered.
        if (!families.contains(face, Qt::CaseInsensitive) &&
            QFontInfo(QFont(face)).family() != QFontInfo(QFont()).family())
            families << face;
    }
    // Sorted without regard to case, so the added Windows names fall among the installed ones
    // instead of trailing at the end.
    std::sort(families.begin(), families.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return families;
}

FontControlRow::FontControlRow(DesignContext& ctx, Kind kind, QWidget* parent)
    : QWidget(parent), ctx_(ctx), kind_(kind) {
    const RowNames& n = kind == Kind::Ring ? kRingNames : kCentreNames;
    setObjectName(kind == Kind::Ring ? QStringLiteral("RingFontRow")
                                     : QStringLiteral("CentreFontRow"));
    // A replaceable callback that defaults to FontDialog::choose; fontDialogClick does nothing
    // while it is empty.
    chooseFont = [this](const SelectionAttributes& a) { return FontDialog::choose(this, a); };

    fontName = new QComboBox(this);
    fontName->setObjectName(QString::fromLatin1(n.fontName));
    fontName->setEditable(true);
    // NoInsert keeps typed names out of the item list.
    fontName->setInsertPolicy(QComboBox::NoInsert);
    fontName->setMaxVisibleItems(10);
    fontName->setToolTip(tr("Font Name|Select font name"));
    fontName->setMinimumWidth(150);

    fontSize = new QLineEdit(QStringLiteral("15"), this);
    fontSize->setObjectName(QString::fromLatin1(n.fontSize));
    fontSize->setToolTip(tr("Font Size|Select font size"));
    fontSize->setFixedWidth(36);
    fontSizeUpDown = new UpDown(this);
    fontSizeUpDown->setObjectName(QString::fromLatin1(n.sizeUpDown));
    // The arrows cover 1..300 while applyPointSize accepts up to kMaxPointSize, so a larger typed
    // size is applied but leaves the arrow position unchanged.
    fontSizeUpDown->setRange(1, 300);
    fontSizeUpDown->setPosition(15);
    fontSizeUpDown->setAssociate(fontSize);

    mmPerPoint = new QLineEdit(this);
    mmPerPoint->setObjectName(QString::fromLatin1(n.mm));
    mmPerPoint->setFixedWidth(44);
    mmPerPointUpDown = new UpDown(this);
    mmPerPointUpDown->setObjectName(QString::fromLatin1(n.mmUpDown));
    // This position is never read for the value: steps arrive through the clicked signal and
    // mmPerPointStep computes them from the field's text.
    mmPerPointUpDown->setRange(-32768, 32767);

    sizeInMm = new QLineEdit(this);
    sizeInMm->setObjectName(QString::fromLatin1(n.sizeMm));
    // Read-only output that refreshSizeInMm writes as whole points times millimetres per point.
    sizeInMm->setReadOnly(true);
    sizeInMm->setFixedWidth(50);

    bold = styleButton(this, n.bold, tr("B", "the bold button"), tr("Bold"), true);
    QFont boldFont = bold->font();
    boldFont.setBold(true);
    bold->setFont(boldFont);
    italic = styleButton(this, n.italic, tr("I", "the italic button"), tr("Italic"), true);
    QFont italicFont = italic->font();
    italicFont.setItalic(true);
    italic->setFont(italicFont);
    fontDialog = styleButton(this, n.dialog, tr("F", "the font dialog button"),
                             tr("Advanced font settings"), false);

    charset = new QComboBox(this);
    charset->setObjectName(QString::fromLatin1(n.charset));
    charset->setMinimumWidth(110);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->addWidget(namedLabel(this, n.fontLabel, tr("Font")), 0, 0);
    grid->addWidget(fontName, 0, 1, 1, 2);
    grid->addWidget(namedLabel(this, n.sizeLabel, tr("Size")), 0, 3);
    auto* sizeBox = new QHBoxLayout;
    sizeBox->setSpacing(0);
    sizeBox->addWidget(fontSize);
    sizeBox->addWidget(fontSizeUpDown);
    grid->addLayout(sizeBox, 0, 4);
    auto* styleBox = new QHBoxLayout;
    styleBox->setSpacing(1);
    styleBox->addWidget(bold);
    styleBox->addWidget(italic);
    styleBox->addWidget(fontDialog);
    styleBox->addStretch(1);
    grid->addLayout(styleBox, 0, 5, 1, 2);
    grid->addWidget(namedLabel(this, n.mmLabel, tr(n.mmCaption)), 1, 0);
    auto* mmBox = new QHBoxLayout;
    mmBox->setSpacing(0);
    mmBox->addWidget(mmPerPoint);
    mmBox->addWidget(mmPerPointUpDown);
    mmBox->addStretch(1);
    grid->addLayout(mmBox, 1, 1);
    grid->addWidget(namedLabel(this, n.sizeMmLabel, tr("Size in mm")), 1, 2);
    grid->addWidget(sizeInMm, 1, 3, 1, 2);
    grid->addWidget(namedLabel(this, n.charsetLabel, tr("Encoding")), 1, 5);
    grid->addWidget(charset, 1, 6);
    grid->setColumnStretch(6, 1);
    // The row keeps its two lines whatever room the editor below leaves it.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumHeight(sizeHint().height());

    // activated fires only on a user choice, so setCurrentIndex during a refresh applies nothing,
    // whereas textChanged on the text fields also fires on programmatic setText, which is why
    // those handlers check syncing.
    connect(fontName, &QComboBox::activated, this, [this] { fontNameChange(); });
    connect(fontSize, &QLineEdit::textChanged, this, [this] { fontSizeChange(); });
    connect(bold, &QToolButton::clicked, this, [this] { boldClick(); });
    connect(italic, &QToolButton::clicked, this, [this] { italicClick(); });
    connect(fontDialog, &QToolButton::clicked, this, [this] { fontDialogClick(); });
    connect(charset, &QComboBox::activated, this, [this] { charsetChange(); });
    connect(mmPerPoint, &QLineEdit::textChanged, this, [this] { mmPerPointChange(); });
    connect(mmPerPointUpDown, &UpDown::clicked, this, [this](bool up) { mmPerPointStep(up); });
}

// Returns a reference into the document, so assigning through it stores the scale for this kind of
// row.
double& FontControlRow::millimetresPerPoint() {
    return kind_ == Kind::Ring ? ctx_.doc.RingMmPerPoint : ctx_.doc.CentreMmPerPoint;
}

// The ring row's flag lives in the context and is shared with anything else that sets it there;
// the centre row's flag is private to the row.
bool FontControlRow::syncing() const {
    return kind_ == Kind::Ring ? ctx_.fontControlsSyncing : centreSyncing_;
}

void FontControlRow::setSyncing(bool on) {
    if (kind_ == Kind::Ring)
        ctx_.fontControlsSyncing = on;
    else
        centreSyncing_ = on;
}

std::optional<QTextCursor> FontControlRow::changeCursor() {
    // Empty when no editor callback is set or it returns null; the handlers then apply nothing.
    QTextEdit* e = editor ? editor() : nullptr;
    if (!e)
        return std::nullopt;
    // The editor takes the cursor only after the change (commit): taking it now would
    // refresh the row from the unchanged character first.
    return attributeCursor(e->textCursor());
}

// The editor shows the changed selection (the character after the caret stays selected).
void FontControlRow::commit(const QTextCursor& cursor) {
    if (QTextEdit* e = editor ? editor() : nullptr)
        e->setTextCursor(cursor);
}

void FontControlRow::fontNameChange() {
    if (syncing())
        return;
    const int index = fontName->currentIndex();
    if (index < 0)
        return; // a typed name that is no item of the list applies nothing
    if (auto c = changeCursor()) {
        applyFontName(*c, fontName->itemText(index));
        commit(*c);
    }
}

void FontControlRow::fontSizeChange() {
    if (syncing())
        return;
    // For the ring row this field stays empty until a millimetres-per-point change or step fills
    // it, and until then size edits are ignored.
    if (kind_ == Kind::Ring && sizeInMm->text().isEmpty())
        return;
    ctx_.guard([&] {
        // A size outside the arrows' range still reaches applyPointSize, which clamps it to
        // kMinPointSize..kMaxPointSize; for example, 2000 is applied as 1638 while the field keeps
        // 2000.
        const int size = textToInt(fontSize->text());
        if (size >= fontSizeUpDown->minimum() && size <= fontSizeUpDown->maximum())
            fontSizeUpDown->setPosition(size); // the arrows go on from the typed size
        if (auto c = changeCursor()) {
            applyPointSize(*c, size);
            commit(*c);
        }
        // Uses the typed text rather than the clamped size, so 2000 at 0.1 shows 200.
        refreshSizeInMm();
    });
}

void FontControlRow::boldClick() {
    if (syncing())
        return;
    if (auto c = changeCursor()) {
        // For a checkable button, isChecked already holds the toggled state when clicked fires.
        applyBold(*c, bold->isChecked());
        commit(*c);
    }
}

void FontControlRow::italicClick() {
    if (syncing())
        return;
    if (auto c = changeCursor()) {
        applyItalic(*c, italic->isChecked());
        commit(*c);
    }
}

void FontControlRow::charsetChange() {
    if (syncing())
        return;
    const int index = charset->currentIndex();
    if (index < 0 || index == kOtherCharsetIndex)
        return; // "Other" stands for codes the table lacks: nothing to apply
    if (auto c = changeCursor()) {
        // The combo index is used directly into CharsetCodes, so the items must stay in the order
        // fillCharsetNames adds them.
        applyCharset(*c, CharsetCodes[std::size_t(index)]);
        commit(*c);
    }
}

void FontControlRow::fontDialogClick() {
    QTextEdit* e = editor ? editor() : nullptr;
    if (!e || !chooseFont)
        return;
    // The dialog starts from the character after the caret, the same character the change will
    // apply to.
    const SelectionAttributes initial = readSelectionAttributes(attributeCursor(e->textCursor()));
    const std::optional<SelectionAttributes> chosen = chooseFont(initial);
    if (!chosen)
        return;
    if (auto c = changeCursor()) {
        applyAll(*c, *chosen);
        commit(*c);
    }
    // The row shows what the dialog chose. Writing the size runs the size handler, which
    // applies that same size.
    showFontName(chosen->fontName);
    fontSize->setText(QString::number(chosen->pointSize));
    getcod(chosen->charset);
    // setChecked does not emit clicked, so these two lines update the buttons without applying
    // bold or italic a second time.
    bold->setChecked(chosen->bold);
    italic->setChecked(chosen->italic);
}

void FontControlRow::mmPerPointChange() {
    if (kind_ == Kind::Ring && mmPerPoint->text().isEmpty())
        return;
    ctx_.guard([&] {
        double v = textToFloat(mmPerPoint->text());
        // The negated test sends zero, negatives and any NaN to 0.1.
        if (!(v > 0))
            v = 0.1;
        millimetresPerPoint() = v;
        // The stored value goes back into the field when it differs from the typed one
        // (0 becomes 0.1); a text that already reads as the value is left as typed.
        if (textToFloat(mmPerPoint->text()) != v)
            mmPerPoint->setText(floatToText(v));
        refreshSizeInMm();
        // showr is called only here; mmPerPointStep reaches this handler through its setText,
        // which fires textChanged.
        ctx_.showr();
    });
}

void FontControlRow::mmPerPointStep(bool up) {
    ctx_.guard([&] {
        // Stepping starts from the absolute value of the text: -0.3 stepped up gives 0.4. A step
        // below zero stops at 0, which mmPerPointChange then stores and shows as 0.1.
        double v = std::abs(textToFloat(mmPerPoint->text())) + (up ? 0.1 : -0.1);
        if (v < 0)
            v = 0;
        mmPerPoint->setText(floatToText(v));
        refreshSizeInMm();
    });
}

void FontControlRow::refreshSizeInMm() {
    ctx_.guard([&] {
        // Whole points times this kind's scale; for example, 15 at 0.1 gives 1.5.
        sizeInMm->setText(floatToText(textToInt(fontSize->text()) * millimetresPerPoint()));
    });
}

void FontControlRow::refreshFromSelection() {
    QTextEdit* e = editor ? editor() : nullptr;
    if (!e)
        return;
    // Reads with the raw cursor, not attributeCursor: with nothing selected, formatAt already
    // takes the character after the caret.
    const SelectionAttributes a = readSelectionAttributes(e->textCursor());
    // Syncing is set so the size setText below, which fires textChanged, does not write the size
    // back to the editor.
    setSyncing(true);
    // The flag is cleared on both the exception path and the normal path, because for the ring row
    // it lives in the shared context.
    try {
        bold->setChecked(a.bold);
        italic->setChecked(a.italic);
        fontSize->setText(QString::number(a.pointSize));
        if (a.pointSize >= fontSizeUpDown->minimum() && a.pointSize <= fontSizeUpDown->maximum())
            fontSizeUpDown->setPosition(a.pointSize);
        showFontName(a.fontName);
        getcod(a.charset);
        if (!sizeInMm->text().isEmpty() || kind_ == Kind::Centre)
            refreshSizeInMm();
    } catch (...) {
        setSyncing(false);
        throw;
    }
    setSyncing(false);
}

void FontControlRow::showFontName(const QString& name) {
    // MatchFixedString compares without regard to case, so "arial" selects the listed "Arial".
    const int index = fontName->findText(name, Qt::MatchFixedString);
    if (index >= 0)
        fontName->setCurrentIndex(index);
    else
        fontName->setEditText(name); // a face that is not installed: shown, not listed
}

void FontControlRow::getcod(int code) {
    charset->setCurrentIndex(charsetIndexOf(code));
}

void FontControlRow::fillFontList(const QStringList& families) {
    // The shown name is taken before clear so a refill keeps it, either selected in the list or as
    // edit text.
    const QString shown = fontName->currentText();
    fontName->clear();
    fontName->addItems(families);
    showFontName(shown);
}

void FontControlRow::fillCharsetNames() {
    charset->clear();
    for (int i = 0; i < kCharsetNameCount; ++i)
        charset->addItem(charsetDisplayName(i));
    // Starts on the first entry; getcod later moves it to the selection's charset.
    charset->setCurrentIndex(0);
}

} // namespace kelvane
