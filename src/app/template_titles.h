#pragma once
// The shipped templates' titles in the interface's language. The titles live in the
// templates' index as English; the Russian ones come from the translation like every
// other text of the program.
#include <QString>

namespace kelvane {

// title as the index gives it, translated when a translation is installed (a title the
// translation does not know stays as it is).
QString templateTitle(const QString& title);

} // namespace kelvane
