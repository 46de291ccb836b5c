#pragma once
// A QImage for a picture of megabytes (a 1000 px or 2800 px raster), its pixels asked of
// the kernel in 2 MiB pages where it offers them: the first write to a 4 KiB page costs a
// page fault, and a raster of 15.7 MB took nearly four thousand of them, a third of the
// time a render spent. The pixels of the last such image freed are kept for the next one
// of the same size, so that a batch drawing a thousand seals touches fresh memory once,
// not once a seal. Smaller pictures, and systems without such pages, get an ordinary
// QImage.
#include <QImage>

namespace kelvane {

// An image of width x height in format; its pixels are not set.
QImage largeImage(int width, int height, QImage::Format format);

} // namespace kelvane
