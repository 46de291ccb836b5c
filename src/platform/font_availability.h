#pragma once
// Whether a font a design names is there to draw it. A family counts when the font
// database lists it, or when the font configuration maps its name onto another installed
// face than the default one (Arial drawn by its metric twin Liberation Sans). Any other
// name is drawn by the default face: the design then looks other than it was made.
#include <QString>

namespace kelvane {

// Needs a QGuiApplication.
bool isFontFamilyInstalled(const QString& family);

} // namespace kelvane
