#pragma once
// Writing the created seal as a picture file, the format chosen by the file's extension.
#include "platform/canvas.h"

#include <QString>

namespace kelvane {

// PNG (default), BMP or JPEG by the extension of path. transparentPaper makes the white
// paper pixels transparent (PNG only). shapeSizeMm > 0 records the seal's real size as
// the picture's resolution, so that programs that honour it show the seal that wide.
// Throws FileError with the cause.
void saveSealPicture(const Canvas& raster, const QString& path, bool transparentPaper = false,
                     double shapeSizeMm = 0);

// The raster as an image ready for the clipboard or a printer (32-bit, opaque), with the
// resolution of a seal shapeSizeMm wide when that is > 0.
QImage sealImage(const Canvas& raster, double shapeSizeMm = 0);

} // namespace kelvane
