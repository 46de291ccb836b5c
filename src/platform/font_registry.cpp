#include "platform/font_registry.h"

#include <QDir>
#include <QFontDatabase>

namespace kelvane {

void registerProgramFonts() {
    static bool done = false;
    if (done)
        return;
    done = true;
    const QDir wine(QStringLiteral("/usr/share/wine/fonts"));
    const QStringList files =
        wine.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.TTF")}, QDir::Files);
    for (const QString& f : files)
        QFontDatabase::addApplicationFont(wine.filePath(f));
}

} // namespace kelvane
