// TForm1 and the recent designs: the last eight files saved or opened, kept in the
// program's settings and listed in File -> "Recent designs".
#include "app/design_state.h"
#include "app/ui/main_window.h"
#include "ui/program_settings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace kelvane {

namespace {
const QString kRecentKey = QStringLiteral("recentFiles");
} // namespace

QStringList TForm1::recentFiles() const {
    return programSettings().value(kRecentKey).toStringList();
}

void TForm1::addRecentFile(const QString& fileName) {
    programSettings().setValue(kRecentKey, withRecentFile(recentFiles(), fileName));
    rebuildRecentMenu();
}

void TForm1::rebuildRecentMenu() {
    if (!recentMenu_)
        return;
    recentMenu_->clear();
    const QStringList files = recentFiles();
    int number = 0;
    for (const QString& file : files) {
        // "&1 round.kvf": the number is the key that picks it from the open menu.
        QAction* a = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(++number).arg(
            QFileInfo(file).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"))));
        a->setToolTip(QDir::toNativeSeparators(file));
        a->setStatusTip(QDir::toNativeSeparators(file));
        connect(a, &QAction::triggered, this, [this, file] { openRecentFile(file); });
    }
    recentMenu_->setEnabled(!files.isEmpty());
}

void TForm1::openRecentFile(const QString& fileName) {
    if (maySetDesignAside())
        openDesignFile(fileName);
}

} // namespace kelvane
