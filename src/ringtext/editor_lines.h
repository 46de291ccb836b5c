#pragma once
// Reading the lines of a rich-text editor's document, every character with the
// attributes it is drawn with, without touching the editor itself (no cursor, no
// selection: the document is read through its blocks and fragments).
//
// The document's text is seen as one run of characters with a line break after every
// line but the last (a paragraph end, or a line separator U+2028 typed with Shift+Enter).
// A read position walks it line by line, as the ring rows and the centre rows consume it.
#include "platform/colour.h"

#include <QString>
#include <cstdint>
#include <vector>

QT_BEGIN_NAMESPACE
class QTextDocument;
QT_END_NAMESPACE

namespace kelvane {

// The attributes of a piece of editor text, resolved against the document's default
// font where the text sets none.
struct TextStyle {
    QString family;
    int pointSize = 0; // whole points
    bool bold = false, italic = false, underline = false, strikeOut = false;
    int charset = 1; // Windows character-set byte
    Colour colour = 0;
};

struct StyledChar {
    char32_t ch = 0;
    int style = 0; // index into EditorText::styles
};

class EditorText {
public:
    explicit EditorText(const QTextDocument* document);

    // The next line's characters (at most maxChars of them; the rest of the line is
    // skipped), and the read position moves past the line's break.
    std::vector<StyledChar> readLine(int maxChars);
    // True while characters (line breaks included) are left after the read position.
    bool hasMore() const { return position_ < length_; }

    const TextStyle& style(int index) const { return styles_[std::size_t(index)]; }

private:
    // Characters with line breaks as ch == 0 entries.
    std::vector<StyledChar> chars_;
    std::vector<TextStyle> styles_;
    std::size_t position_ = 0;
    std::size_t length_ = 0;
};

} // namespace kelvane
