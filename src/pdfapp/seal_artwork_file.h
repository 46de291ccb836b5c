#pragma once
// The seal's artwork in a file, so that worker processes stamp the very seal their parent
// made (drawn and traced once) instead of each drawing its own.
#include "pdfstamp/seal_artwork.h"

#include <QString>

namespace kelvane {

// Throws FileError when the file cannot be written.
void writeSealArtworkFile(const QString& path, const SealArtwork& seal);

// Throws FileError when the file cannot be read or is not one writeSealArtworkFile wrote.
SealArtwork readSealArtworkFile(const QString& path);

} // namespace kelvane
