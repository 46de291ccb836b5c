#include "layout/line_fonts.h"
#include "test_helpers.h"

#include <QTextCursor>

namespace kelvane {
namespace {

// Two paragraphs, the first broken by Shift+Enter: three lines, the second in two sizes.
void typeLines(QTextDocument& doc) {
    QTextCursor c(&doc);
    QTextCharFormat f;
    f.setFontPointSize(10);
    c.insertText(QStringLiteral("ONE"), f);
    c.insertText(QString(QChar(0x2028)), f);
    c.insertText(QStringLiteral("TW"), f);
    f.setFontPointSize(14);
    c.insertText(QStringLiteral("O"), f);
    f.setFontPointSize(8);
    c.insertBlock(QTextBlockFormat(), f);
    c.insertText(QStringLiteral("THREE"), f);
}

TEST(LineFonts, ShrinkingALineTouchesOnlyThatLineAndKeepsItsProportion) {
    QTextDocument doc;
    typeLines(doc);
    EXPECT_EQ(linePointSize(doc, 1), 10);
    EXPECT_EQ(linePointSize(doc, 2), 14);
    EXPECT_EQ(linePointSize(doc, 3), 8);
    EXPECT_EQ(linePointSize(doc, 4), 0);

    shrinkLine(doc, 2, 3);
    EXPECT_EQ(linePointSize(doc, 1), 10);
    EXPECT_EQ(linePointSize(doc, 2), 11);
    EXPECT_EQ(linePointSize(doc, 3), 8);
    EXPECT_EQ(doc.toRawText(), QStringLiteral("ONE\u2028TWO\u2029THREE"));
    QTextCursor c(&doc);
    c.setPosition(5);                             // after "ONE", the separator, "T"
    EXPECT_EQ(c.charFormat().fontPointSize(), 7); // the 10 pt part of line 2

    shrinkLine(doc, 3, 20); // never under one point
    EXPECT_EQ(linePointSize(doc, 3), 1);
}

} // namespace
} // namespace kelvane
