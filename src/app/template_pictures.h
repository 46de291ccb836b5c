#pragma once
// The shipped templates as pictures: each drawn by the program as "kelvane new" and
// "kelvane render" would draw it, and all of them on one contact sheet laid out as the
// gallery shows them (four to a row, each over its title). The gallery's thumbnails and
// the contact sheet of the documentation (docs/templates.png) are these same pictures.
#include <QImage>
#include <QString>

namespace kelvane {

constexpr int kTemplateSheetColumns = 4;

// The template drawn at raster pixels and scaled smoothly to side x side; throws
// KelvaneError when it cannot be drawn.
QImage templatePicture(const QString& name, int raster, int side);

// Every template's picture (side x side, drawn at raster pixels) with its title in the
// interface's language under it; throws KelvaneError when a template cannot be drawn.
QImage templateContactSheet(int raster, int side);

} // namespace kelvane
