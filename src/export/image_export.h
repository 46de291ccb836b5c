#pragma once
// Writing the created seal as a picture file, the format chosen by the file's extension.
#include "platform/canvas.h"

#include <QString>

namespace kelvane {

// PNG (default), BMP or JPEG by the extension of path. transparentPaper makes the white
// paper pixels transparent (PNG only). shapeSizeMm > 0 records the seal's real size as
// the picture's resolution, so that programs that honour it show the seal that wide.
// A PNG of at most 256 colours is written with a palette (one bit per pixel for two).
// Throws FileError with the cause; the target is replaced only by a complete file.
void saveSealPicture(const Canvas& raster, const QString& path, bool transparentPaper = false,
                     double shapeSizeMm = 0);

struct PictureWriting {
    bool transparentPaper = false;
    double shapeSizeMm = 0;
    // zlib's fastest level for PNG: a batch of a thousand seals spends more time
    // compressing than drawing at the default level, for files about a quarter smaller.
    bool fastCompression = false;
};
void saveSealPicture(const Canvas& raster, const QString& path, const PictureWriting& how);

// A finished picture (32-bit, e.g. a smooth one) written the same way; its own alpha is
// kept in a PNG, put on white paper in a BMP or JPEG (how.transparentPaper is not read).
void savePicture(const QImage& picture, const QString& path, const PictureWriting& how);

// The raster as an image ready for the clipboard or a printer (32-bit, opaque), with the
// resolution of a seal shapeSizeMm wide when that is > 0.
QImage sealImage(const Canvas& raster, double shapeSizeMm = 0);

// img (32-bit) with a palette when it has at most 256 colours: Format_Mono for one or two
// colours, Format_Indexed8 otherwise; img itself when it has more. Resolution and alpha
// are kept.
QImage paletteImage(const QImage& img);

} // namespace kelvane
