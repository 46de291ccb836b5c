#pragma once
// Where Help -> Documentation finds the user manual "documentation.htm".
#include <QString>
#include <QStringList>

namespace kelvane {

// The folders looked in, in order: the program's own folder (a build or an unpacked
// copy), the installed documentation folder (beside the program's prefix, then the one
// chosen at build time), the source tree the program was built from.
QStringList documentationPlaces();

// The first places entry holding documentation.htm, as a file path; empty when none does.
QString findDocumentation(const QStringList& places);

} // namespace kelvane
