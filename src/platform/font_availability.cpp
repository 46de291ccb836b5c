/*
 * Decides whether a named family is installed, taking the answer store's kept answer when it has
 * one and otherwise asking Qt's font database, then handing the result to the store as "1" or "0".
 */
#include "platform/font_availability.h"

#include "platform/font_answer_store.h"
#include "platform/font_registry.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace kelvane {

namespace {

// Both statics are computed once on the first call, so fonts added later in the process are not
// seen.
bool askedOfFontDatabase(const QString& family) {
    static const QStringList families = familiesWithoutFoundries(QFontDatabase::families());
    if (families.contains(family, Qt::CaseInsensitive))
        return true;
    static const QString defaultFace = QFontInfo(QFont()).family();
    // A name the configuration substitutes resolves to a family other than the default face's, and
    // so counts as installed.
    return QFontInfo(QFont(family)).family().compare(defaultFace, Qt::CaseInsensitive) != 0;
}

} // namespace

bool isFontFamilyInstalled(const QString& family) {
    if (family.trimmed().isEmpty())
        return true; // no name: the editor's own font, nothing was asked for
    const FontQuestion question{FontQuestionKind::Installed, family};
    if (const std::optional<QString> kept = rememberedAnswer(question))
        return *kept == QLatin1String("1");
    const bool installed = askedOfFontDatabase(family);
    rememberAnswer(question, installed ? QStringLiteral("1") : QStringLiteral("0"));
    return installed;
}

} // namespace kelvane
