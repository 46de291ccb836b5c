#pragma once
// Opening a picture for the seal (a centre picture, the sub-picture): an SVG or PDF is
// drawn at the size the seal needs and kept as it is besides; any other picture file is
// read as it is.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace kelvane {

struct OpenedPicture {
    QImage image;      // the picture, to be thresholded as any other
    QByteArray vector; // the SVG or PDF it was drawn from; empty for other pictures
};

// The picture in the file at path; an SVG or PDF (recognised by its content) painted on
// white with its longer side vectorSidePx pixels. Throws FileError naming the file and
// the reason when it cannot be read.
OpenedPicture openSealPicture(const QString& path, int vectorSidePx);

// The filter entry of the open dialogs for pictures made of curves.
QString vectorPictureFilter();

} // namespace kelvane
