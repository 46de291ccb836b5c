#include "platform/font_availability.h"

#include "platform/font_registry.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace kelvane {

bool isFontFamilyInstalled(const QString& family) {
    if (family.trimmed().isEmpty())
        return true; // no name: the editor's own font, nothing was asked for
    static const QStringList families = familiesWithoutFoundries(QFontDatabase::families());
    if (families.contains(family, Qt::CaseInsensitive))
        return true;
    static const QString defaultFace = QFontInfo(QFont()).family();
    return QFontInfo(QFont(family)).family().compare(defaultFace, Qt::CaseInsensitive) != 0;
}

} // namespace kelvane
