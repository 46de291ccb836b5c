// TForm1 and unsaved changes: the question before a design with changes is set aside,
// the title that shows the design's name and its modified mark, and the steps after a
// design was saved, opened or started anew.
#include "app/ui/unsaved_changes.h"

#include "app/recovery_file.h"
#include "app/ui/main_window.h"
#include "document/design_json.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <algorithm>

namespace kelvane {

QString unsavedChangesQuestion(const QString& designName) {
    return QCoreApplication::translate("kelvane::UnsavedChanges", "Save changes to %1?")
        .arg(designName);
}

UnsavedChoice askUnsavedChanges(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Kelvane 1.2"), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("UnsavedChangesBox"));
    box.setInformativeText(QCoreApplication::translate(
        "kelvane::UnsavedChanges", "Your changes are lost if you don't save them."));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return UnsavedChoice::Save;
    case QMessageBox::Discard:
        return UnsavedChoice::Discard;
    default:
        return UnsavedChoice::Cancel;
    }
}

bool TForm1::maySetDesignAside() {
    if (!designState_.isModified())
        return true;
    const QString question = unsavedChangesQuestion(designState_.displayName());
    UnsavedChoice choice = UnsavedChoice::Discard; // quiet windows in tests
    if (askUnsaved_)
        choice = askUnsaved_(question);
    else if (quietDialogs_)
        shownMessages_ << question;
    else
        choice = askUnsavedChanges(this, question);
    switch (choice) {
    case UnsavedChoice::Save:
        // A design with a file goes back to it; a new one asks where.
        return designState_.fileName().isEmpty() ? saveDesignAskingName()
                                                 : saveDesignTo(designState_.fileName());
    case UnsavedChoice::Discard:
        return true;
    case UnsavedChoice::Cancel:
        break;
    }
    return false;
}

void TForm1::updateWindowTitle() {
    setWindowTitle(designWindowTitle(designState_.displayName(), QStringLiteral("Kelvane 1.2")));
    setWindowModified(designState_.isModified());
}

// The design on screen is now what fileName holds (empty: the start-up design): no
// changes to keep, so no recovery copy either.
void TForm1::designReplaced(const QString& fileName) {
    designState_.markClean(fileName);
    if (recovery_)
        recovery_->remove();
    if (!fileName.isEmpty())
        addRecentFile(fileName);
}

bool TForm1::saveDesignTo(const QString& fileName) {
    if (!parameters(fileName, false))
        return false;
    designReplaced(fileName);
    statusBar()->showMessage(tr("Design saved to %1").arg(fileName));
    tellKvfKeepsBitmaps(fileName);
    return true;
}

bool TForm1::openAsUntitled(const QString& fileName) {
    if (!parameters(fileName, true))
        return false;
    designReplaced(QString());
    return true;
}

void TForm1::tellKvfKeepsBitmaps(const QString& fileName) {
    if (toldKvfKeepsBitmaps_ || isJsonDesignPath(fileName))
        return;
    const bool anyVector = std::any_of(doc_.CentrePictures.begin() + 1, doc_.CentrePictures.end(),
                                       [](const CentrePicture& p) { return !p.Vector.isEmpty(); });
    if (!anyVector)
        return;
    toldKvfKeepsBitmaps_ = true;
    ctx_->showMessage(tr("A .kvf file keeps the bitmaps of the pictures opened from SVG or PDF, "
                         "not their curves. To keep the curves for production files, save the "
                         "design as a readable design (.json) too."));
}

bool TForm1::openDesignFile(const QString& fileName) {
    if (!parameters(fileName, true))
        return false;
    designReplaced(fileName);
    return true;
}

} // namespace kelvane
