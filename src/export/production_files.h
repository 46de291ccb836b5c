#pragma once
// The production formats, chosen by the output file's extension, and writing them.
#include "export/ink_layers.h"
#include "export/vector_writers.h"

#include <QString>

namespace kelvane {

enum class ArtFormat { Svg, Pdf, Eps, Dxf, Tiff, Png };

// The format of path's extension (.svg .pdf .eps .dxf .tif/.tiff .png, any case). Throws
// KelvaneError naming the extension and the ones known.
ArtFormat artFormatOf(const QString& path);

// SVG, PDF, EPS and DXF carry curves; TIFF and PNG one-bit pixels.
bool isVectorFormat(ArtFormat format);

// Writes art to path as format (a vector format) through a temporary file. Throws
// FileError.
void saveVectorArt(const VectorArt& art, ArtFormat format, const QString& path);

// Writes mask to path as a one-bit TIFF or PNG of dpi. Throws FileError.
void saveBilevelArt(const InkMask& mask, ArtFormat format, int dpi, const QString& path);

} // namespace kelvane
