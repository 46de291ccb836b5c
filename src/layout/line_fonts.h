#pragma once
// The font size of one line of an editor, as the rows read it (paragraphs and Shift+Enter
// breaks both end a line): Fit makes a row smaller by whole points, every character of
// the line by the same step, so a line typed in two sizes keeps its proportion.
#include <QTextDocument>

namespace kelvane {

// The largest whole point size in line (from 1); 0 when the line has no characters.
int linePointSize(const QTextDocument& editor, int line);

// Every character of line made points smaller, never under 1 point.
void shrinkLine(QTextDocument& editor, int line, int points);

} // namespace kelvane
