#include "app/template_titles.h"

#include <QCoreApplication>

namespace kelvane {

namespace {

// The titles of resources/templates/index.txt, listed so that lupdate offers them for
// translation; a template added there adds its title here.
[[maybe_unused]] const char* const kTemplateTitles[] = {
    QT_TRANSLATE_NOOP("kelvane::TemplateTitles", "Company seal with emblem"),
    QT_TRANSLATE_NOOP("kelvane::TemplateTitles", "Round seal, three rows"),
    QT_TRANSLATE_NOOP("kelvane::TemplateTitles", "Oval seal"),
    QT_TRANSLATE_NOOP("kelvane::TemplateTitles", "\"RECEIVED\" stamp"),
    QT_TRANSLATE_NOOP("kelvane::TemplateTitles", "Triangular seal"),
    QT_TRANSLATE_NOOP("kelvane::TemplateTitles", "Hexagonal seal, Cyrillic"),
    QT_TRANSLATE_NOOP("kelvane::TemplateTitles", "Small personal seal"),
    QT_TRANSLATE_NOOP("kelvane::TemplateTitles", "Corner stamp"),
};

} // namespace

QString templateTitle(const QString& title) {
    return QCoreApplication::translate("kelvane::TemplateTitles", title.toUtf8().constData());
}

} // namespace kelvane
