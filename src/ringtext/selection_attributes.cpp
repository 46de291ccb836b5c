#include "ringtext/selection_attributes.h"

#include "platform/text_charset.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace kelvane {

namespace {

// The format of the character at position pos of the document, or the format a caret at
// pos types with when no character is there (end of a line or of the text).
QTextCharFormat formatAt(const QTextDocument& doc, int pos) {
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    const QTextBlock block = doc.findBlock(pos);
    const bool charHere = block.isValid() && pos < block.position() + block.length() - 1;
    c.setPosition(charHere ? pos + 1 : pos);
    return c.charFormat(); // the format of the character before the position
}

// A cursor with a selection changes the selected characters; an empty one changes the
// format it types with.
void merge(QTextCursor& cursor, const QTextCharFormat& f) {
    cursor.mergeCharFormat(f);
}

} // namespace

SelectionAttributes readSelectionAttributes(const QTextCursor& cursor) {
    SelectionAttributes a;
    const QTextDocument* doc = cursor.document();
    if (!doc)
        return a;
    const int pos = cursor.hasSelection() ? cursor.selectionStart() : cursor.position();
    const QTextCharFormat format = formatAt(*doc, pos);
    const QFont font = format.font().resolve(doc->defaultFont());
    a.fontName = font.family();
    a.pointSize = qRound(font.pointSizeF());
    a.bold = font.bold();
    a.italic = font.italic();
    a.underline = font.underline();
    a.strikeOut = font.strikeOut();
    a.charset = charsetOf(format);
    a.colour = format.hasProperty(QTextFormat::ForegroundBrush)
                   ? fromQColor(format.foreground().color())
                   : 0;
    return a;
}

QTextCursor attributeCursor(QTextCursor cursor) {
    if (cursor.hasSelection() || !cursor.document())
        return cursor;
    const QTextBlock block = cursor.block();
    if (cursor.position() < block.position() + block.length() - 1)
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    return cursor;
}

void applyFontName(QTextCursor& cursor, const QString& name) {
    QTextCharFormat f;
    f.setFontFamilies(QStringList{name});
    merge(cursor, f);
}

void applyPointSize(QTextCursor& cursor, int points) {
    QTextCharFormat f;
    f.setFontPointSize(std::clamp(points, kMinPointSize, kMaxPointSize));
    merge(cursor, f);
}

void applyBold(QTextCursor& cursor, bool on) {
    QTextCharFormat f;
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    merge(cursor, f);
}

void applyItalic(QTextCursor& cursor, bool on) {
    QTextCharFormat f;
    f.setFontItalic(on);
    merge(cursor, f);
}

void applyCharset(QTextCursor& cursor, int charset) {
    QTextCharFormat f;
    setCharset(f, charset);
    merge(cursor, f);
}

void applyAll(QTextCursor& cursor, const SelectionAttributes& a) {
    QTextCharFormat f;
    f.setFontFamilies(QStringList{a.fontName});
    f.setForeground(toQColor(a.colour));
    f.setFontPointSize(std::clamp(a.pointSize, kMinPointSize, kMaxPointSize));
    setCharset(f, a.charset);
    f.setFontWeight(a.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(a.italic);
    f.setFontUnderline(a.underline);
    f.setFontStrikeOut(a.strikeOut);
    merge(cursor, f);
}

} // namespace kelvane
