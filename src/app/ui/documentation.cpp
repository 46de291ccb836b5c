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
    places.removeDuplicates();
    return places;
}

QString findDocumentation(const QStringList& places) {
    for (const QString& place : places) {
        const QString path = QDir(place).filePath(QStringLiteral("documentation.htm"));
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

} // namespace kelvane
