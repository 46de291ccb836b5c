/*
 * Flattens a text document into chars_, with one TextStyle per fragment in styles_. The
 * constructor builds both once, and readLine then consumes chars_ in order from position_. Line
 * breaks are stored as characters with ch 0.
 */
#include "ringtext/editor_lines.h"

#include "platform/rounding.h"
#include "platform/text_charset.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace kelvane {

namespace {

// Separators inside a block's text also count as line breaks.
constexpr char32_t kLineSeparator = 0x2028;
constexpr char32_t kParagraphSeparator = 0x2029;

TextStyle styleOf(const QTextCharFormat& format, const QFont& documentFont) {
    const QFont font = format.font().resolve(documentFont);
    TextStyle s;
    s.family = font.family();
    // Fonts sized in pixels report no point size, so the document font's size is used instead,
    // rounded to whole points.
    s.pointSize = roundi(font.pointSizeF() > 0 ? font.pointSizeF() : documentFont.pointSizeF());
    s.bold = font.bold();
    s.italic = font.italic();
    s.underline = font.underline();
    s.strikeOut = font.strikeOut();
    s.charset = charsetOf(format);
    const QBrush brush = format.foreground();
    // Text without a foreground brush is black.
    s.colour = brush.style() == Qt::NoBrush ? kBlack : fromQColor(brush.color());
    return s;
}

} // namespace

EditorText::EditorText(const QTextDocument* document) {
    if (!document)
        return;
    const QFont documentFont = document->defaultFont();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // A break goes before every block except the first, so n blocks give n - 1 breaks and no
        // trailing one.
        if (block != document->begin())
            chars_.push_back({0, 0});
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            // One style is pushed per fragment even when it matches an earlier one, and every
            // character of the fragment points to it.
            const int style = int(styles_.size());
            styles_.push_back(styleOf(fragment.charFormat(), documentFont));
            for (char32_t ch : fragment.text().toUcs4()) {
                const bool lineBreak = ch == kLineSeparator || ch == kParagraphSeparator;
                chars_.push_back({lineBreak ? 0 : ch, style});
            }
        }
    }
    length_ = chars_.size();
}

std::vector<StyledChar> EditorText::readLine(int maxChars) {
    std::vector<StyledChar> line;
    // Characters past maxChars are still walked over, so the next call starts on the next line.
    while (position_ < length_ && chars_[position_].ch != 0) {
        if (int(line.size()) < maxChars)
            line.push_back(chars_[position_]);
        ++position_;
    }
    // For "ab", break, "c" (length 4), the first call returns "ab" and moves to 3, the second
    // returns "c" and moves to 5, and after that hasMore is false.
    ++position_; // past the line break (or past the end)
    return line;
}

} // namespace kelvane
