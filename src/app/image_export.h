#pragma once
// Writing the created seal as a picture file, the format chosen by the file's extension.
#include "platform/canvas.h"

#include <QString>

namespace kelvane {

// PNG (default), BMP or JPEG by the extension of path. transparentPaper makes the white
// paper pixels transparent (PNG only). Throws FileError with the cause.
void saveSealPicture(const Canvas& raster, const QString& path, bool transparentPaper = false);

// The raster as an image ready for the clipboard or a printer (32-bit, opaque).
QImage sealImage(const Canvas& raster);

} // namespace kelvane
