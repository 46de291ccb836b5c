#pragma once
// The font attributes of an editor's selection, read and changed through a QTextCursor
// (no widget needed). What the font controls of the ring and centre editors show and set.
//
// With nothing selected, the attributes are those of the character after the caret, and
// a change applies to that character: attributeCursor() selects it first. At the end of a
// line there is no such character; the change then becomes the typing format.
#include "platform/colour.h"

#include <QString>
#include <QTextCursor>

namespace kelvane {

struct SelectionAttributes {
    QString fontName;
    int pointSize = 0; // whole points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charset = 1;
    kelvane::Colour colour = 0;
};

// The attributes shown for cursor: those of the first selected character, or of the
// character after the caret, or (at a line's end) of the typing position.
SelectionAttributes readSelectionAttributes(const QTextCursor& cursor);

// cursor, with the character after the caret selected when nothing is selected and such a
// character exists on the caret's line.
QTextCursor attributeCursor(QTextCursor cursor);

// Merge one attribute into the selection of cursor (or into its typing format when it
// selects nothing). Each leaves every other attribute as it is.
void applyFontName(QTextCursor& cursor, const QString& name);
void applyPointSize(QTextCursor& cursor, int points);
void applyBold(QTextCursor& cursor, bool on);
void applyItalic(QTextCursor& cursor, bool on);
void applyCharset(QTextCursor& cursor, int charset);
// Everything the font dialog returns, in its order: name, colour, size, charset, style.
void applyAll(QTextCursor& cursor, const SelectionAttributes& a);

// Point sizes the editors accept: typed sizes are kept within this range.
constexpr int kMinPointSize = 1;
constexpr int kMaxPointSize = 1638;

} // namespace kelvane
