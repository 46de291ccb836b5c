#pragma once
// Placeholders "{{column}}" in the ring and centre texts of a template design, filled
// from one row of a table. Each filled character takes the formatting of the
// placeholder's first character (its font, size, style, colour and character set), as
// if the user had typed the value there.
#include <QHash>
#include <QString>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QTextDocument;
QT_END_NAMESPACE

namespace kelvane {

// A ring or centre line longer than this cannot be kept by the design's texts.
constexpr int kMaxFilledLineLength = 255;

// The names of the placeholders of text, in order of appearance, each once. The name
// is what stands between the braces, without surrounding spaces.
QStringList placeholderNames(const QTextDocument& text);

// Replaces every placeholder of text with its value. Returns an empty string, or what
// makes the filled text unusable (a character the placeholder's character set cannot
// store, a line longer than kMaxFilledLineLength); text is then partly filled. A name
// without a value is left as it is (the caller checks the names beforehand).
QString fillPlaceholders(QTextDocument& text, const QHash<QString, QString>& values,
                         const QString& textName);

} // namespace kelvane
