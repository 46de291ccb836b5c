#pragma once
// The program's own settings in the user's config folder (~/.config/Kelvane/kelvane.conf
// on Linux): the recent files and the folder each kind of file was last chosen in, so
// that a file dialog opens where the user last worked with that kind of file.
#include <QString>

class QSettings;

namespace kelvane {

QSettings programSettings();

// The folder a dialog for files of kind (a short name such as "design" or "picture")
// opens in: where such a file was last chosen, else empty (the dialog's own choice).
QString lastFolder(const QString& kind);
// Remembers the folder of chosenFile for kind; an empty name changes nothing.
void rememberFolder(const QString& kind, const QString& chosenFile);

} // namespace kelvane
