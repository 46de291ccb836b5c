/*
 * Reads and changes the font size of one numbered line of a rich-text document, where a line ends
 * at a block's end or at a line separator inside a block. piecesOf walks the blocks and their
 * fragments once, counting lines from 1, and cuts out the runs of one character format that fall
 * on the wanted line. linePointSize and shrinkLine both work from those runs, so they agree on
 * which characters make up a line.
 */
#include "layout/line_fonts.h"

#include "platform/rounding.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <algorithm>

namespace kelvane {

namespace {

// The character Qt stores for a Shift+Enter break inside a block; it ends a line without ending
// the block.
constexpr char16_t kLineSeparator = 0x2028;

// A run of one format within one line; a line typed in two sizes, or split across fragments, gives
// several pieces.
struct Piece {
    int position = 0, length = 0; // document positions of characters of the line
    int points = 0;
};

// An unset or pixel-based size gives no positive point size, so the document's default size stands
// in.
int pointsOf(const QTextCharFormat& format, const QFont& documentFont) {
    const QFont font = format.font().resolve(documentFont);
    return roundi(font.pointSizeF() > 0 ? font.pointSizeF() : documentFont.pointSizeF());
}

// The runs of one style that make up line `line`.
std::vector<Piece> piecesOf(const QTextDocument& editor, int line) {
    std::vector<Piece> pieces;
    // Lines are numbered from 1, and the outer loop stops once it has passed the wanted line.
    int current = 1;
    for (QTextBlock block = editor.begin(); block.isValid() && current <= line;
         block = block.next(), ++current) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QString text = fragment.text();
            const int points = pointsOf(fragment.charFormat(), editor.defaultFont());
            int start = 0;
            // Going one past the last character treats the fragment's end as a boundary too, so
            // the text after the last separator becomes a piece.
            for (int i = 0; i <= text.size(); ++i) {
                const bool end = i == text.size();
                if (!end && text[i] != QChar(kLineSeparator))
                    continue;
                // Empty runs, such as the space between two adjacent separators, add no piece.
                if (current == line && i > start)
                    pieces.push_back({fragment.position() + start, i - start, points});
                // Only a separator starts the next line here; the end of a block advances the
                // count in the outer loop.
                if (!end)
                    ++current;
                start = i + 1;
            }
        }
    }
    return pieces;
}

} // namespace

// Stays 0 when the line has no pieces, such as an empty or missing line.
int linePointSize(const QTextDocument& editor, int line) {
    int most = 0;
    for (const Piece& p : piecesOf(editor, line))
        most = std::max(most, p.points);
    return most;
}

void shrinkLine(QTextDocument& editor, int line, int points) {
    for (const Piece& p : piecesOf(editor, line)) {
        QTextCursor c(&editor);
        c.setPosition(p.position);
        c.setPosition(p.position + p.length, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        // Each run drops by the same step: runs of 14 and 10 points shrunk by 2 become 12 and 8,
        // and a 3-point run shrunk by 5 stops at 1.
        f.setFontPointSize(std::max(1, p.points - points));
        c.mergeCharFormat(f);
    }
}

} // namespace kelvane
