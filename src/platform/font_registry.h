#pragma once
// Fonts the program brings in at start: the Windows-named faces of fonts-wine
// (Symbol, Wingdings, Webdings, MS Sans Serif) are not on fontconfig's path.
#include <QStringList>

namespace kelvane {

// Where those faces are.
QString programFontFolder();

// Adds the faces once per process; later calls do nothing. Needs a QGuiApplication.
void registerProgramFonts();

// Font families as a person names them: a family that several foundries supply comes
// from the font database once per foundry ("C059 [urw]", "C059 [UKWN]"); each is listed
// once without its foundry, in the first spelling met. A font of that name draws the
// same face either way.
QStringList familiesWithoutFoundries(const QStringList& families);

} // namespace kelvane
