#pragma once
// Where Help -> Documentation finds the user manual: "documentation.htm", and its Russian
// version "documentation.ru.htm" beside it.
#include "app/interface_language.h"

#include <QString>
#include <QStringList>

namespace kelvane {

// The folders looked in, in order: the program's own folder (a build or an unpacked
// copy), the installed documentation folder (beside the program's prefix, then the one
// chosen at build time), the source tree the program was built from.
QStringList documentationPlaces();

// The manual's file name in language.
QString documentationFileName(InterfaceLanguage language);

// The manual in language from the first places entry that holds it, else the English one
// from the first entry that holds that, as a file path; empty when there is neither.
QString findDocumentation(const QStringList& places,
                          InterfaceLanguage language = InterfaceLanguage::English);

} // namespace kelvane
