#pragma once
// Fonts the program brings in at start: the Windows-named faces of fonts-wine
// (Symbol, Wingdings, Webdings, MS Sans Serif) are not on fontconfig's path.
namespace kelvane {

// Adds the faces once per process; later calls do nothing. Needs a QGuiApplication.
void registerProgramFonts();

} // namespace kelvane
