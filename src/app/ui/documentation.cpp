/*
 * Locates the user manual. documentationPlaces builds the ordered folder list,
 * documentationFileName gives the file name for a language, and findDocumentation tries each name
 * in each folder.
 */
#include "app/ui/documentation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kelvane {

QStringList documentationPlaces() {
    const QString program = QCoreApplication::applicationDirPath();
    QStringList places{program, QDir::cleanPath(program + QStringLiteral("/../share/doc/kelvane")),
                       QStringLiteral(KELVANE_DOC_DIR),
                       QStringLiteral(KELVANE_SOURCE_DIR "/docs/manual")};
    // Keeps the first of any equal paths, for example when the build-time folder is the program's
    // own, so no folder is looked in twice.
    places.removeDuplicates();
    return places;
}

QString documentationFileName(InterfaceLanguage language) {
    // Every language but Russian takes the English name.
    return language == InterfaceLanguage::Russian ? QStringLiteral("documentation.ru.htm")
                                                  : QStringLiteral("documentation.htm");
}

QString findDocumentation(const QStringList& places, InterfaceLanguage language) {
    // A translated manual missing from every place still leaves the English one to open.
    for (const InterfaceLanguage wanted : {language, InterfaceLanguage::English})
        for (const QString& place : places) {
            const QString path = QDir(place).filePath(documentationFileName(wanted));
            if (QFileInfo(path).isFile())
                return path;
        }
    return QString();
}

} // namespace kelvane
