#pragma once
// The dialogs the pages ask the user with. Each page keeps them in replaceable members
// (chooseFile, chooseColour), so that tests answer in the user's place.
#include "platform/colour.h"

#include <QString>
#include <optional>

class QWidget;

namespace kelvane {

// The kind of file a filter chooses, for the folder the dialog remembers: its patterns
// ("*.bmp") only, since the names around them are in the interface's language.
QString fileKindOfFilter(const QString& filter);

// A file to open, chosen with the filter (entries separated by ";;"); empty when cancelled.
QString askFileToOpen(QWidget* window, const QString& filter);

// A colour, starting from current; none when cancelled.
std::optional<Colour> askColour(QWidget* window, Colour current);

} // namespace kelvane
