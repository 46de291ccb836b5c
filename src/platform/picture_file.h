#pragma once
// Reading a picture file the user chose for the seal (a centre picture, the sub-picture).
#include <QImage>
#include <QString>

namespace kelvane {

// Filter of the centre picture's open dialog: uncompressed bitmaps first, then every
// picture format this build reads (PNG, JPEG, GIF, ...), as "name (*.a *.b)" entries
// separated by ";;".
QString centrePictureFilter();
// The sub-picture takes any picture: every readable format first, bitmaps second.
QString subPictureFilter();

// The picture in the file at path. Bitmaps go through the bounded bitmap reader; other
// formats through Qt's image readers. Throws FileError naming the file and the reason
// when the file cannot be opened or is not a picture; nothing is returned half-read.
QImage readPictureFile(const QString& path);

// A picture repeated along a band (the frame's pictures, an underline's pictures): read as
// readPictureFile does, and refused with a FileError when it has no pixel to repeat.
QImage readBandPicture(const QString& path);

} // namespace kelvane
