/*
 * Finds and fills {{name}} placeholders in a QTextDocument. Both functions match the document's
 * plain text against one shared pattern. fillPlaceholders then uses each match's offsets as cursor
 * positions in the document. It checks the value against the code page of the placeholder's
 * character set through unstorable and inserts it with that format. Last, it checks the length of
 * every filled line.
 */
#include "app/text_placeholders.h"

#include "platform/code_page.h"
#include "platform/text_charset.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace kelvane {

namespace {

const QRegularExpression& placeholderPattern() {
    // The lazy capture leaves spaces and tabs inside the braces out of the name. A name can hold
    // no brace, newline or line separator, so a placeholder never spans lines.
    static const QRegularExpression re(
        QStringLiteral("\\{\\{[ \\t]*([^{}\\n\\x{2028}]*?)[ \\t]*\\}\\}"));
    return re;
}

// The first character of the value that the code page of charset cannot store, or 0.
char32_t unstorable(const QString& value, int charset) {
    const int codePage = codePageForCharset(charset);
    if (codePage == kNoCodePage)
        return 0; // symbol fonts store every byte as it is
    for (char32_t c : value.toUcs4())
        if (c != '\n' && c != 0x2028 && encodeCharacter(c, codePage).isEmpty())
            return c;
    return 0;
}

} // namespace

QStringList placeholderNames(const QTextDocument& text) {
    QStringList names;
    auto it = placeholderPattern().globalMatch(text.toPlainText());
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        // Duplicates keep their first position, so "{{b}} {{a}} {{b}}" gives b, a.
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

QString fillPlaceholders(QTextDocument& text, const QHash<QString, QString>& values,
                         const QString& textName) {
    // Replacing from the end keeps the positions of the matches before it valid.
    const QString plain = text.toPlainText();
    std::vector<QRegularExpressionMatch> matches;
    auto it = placeholderPattern().globalMatch(plain);
    while (it.hasNext())
        matches.push_back(it.next());
    for (auto m = matches.rbegin(); m != matches.rend(); ++m) {
        const auto value = values.constFind(m->captured(1));
        if (value == values.constEnd())
            continue;
        QTextCursor c(&text);
        c.setPosition(int(m->capturedStart()) + 1); // the format of the character before
        const QTextCharFormat format = c.charFormat();
        // On failure the placeholders after this one are already filled and those before it are
        // not, since matches are handled from the end.
        if (const char32_t bad = unstorable(*value, charsetOf(format)))
            return QCoreApplication::translate("kelvane::TextPlaceholders",
                                               "the character \"%1\" of column \"%2\" cannot be "
                                               "stored in the %3 (code page %4 of its font)")
                .arg(QString::fromUcs4(&bad, 1), m->captured(1), textName)
                .arg(codePageForCharset(charsetOf(format)));
        c.setPosition(int(m->capturedStart()));
        c.setPosition(int(m->capturedEnd()), QTextCursor::KeepAnchor);
        c.insertText(*value, format);
    }
    int line = 1;
    // line counts paragraphs: a paragraph broken by line separators is checked part by part but
    // reported under one number. Length is counted in UTF-16 units.
    for (QTextBlock b = text.begin(); b.isValid(); b = b.next(), ++line)
        for (const QString& part : b.text().split(QChar::LineSeparator))
            if (part.size() > kMaxFilledLineLength)
                return QCoreApplication::translate(
                           "kelvane::TextPlaceholders",
                           "line %1 of the %2 is longer than %3 characters once filled in")
                    .arg(line)
                    .arg(textName)
                    .arg(kMaxFilledLineLength);
    return QString();
}

} // namespace kelvane
