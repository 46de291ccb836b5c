#pragma once
// The fonts a design's texts name that this computer does not have: their text is drawn
// in another face, so the seal does not look as it was made. The window says so once
// when the design is opened, `check` lists them among its findings.
#include <QStringList>
#include <vector>

class QTextDocument;

namespace kelvane {

// The families named by the runs of the texts (a design's three) that are not
// installed, each once, in the order first met.
QStringList missingFonts(const std::vector<const QTextDocument*>& texts);

// "Not installed, drawn in another font: X, Y" (translated); empty when none is missing.
QString missingFontsMessage(const QStringList& families);

} // namespace kelvane
