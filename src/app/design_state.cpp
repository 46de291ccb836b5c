/*
 * Keeps the design's file name and modified flag and calls the changed callback whenever either is
 * set; it also builds the window title and the recent-files list.
 */
#include "app/design_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kelvane {

void DesignState::markChanged() {
    // Only the first edit after a clean state notifies, so a run of edits refreshes the title
    // once.
    if (modified_)
        return;
    modified_ = true;
    notify();
}

void DesignState::markClean(const QString& fileName) {
    fileName_ = fileName;
    modified_ = false;
    notify();
}

void DesignState::markRecovered(const QString& fileName) {
    fileName_ = fileName;
    modified_ = true;
    notify();
}

QString DesignState::displayName() const {
    return fileName_.isEmpty() ? QCoreApplication::translate("kelvane::DesignState", "Untitled")
                               : QFileInfo(fileName_).fileName();
}

void DesignState::notify() {
    if (changed)
        changed();
}

QString designWindowTitle(const QString& displayName, const QString& program) {
    return QStringLiteral("%1[*] - %2").arg(displayName, program);
}

QStringList withRecentFile(QStringList recent, const QString& fileName, int limit) {
    // Comparing cleaned absolute paths keeps one entry for a file reached by a relative path or
    // through "..".
    const QString path = QDir::cleanPath(QFileInfo(fileName).absoluteFilePath());
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > limit)
        recent.removeLast();
    return recent;
}

} // namespace kelvane
