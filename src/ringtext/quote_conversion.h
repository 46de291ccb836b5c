#pragma once
// "Quotation marks": straight double quotes become guillemets as the user types. Each
// straight quote toggles "inside quotes" and becomes « when it opens, » when it closes;
// a guillemet already in the text sets the state by itself (« opens, » closes), so
//     a"b" "c"   ->  a«b» «c»        «x"  ->  «x»
#include <QString>

QT_BEGIN_NAMESPACE
class QTextDocument;
QT_END_NAMESPACE

namespace kelvane {

// The text with every straight double quote turned into a guillemet.
QString convertQuotes(const QString& text);

// Converts the quotes of document in place, one character for one, each keeping its
// own format, in a single undo step. Returns whether anything changed. A call made
// from the document's own change notification while a conversion of that document is
// under way returns at once: the running pass already produces the final text, which a
// second pass would leave as it is.
bool convertQuotes(QTextDocument& document);

} // namespace kelvane
