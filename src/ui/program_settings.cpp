/*
 * Reads and writes, under "folders/<kind>" in the user-scope native settings, the folder each kind
 * of file was last chosen in.
 */
#include "ui/program_settings.h"

#include <QFileInfo>
#include <QSettings>

namespace kelvane {

QSettings programSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kelvane"),
                     QStringLiteral("kelvane"));
}

QString lastFolder(const QString& kind) {
    return programSettings().value(QStringLiteral("folders/") + kind).toString();
}

void rememberFolder(const QString& kind, const QString& chosenFile) {
    if (chosenFile.isEmpty())
        return;
    // Only the absolute folder is stored, so a relative file name still leads to the same place
    // later.
    programSettings().setValue(QStringLiteral("folders/") + kind,
                               QFileInfo(chosenFile).absolutePath());
}

} // namespace kelvane
