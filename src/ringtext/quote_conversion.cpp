/*
 * Turns straight double quotes into guillemets, either in a plain string or in place in a
 * QTextDocument. The document pass converts the document's raw text with the string pass. It then
 * overwrites only the characters that differ, one for one, inside one edit block, each keeping its
 * old format. A static list of documents in conversion, filled and emptied by a scoped guard,
 * makes a nested call for the same document return false.
 */
#include "ringtext/quote_conversion.h"

#include <QTextCursor>
#include <QTextDocument>
#include <vector>

namespace kelvane {

namespace {

constexpr QChar kStraightQuote = u'"';
constexpr QChar kOpenQuote = u'\u00AB';
constexpr QChar kCloseQuote = u'\u00BB';

// Documents whose conversion is running (the change notification can call back in).
std::vector<const QTextDocument*>& documentsInConversion() {
    static std::vector<const QTextDocument*> busy;
    return busy;
}

class ConversionGuard {
public:
    explicit ConversionGuard(const QTextDocument* d) : d_(d) {
        documentsInConversion().push_back(d);
    }
    ~ConversionGuard() { std::erase(documentsInConversion(), d_); }
    ConversionGuard(const ConversionGuard&) = delete;
    ConversionGuard& operator=(const ConversionGuard&) = delete;

    static bool busy(const QTextDocument* d) {
        return std::find(documentsInConversion().begin(), documentsInConversion().end(), d) !=
               documentsInConversion().end();
    }

private:
    const QTextDocument* d_;
};

} // namespace

QString convertQuotes(const QString& text) {
    QString out = text;
    bool inside = false;
    // The state carries across the whole text. In a"b" the first quote opens (inside goes from
    // false to true, giving «) and the second closes (true to false, giving »).
    for (QChar& c : out) {
        if (c == kOpenQuote) {
            inside = true;
        } else if (c == kCloseQuote) {
            inside = false;
        } else if (c == kStraightQuote) {
            inside = !inside;
            c = inside ? kOpenQuote : kCloseQuote;
        }
    }
    return out;
}

bool convertQuotes(QTextDocument& document) {
    if (ConversionGuard::busy(&document))
        return false;
    ConversionGuard guard(&document);
    // Positions of the document's text are those of toRawText(): one per character,
    // one per paragraph break; a one-for-one replacement moves none of them.
    const QString before = document.toRawText();
    const QString after = convertQuotes(before);
    // Returning here, before beginEditBlock, leaves the document untouched; the guard still
    // unregisters it on return.
    if (after == before)
        return false;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (int i = 0; i < before.size(); ++i) {
        if (before[i] == after[i])
            continue;
        cursor.setPosition(i);
        cursor.setPosition(i + 1, QTextCursor::KeepAnchor);
        // With the cursor at i + 1, charFormat is the format of the selected character i, so the
        // replacement keeps that character's own format.
        const QTextCharFormat format = cursor.charFormat();
        cursor.insertText(QString(after[i]), format);
    }
    cursor.endEditBlock();
    return true;
}

} // namespace kelvane
