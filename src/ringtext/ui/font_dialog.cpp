/*
 * Wraps an embedded, button-less QFontDialog, a colour panel and an encoding box into one modal
 * dialog that edits a SelectionAttributes. setAttributes presets all three parts and records the
 * face it was opened with. attributes reads them back into a fresh record. choose builds the
 * dialog, presets it and runs it, in that order. The face and the character set each come back as
 * they came in when the user leaves them on what the dialog substituted for them.
 */
#include "ringtext/ui/font_dialog.h"

#include "ringtext/charset_names.h"
#include "ui/colour_panel.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QLabel>

namespace kelvane {

FontDialog::FontDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FontDialog1"));
    setWindowTitle(tr("Font"));
    auto* grid = new QGridLayout(this);

    // The platform font dialog, embedded without its own buttons.
    fonts_ = new QFontDialog(this);
    // NoButtons leaves this dialog's own OK and Cancel as the only buttons, and Qt::Widget turns
    // the font dialog from a window into a child widget that the grid can hold.
    fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts_->setWindowFlags(Qt::Widget);
    grid->addWidget(fonts_, 0, 0, 1, 4);
    // Enter or Escape in its fields closes the embedded dialog itself, which would leave
    // this one open without the face list: they answer for the whole dialog instead.
    connect(fonts_, &QDialog::accepted, this, &QDialog::accept);
    connect(fonts_, &QDialog::rejected, this, &QDialog::reject);

    grid->addWidget(new QLabel(tr("Color"), this), 1, 0);
    colour_ = new ColourPanel(QString(), this);
    colour_->setObjectName(QStringLiteral("FontDialogColour"));
    colour_->setFixedSize(60, 20);
    connect(colour_, &ColourPanel::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(toQColor(colour_->colour()), this);
        if (c.isValid())
            colour_->setColour(fromQColor(c));
    });
    grid->addWidget(colour_, 1, 1);

    grid->addWidget(new QLabel(tr("Encoding"), this), 1, 2);
    charset_ = new QComboBox(this);
    charset_->setObjectName(QStringLiteral("FontDialogEncoding"));
    // The items follow the charset name order, so attributes can use the chosen item's index
    // directly into CharsetCodes.
    for (int i = 0; i < kCharsetNameCount; ++i)
        charset_->addItem(charsetDisplayName(i));
    grid->addWidget(charset_, 1, 3);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 2, 0, 1, 4);
}

void FontDialog::setAttributes(const SelectionAttributes& a) {
    QFont f(a.fontName);
    // Sizes below kMinPointSize are raised here and again when read back, so a record with size 0
    // opens and returns at kMinPointSize.
    f.setPointSize(std::max(a.pointSize, kMinPointSize));
    f.setBold(a.bold);
    f.setItalic(a.italic);
    f.setUnderline(a.underline);
    f.setStrikeOut(a.strikeOut);
    fonts_->setCurrentFont(f);
    if (fonts_->currentFont().family() != a.fontName) {
        // Show the face that really draws the alias (Liberation Sans for Arial).
        f.setFamily(QFontInfo(f).family());
        fonts_->setCurrentFont(f);
    }
    openedFace_ = a.fontName;
    shownFace_ = fonts_->currentFont().family();
    colour_->setColour(a.colour);
    // charsetIndexOf picks the item, and the raw code is kept as well, so an "Other" code survives
    // a round trip unchanged.
    charset_->setCurrentIndex(charsetIndexOf(a.charset));
    otherCharset_ = a.charset;
}

SelectionAttributes FontDialog::attributes() const {
    // Example for the face below: opened with a face the list lacks and shown as its fallback, an
    // untouched list returns the opened name. Picking any other face, or opening with an empty
    // name, returns the listed family.
    const QFont f = fonts_->currentFont();
    SelectionAttributes a;
    // A face the user did not change stays the one the selection had.
    a.fontName = f.family() == shownFace_ && !openedFace_.isEmpty() ? openedFace_ : f.family();
    a.pointSize = std::max(kMinPointSize, f.pointSize());
    a.bold = f.bold();
    a.italic = f.italic();
    a.underline = f.underline();
    a.strikeOut = f.strikeOut();
    a.colour = colour_->colour();
    const int index = charset_->currentIndex();
    // No current item (index -1) or the "Other" item gives back the code the dialog was opened
    // with.
    a.charset = index >= 0 && index != kOtherCharsetIndex ? CharsetCodes[std::size_t(index)]
                                                          : otherCharset_;
    return a;
}

std::optional<SelectionAttributes> FontDialog::choose(QWidget* parent,
                                                      const SelectionAttributes& initial) {
    // The dialog lives on the stack for one modal run; any result but Accepted, such as Cancel or
    // Escape, gives nullopt.
    FontDialog dialog(parent);
    dialog.setAttributes(initial);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.attributes();
}

} // namespace kelvane
