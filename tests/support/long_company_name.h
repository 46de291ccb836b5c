#pragma once
// The long company name a first seal meets, and retyping a line of a text editor with it.
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

namespace kelvane::test {

inline const char* const kLongCompanyName =
    "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «СЕВЕРО-ЗАПАДНАЯ ТОРГОВАЯ КОМПАНИЯ»";

// Line 1 of an editor retyped, keeping the style of its first letter.
inline void retypeFirstLine(QTextDocument& editor, const QString& text) {
    QTextCursor c(&editor);
    c.setPosition(1);
    const QTextCharFormat f = c.charFormat();
    c.setPosition(0);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.insertText(text, f);
}

} // namespace kelvane::test
