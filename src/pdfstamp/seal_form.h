#pragma once
// The seal's artwork as objects of one PDF (within this folder).
#include "pdfstamp/seal_artwork.h"

#include <qpdf/QPDF.hh>

namespace kelvane {

// A form XObject in pdf that draws seal: bounding box the seal's square in millimetres,
// its images as image XObjects with soft masks, every stream Flate-compressed.
QPDFObjectHandle makeSealForm(QPDF& pdf, const SealArtwork& seal);

// A stream holding data Flate-compressed, with dictionary entries added to it.
QPDFObjectHandle newFlateStream(QPDF& pdf, const QByteArray& data,
                                QPDFObjectHandle dictionary = QPDFObjectHandle::newDictionary());

} // namespace kelvane
