// TForm1 and its recovery copy: while the design has unsaved changes it is written every
// minute to the user's data folder, a copy per window, so that a crash or a kill loses at most a
// minute of work; the next start offers it back.
#include "app/recovery_file.h"
#include "app/ui/main_window.h"
#include "document/design_capture.h"
#include "document/parameter_file.h"

#include <QMessageBox>
#include <QStandardPaths>

namespace kelvane {

void TForm1::startRecovery() {
    setRecoveryFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    recoveryTimer_.setInterval(kRecoveryInterval);
    connect(&recoveryTimer_, &QTimer::timeout, this, &TForm1::writeRecoveryCopy);
    recoveryTimer_.start();
}

void TForm1::setRecoveryFolder(const QString& folder) {
    recovery_ = std::make_unique<RecoveryFile>(folder);
}

bool TForm1::writeRecoveryCopy() {
    if (!recovery_ || !designState_.isModified())
        return false;
    DesignFile f = captureDesign(doc_);
    takeControlItems(f);
    QByteArray bytes;
    // A design that cannot be encoded cannot be saved either; its message comes then.
    if (!encodeDesignFile(f, recovery_->designPath(), bytes).ok())
        return false;
    return recovery_->write(bytes, designState_.fileName());
}

bool TForm1::offerRecovery() {
    const auto left = recovery_ ? recovery_->leftBehind() : std::nullopt;
    if (!left)
        return false;
    DesignState named;
    named.markClean(left->originalName);
    const QString question =
        tr("Kelvane closed without saving %1. Restore it?").arg(named.displayName());
    bool restore = false;
    if (askRestore_)
        restore = askRestore_(question);
    else if (quietDialogs_)
        shownMessages_ << question;
    else
        restore = QMessageBox::question(this, QStringLiteral("Kelvane 1.2"), question,
                                        QMessageBox::Yes | QMessageBox::No,
                                        QMessageBox::Yes) == QMessageBox::Yes;
    if (!restore || !parameters(left->designPath, true)) {
        recovery_->dropLeftBehind();
        return false;
    }
    // The design becomes this window's copy at once, so it is never without one.
    designState_.markRecovered(left->originalName);
    writeRecoveryCopy();
    recovery_->dropLeftBehind();
    return true;
}

} // namespace kelvane
