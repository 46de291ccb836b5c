#pragma once
// Help -> "Language": the interface language chosen by hand, kept for the next start.
#include <QString>
#include <functional>

class QMenu;

namespace kelvane {

// Adds the "Language" submenu to help: "English" and "Русский", the language in use
// checked. Picking the other one saves it and tells the user through inform that it
// applies at the next start (the pages are built once, in one language).
QMenu* addLanguageMenu(QMenu* help, std::function<void(const QString&)> inform);

} // namespace kelvane
