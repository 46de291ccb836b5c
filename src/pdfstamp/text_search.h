#pragma once
// Finding a text on the pages of a PDF through Poppler's text layer, so that a seal can go
// "at the M.P. mark" or "over the words Director:" wherever they fall. The boxes come in
// the coordinates the stamper places the seal in: millimetres from the top-left corner of
// the visible page (the crop box) as the reader shows it (turned by /Rotate).
#include "platform/errors.h"

#include <QRectF>
#include <QString>
#include <vector>

namespace kelvane {

// One place where the text was found: its page (from 1) and the box around its words.
struct TextHit {
    int page = 0;
    QRectF boxMm;
};

// Which of the places the seal goes to.
enum class TextOccurrence { First, Last, All };

// The text is on none of the pages searched. The message names the file and the text.
class TextNotFoundError : public KelvaneError {
public:
    using KelvaneError::KelvaneError;
};

struct TextSearch {
    QString pdf;
    QString text;
    std::vector<int> pages; // numbered from 1; empty: every page
    TextOccurrence occurrence = TextOccurrence::First;
};

// Every place of search.text on the pages searched, in page order and, within a page, in
// the order the text layer reads it. Throws FileError when Poppler cannot open the file.
std::vector<TextHit> findTextHits(const TextSearch& search);

// The places search.occurrence asks for. Throws TextNotFoundError when there is none,
// and KelvaneError for an empty text.
std::vector<TextHit> findTextPlaces(const TextSearch& search);

// "first", "last" or "all"; throws KelvaneError for anything else.
TextOccurrence parseTextOccurrence(const QString& text);

} // namespace kelvane
