// Reading and changing the font attributes of an editor selection, and the charset table.
#include "platform/text_charset.h"
#include "ringtext/charset_names.h"
#include "ringtext/selection_attributes.h"
#include "test_helpers.h"

#include <QTextDocument>

namespace kelvane {
namespace {

// "ab" in Arial 15 followed by "C" in Times 30 bold, charset 204, red.
struct Doc : ::testing::Test {
    QTextDocument doc;
    void SetUp() override {
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(15);
        doc.setDefaultFont(f);
        QTextCursor c(&doc);
        c.insertText(QStringLiteral("ab"));
        QTextCharFormat big;
        big.setFontFamilies({QStringLiteral("Times New Roman")});
        big.setFontPointSize(30);
        big.setFontWeight(QFont::Bold);
        big.setForeground(QColor(255, 0, 0));
        setCharset(big, 204);
        c.insertText(QStringLiteral("C"), big);
        c.insertText(QStringLiteral("\nd"), QTextCharFormat());
    }
    QTextCursor at(int pos, int anchor = -1) {
        QTextCursor c(&doc);
        c.setPosition(anchor < 0 ? pos : anchor);
        if (anchor >= 0)
            c.setPosition(pos, QTextCursor::KeepAnchor);
        return c;
    }
    QTextCharFormat formatOf(int pos) { return at(pos + 1).charFormat(); }
};

TEST_F(Doc, ReadsTheCharacterAfterTheCaretOrTheFirstSelected) {
    SelectionAttributes a = readSelectionAttributes(at(2)); // caret before "C"
    EXPECT_EQ(a.fontName, QStringLiteral("Times New Roman"));
    EXPECT_EQ(a.pointSize, 30);
    EXPECT_TRUE(a.bold);
    EXPECT_EQ(a.charset, 204);
    EXPECT_EQ(a.colour, rgb(255, 0, 0));
    a = readSelectionAttributes(at(3, 1)); // "bC" selected: "b" counts
    EXPECT_EQ(a.fontName, QStringLiteral("Arial"));
    EXPECT_EQ(a.pointSize, 15);
    EXPECT_FALSE(a.bold);
    EXPECT_EQ(a.charset, 1);
    EXPECT_EQ(a.colour, 0u);
    // At the end of a line there is no character after the caret: the typing format.
    EXPECT_EQ(readSelectionAttributes(at(3)).pointSize, 30);
}

TEST_F(Doc, AttributeCursorSelectsOneCharacterOnlyWhenNothingIsSelected) {
    QTextCursor c = attributeCursor(at(1));
    EXPECT_EQ(c.selectionStart(), 1);
    EXPECT_EQ(c.selectionEnd(), 2);
    c = attributeCursor(at(3, 0));
    EXPECT_EQ(c.selectionStart(), 0);
    EXPECT_EQ(c.selectionEnd(), 3);
    EXPECT_FALSE(attributeCursor(at(3)).hasSelection()); // line end: nothing to take
    EXPECT_FALSE(attributeCursor(at(5)).hasSelection()); // text end
}

TEST_F(Doc, EachChangeTouchesOneAttributeOfTheSelectionOnly) {
    QTextCursor c = at(3, 1);
    applyBold(c, true);
    applyCharset(c, 161);
    EXPECT_TRUE(formatOf(1).font().bold());
    EXPECT_FALSE(formatOf(0).font().bold());
    EXPECT_EQ(charsetOf(formatOf(1)), 161);
    EXPECT_EQ(charsetOf(formatOf(2)), 161);
    // The other attributes of "C" stay.
    EXPECT_EQ(formatOf(2).fontPointSize(), 30);
    EXPECT_EQ(formatOf(2).foreground().color(), QColor(255, 0, 0));
    applyPointSize(c, 0); // kept within the sizes the editors accept
    EXPECT_EQ(formatOf(1).fontPointSize(), kMinPointSize);
    applyItalic(c, true);
    applyFontName(c, QStringLiteral("Courier New"));
    EXPECT_TRUE(formatOf(2).fontItalic());
    EXPECT_EQ(formatOf(2).fontFamilies().toStringList().value(0), QStringLiteral("Courier New"));
}

TEST_F(Doc, ApplyAllSetsWhatTheFontDialogReturns) {
    SelectionAttributes a;
    a.fontName = QStringLiteral("Arial");
    a.pointSize = 20;
    a.underline = true;
    a.colour = rgb(0, 0, 255);
    a.charset = 204;
    QTextCursor c = at(3, 2);
    applyAll(c, a);
    const SelectionAttributes r = readSelectionAttributes(at(2));
    EXPECT_EQ(r.fontName, a.fontName);
    EXPECT_EQ(r.pointSize, 20);
    EXPECT_FALSE(r.bold);
    EXPECT_TRUE(r.underline);
    EXPECT_EQ(r.colour, a.colour);
    EXPECT_EQ(r.charset, 204);
}

TEST(CharsetNames, TableAndLookup) {
    EXPECT_STREQ(CharsetNames[0], "Default");
    EXPECT_STREQ(CharsetNames[17], "Eruropean");
    EXPECT_STREQ(CharsetNames[19], "Other");
    EXPECT_EQ(charsetIndexOf(1), 0);
    EXPECT_EQ(charsetIndexOf(204), 15);
    EXPECT_EQ(charsetIndexOf(255), 18);
    EXPECT_EQ(charsetIndexOf(99), kOtherCharsetIndex);
    EXPECT_EQ(charsetIndexOf(-1), kOtherCharsetIndex); // "Other"'s own code is no match
}

} // namespace
} // namespace kelvane
