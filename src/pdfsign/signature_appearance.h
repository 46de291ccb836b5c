#pragma once
// What a signature shows on the page: the seal at its true size, multiplied with the
// page as stamp ink is, and with a label the signer's name and the time beside it when
// asked for (within this folder).
//
//    +-----------------------------+  <- the widget's /Rect: the bounding box of what is
//    |  .---.                      |     drawn, in the page's user space
//    | ( seal )  Signed by NAME    |
//    |  '---'    2026-12-13 11:00  |     the label stands right of the seal, upright as
//    +-----------------------------+     the page is seen
#include "pdfstamp/page_geometry.h"
#include "pdfstamp/seal_artwork.h"

#include <QRectF>
#include <QStringList>
#include <qpdf/QPDF.hh>

namespace kelvane {

struct AppearanceRequest {
    const SealArtwork* seal = nullptr;
    PageGeometry page;
    SealPlacement place;
    QStringList label; // lines beside the seal; none when empty
};

struct SignatureAppearance {
    QPDFObjectHandle form; // the /AP /N form XObject
    QRectF rect;           // the widget's /Rect in user space (y up from rect.top())
};

SignatureAppearance makeSignatureAppearance(QPDF& pdf, const AppearanceRequest& request);

// The label's lines as filled outlines in millimetres (y up, first line's baseline at 0),
// so that any script shows without a font in the file; their width in millimetres.
struct LabelDrawing {
    QByteArray content;
    QRectF boundsMm;
};
LabelDrawing labelDrawing(const QStringList& lines);

} // namespace kelvane
