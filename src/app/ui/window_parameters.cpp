// TForm1, file commands: "Save settings", "Open settings", "Create new seal" and the
// window side of the parameter file. The byte format lives in app/parameter_file.h; here
// the control items are taken from and given back to the controls, found by object name.
#include "app/design_fonts.h"
#include "app/ui/main_window.h"
#include "document/design_apply.h"
#include "document/design_capture.h"
#include "document/design_content.h"
#include "document/design_json.h"
#include "document/parameter_file.h"
#include "ui/colour_panel.h"
#include "ui/design_page.h"
#include "ui/program_settings.h"

#include "ui/up_down.h"
#include <QStatusBar>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace kelvane {

namespace {

// The text a control shows (edits, combo boxes, spin boxes); null when it has none.
QString controlText(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
        // Items that carry their stored text show it translated; the file keeps the former.
        const QVariant stored = c->currentData();
        return stored.isValid() ? stored.toString() : c->currentText();
    }
    if (auto* s = qobject_cast<const QSpinBox*>(w))
        return s->text();
    return QString();
}

// Puts text into a control. An edit runs its change handler when the text differs; a
// combo box only displays it (no handler, as text set by a program raises no change).
void setControlText(QWidget* w, const QString& text) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
        e->setCursorPosition(0); // a long number shows its leading digits
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        const QSignalBlocker quiet(c);
        int i = c->findData(text);
        if (i < 0)
            i = c->findText(text);
        if (i >= 0)
            c->setCurrentIndex(i);
        if (c->isEditable())
            c->setEditText(text);
    } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
        bool ok = false;
        const int v = text.toInt(&ok);
        if (ok)
            s->setValue(v);
    }
}

// Calls visit(control name, text) for each text of item 8, in the file's order.
template <typename Visit> void forEachTextItem(ControlTexts& t, Visit visit) {
    visit(QStringLiteral("ComboBox1"), t.ComboBox1);
    visit(QStringLiteral("fontnamec"), t.fontnamec);
    visit(QStringLiteral("FontName"), t.FontName);
    visit(QStringLiteral("Fontsizec"), t.Fontsizec);
    visit(QStringLiteral("FontSize"), t.FontSize);
    for (int i = 1; i <= 21; ++i)
        visit(QStringLiteral("LabeledEdit%1").arg(i), t.LabeledEdit[i]);
    for (int i = 1; i <= 18; ++i)
        visit(QStringLiteral("Edit%1").arg(i), t.Edit[i]);
}

} // namespace

QWidget* TForm1::control(const QString& name) const {
    return findChild<QWidget*>(name);
}

void TForm1::takeControlItems(DesignFile& f) const {
    forEachTextItem(f.Texts, [this](const QString& name, QString& text) {
        if (const QWidget* w = control(name))
            text = controlText(w);
    });
    for (int i = 1; i <= 14; ++i)
        if (auto* c = findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(i)))
            f.CheckBox[i] = c->isChecked();
    auto down = [this](const QString& name, bool& out) {
        if (auto* b = findChild<QAbstractButton*>(name))
            out = b->isCheckable() && b->isChecked();
    };
    down(QStringLiteral("BoldButton"), f.BoldButton);
    down(QStringLiteral("ItalicButton"), f.ItalicButton);
    for (int i = 1; i <= 35; ++i) {
        bool d = false;
        down(QStringLiteral("SpeedButton%1").arg(i), d);
        f.SpeedButton[i] = d;
    }
    if (auto* s = findChild<QSpinBox*>(QStringLiteral("SpinEdit1")))
        f.SpinEdit1 = s->value();
    if (auto* s = findChild<QSpinBox*>(QStringLiteral("spinedit2")))
        f.spinedit2 = s->value();
    for (int i = 1; i <= 7; ++i)
        if (auto* p = findChild<ColourPanel*>(QStringLiteral("Panel%1").arg(i))) {
            f.Panel[i].Colour = std::int32_t(p->colour());
            f.Panel[i].FontColour = std::int32_t(p->fontColour());
        }
    for (int i = 1; i <= 4; ++i)
        if (auto* t = findChild<QSlider*>(QStringLiteral("TrackBar%1").arg(i)))
            f.TrackBar[i] = t->value();
    for (int i = 2; i <= 41; ++i)
        if (auto* u = findChild<UpDown*>(QStringLiteral("UpDown%1").arg(i)))
            f.UpDown[i] = std::int16_t(u->position());
    f.UpDown9Again = f.UpDown[9];
}

void TForm1::applyControlItems(const DesignFile& f) {
    ControlTexts texts = f.Texts;
    forEachTextItem(texts, [this](const QString& name, QString& text) {
        if (QWidget* w = control(name))
            setControlText(w, text);
    });
    for (int i = 1; i <= 14; ++i)
        if (auto* c = findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(i)))
            c->setChecked(f.CheckBox[i]); // a change runs the box's handler
    auto setDown = [this](const QString& name, bool value) {
        if (auto* b = findChild<QAbstractButton*>(name); b && b->isCheckable()) {
            const QSignalBlocker quiet(b); // a speed button's state runs no handler
            b->setChecked(value);
        }
    };
    setDown(QStringLiteral("BoldButton"), f.BoldButton);
    setDown(QStringLiteral("ItalicButton"), f.ItalicButton);
    for (int i = 1; i <= 35; ++i)
        setDown(QStringLiteral("SpeedButton%1").arg(i), f.SpeedButton[i]);
    if (auto* s = findChild<QSpinBox*>(QStringLiteral("SpinEdit1")))
        s->setValue(f.SpinEdit1);
    if (auto* s = findChild<QSpinBox*>(QStringLiteral("spinedit2")))
        s->setValue(f.spinedit2);
    // A panel stored with one of the platform's system colours ("system:15", the face of
    // a button) keeps the colour it shows: cut to its low bytes that number is nearly
    // black, and the sheet in miniature would turn black with every design opened.
    auto isSystemColour = [](std::int32_t c) { return (std::uint32_t(c) >> 24) == 0x80; };
    for (int i = 1; i <= 7; ++i)
        if (auto* p = findChild<ColourPanel*>(QStringLiteral("Panel%1").arg(i))) {
            if (!isSystemColour(f.Panel[i].Colour))
                p->setColour(Colour(f.Panel[i].Colour));
            if (!isSystemColour(f.Panel[i].FontColour))
                p->setFontColour(Colour(f.Panel[i].FontColour));
        }
    for (int i = 1; i <= 4; ++i)
        if (auto* t = findChild<QSlider*>(QStringLiteral("TrackBar%1").arg(i)))
            t->setValue(f.TrackBar[i]);
    for (int i = 2; i <= 41; ++i) {
        auto* u = findChild<UpDown*>(QStringLiteral("UpDown%1").arg(i));
        if (!u)
            continue;
        u->setPosition(f.UpDown[i]);
        if (i == 9)
            u->setPosition(f.UpDown9Again); // the file holds two items for UpDown9
    }
}

namespace {

// Replaces an editor's text; the editor's change handler runs as for any new content.
// The old text is removed first: inserting an empty fragment over a selection does
// nothing at all, which left a typed text in place when an empty one was read.
void replaceText(QTextDocument& target, QTextDocument& source) {
    QTextCursor cursor(&target);
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    const QTextDocumentFragment fragment(&source);
    if (!fragment.isEmpty())
        cursor.insertFragment(fragment);
}

} // namespace

bool TForm1::parameters(const QString& fileName, bool reading) {
    if (!reading) {
        DesignFile f = captureDesign(doc_);
        takeControlItems(f);
        const DesignFileResult r = writeDesignAnyFormat(fileName, f);
        if (!r.ok())
            ctx_->showError(r.message);
        return r.ok();
    }

    // Everything is read and checked before anything changes: a bad file leaves the
    // design on screen exactly as it was.
    DesignFile f;
    DesignFileResult r = readDesignAnyFormat(fileName, f);
    DesignContent content;
    if (r.ok())
        r = decodeDesignContent(f, fileName, content);
    if (!r.ok()) {
        ctx_->showError(r.message);
        return false;
    }

    // The fonts the file names, before the window's font controls take over its texts.
    const QString missing = missingFontsMessage(missingFonts(
        {content.TopLines.get(), content.BottomLines.get(), content.CentreLines.get()}));

    struct Loading {
        DesignContext& ctx;
        ~Loading() { ctx.loadingParameters = false; }
    } loading{*ctx_};
    ctx_->loadingParameters = true;
    doc_.ShapeKind = kShapeNone; // the contour fields' handlers stand still meanwhile

    // Items 1-2.
    doc_.ContourSegmentCount = f.ContourSegmentCount;
    std::copy(f.ContourSegments.begin(), f.ContourSegments.end(), doc_.ContourSegments.begin());
    if (auto* zoom = findChild<QAbstractButton*>(QStringLiteral("SpeedButton17"))) {
        const QSignalBlocker quiet(zoom);
        zoom->setChecked(false);
    }
    // Items 3-7.
    for (int i = 1; i <= kCentrePictureCount; ++i)
        doc_.CentrePictures[i].Bitmap = content.CentrePictures[i];
    for (int i = 1; i <= kCentrePictureCount; ++i)
        doc_.CentrePictures[i].Vector = f.CentrePictureVector[i];
    for (int i = 1; i <= kRingLineCount; ++i)
        doc_.UnderlinePictures[i] = content.UnderlinePictures[i];
    replaceText(*doc_.TopLines, *content.TopLines);
    replaceText(*doc_.BottomLines, *content.BottomLines);
    replaceText(*doc_.CentreLines, *content.CentreLines);
    // Items 8-14 through the controls, then 15-28 straight into the document.
    applyControlItems(f);
    applyDocumentItems(f, doc_);
    // Bring every page in line with what was read.
    for (DesignPage* page : findChildren<DesignPage*>())
        page->parametersRead();
    syncPreviewWindow(); // the "Preview" button read from the file says whether it shows
    showr();
    // Said once, as the design arrives: its text is drawn in another face meanwhile.
    if (!missing.isEmpty())
        statusBar()->showMessage(missing);
    return true;
}

namespace {

// The ".kvf" rule: a name that does not contain ".kvf" anywhere (case-sensitive) gets it;
// a name ending in ".json" is the readable form and is kept as it is.
QString withKvfExtension(QString name) {
    if (!name.contains(QStringLiteral(".kvf")) && !isJsonDesignPath(name))
        name += QStringLiteral(".kvf");
    return name;
}

} // namespace

QString settingsFileName(const QString& chosen) {
    return withKvfExtension(chosen);
}

// The dialogs add ".kvf" to a name typed without any extension themselves, so that the
// save dialog's overwrite question is about the file that will really be written.
QString TForm1::chooseSettingsFile(bool open) {
    if (chooseFile_)
        return chooseFile_(open);
    // Designs are opened and saved where the last one was; saving a design that has a
    // file offers that file.
    const QString kind = QStringLiteral("design");
    QFileDialog dialog(this, QString(), lastFolder(kind),
                       tr("Settings of seal 0.8 (*.kvf);;Readable design (*.json)"));
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("kvf"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter.contains(QLatin1String("json")) ? QStringLiteral("json")
                                                                       : QStringLiteral("kvf"));
    });
    if (!open && !designState_.fileName().isEmpty())
        dialog.selectFile(designState_.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    rememberFolder(kind, dialog.selectedFiles().constFirst());
    return dialog.selectedFiles().constFirst();
}

// A name that still gets ".kvf" appended after the dialog ("seal.KVF", "seal.bak") was
// not the one the dialog asked about: an existing file of the final name is only
// replaced when the user says so.
bool TForm1::mayOverwrite(const QString& chosen, const QString& name) {
    if (name == chosen || !QFileInfo::exists(name))
        return true;
    const QString question = tr("%1 already exists.\nDo you want to replace it?").arg(name);
    if (askOverwrite_)
        return askOverwrite_(question);
    if (quietDialogs_) {
        shownMessages_ << question;
        return false;
    }
    return QMessageBox::question(this, QStringLiteral("Kelvane 1.2"), question) == QMessageBox::Yes;
}

void TForm1::N1Click() {
    saveDesignAskingName();
}

bool TForm1::saveDesignAskingName() {
    const QString chosen = chooseSettingsFile(false);
    if (chosen.isEmpty())
        return false;
    const QString name = withKvfExtension(chosen);
    if (!mayOverwrite(chosen, name))
        return false;
    return saveDesignTo(name);
}

// Open and "Create new seal" ask about unsaved changes first; a file that is not read
// changes nothing.
void TForm1::N3Click() {
    if (!maySetDesignAside())
        return;
    const QString chosen = chooseSettingsFile(true);
    if (chosen.isEmpty())
        return;
    openDesignFile(withKvfExtension(chosen));
}

void TForm1::SpeedButton41Click() {
    if (TempDirectory.isEmpty()) {
        ctx_->showError(noTempFolderMessage());
        return;
    }
    if (!maySetDesignAside())
        return;
    if (parameters(TempDirectory + QStringLiteral("orlixnew"), true))
        designReplaced(QString());
}

} // namespace kelvane
