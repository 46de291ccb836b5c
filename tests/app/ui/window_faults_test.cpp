// What a new user met in the window: the engraving check and About close like any
// dialog, the check's lengths use the separator of its limits, and a design naming a
// font that is not installed says so when it opens.
#include "app/design_loading.h"
#include "app/design_templates.h"
#include "app/ui/engraving_check_window.h"
#include "app/ui/main_window.h"
#include "document/design_capture.h"
#include "document/parameter_file.h"
#include "russian_translation.h"
#include "test_helpers.h"
#include "ui/colour_panel.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

namespace kelvane {
namespace {

// The dialog is built as a child of the window and shown directly, so closing it only hides it;
// isVisible is the test of closing.
TEST(WindowFaults, EngravingCheckClosesWithItsButtonAndEscape) {
    TForm1 w;
    w.setQuietDialogs(true);
    EngravingCheckWindow check(w.context(), &w);
    auto* buttons = check.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    ASSERT_NE(close, nullptr);
    check.show();
    close->click();
    EXPECT_FALSE(check.isVisible());
    check.show();
    check.activateWindow();
    // A key click reaches a window only once it is active, so the test waits for activation before
    // giving focus to the MinLine field.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&check));
    check.findChild<QWidget*>(QStringLiteral("MinLine"))->setFocus();
    // Escape is sent to the focused field, not to the dialog, so it must pass up from the field to
    // close the whole dialog.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(check.isVisible());
}

TEST(WindowFaults, EngravingFindingsUseTheLimitsDecimalSeparator) {
    // The Russian locale and translation are scoped to this test, so the comma separator holds
    // here and is restored afterwards.
    const test::ScopedLocale russian{QLocale(QLocale::Russian, QLocale::Russia)};
    const test::RussianTranslation ru;
    TForm1 w;
    w.setQuietDialogs(true);
    EngravingCheckWindow check(w.context(), &w);
    // check() fills the findings list at once; no need to show the window.
    check.check();
    ASSERT_GT(check.findingsList()->count(), 0);
    const QString first = check.findingsList()->item(0)->text();
    EXPECT_TRUE(first.contains(QStringLiteral("0,2"))) << first.toStdString();
    // Any digit, dot, digit pattern would be a length still formatted with a dot beside the comma
    // of the limits.
    EXPECT_FALSE(first.contains(QRegularExpression(QStringLiteral("\\d\\.\\d"))))
        << first.toStdString();
}

TEST(WindowFaults, AboutOpensOverTheWindowWithACloseButton) {
    TForm1 w;
    w.setQuietDialogs(true);
    w.setGeometry(200, 150, 900, 700);
    // N10Click opens the About window, which is then found among the main window's children by the
    // object name Form7.
    w.N10Click();
    auto* about = w.findChild<QWidget*>(QStringLiteral("Form7"));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    // With the window at (200, 150) sized 900 x 700, its centre is near (650, 500); the About
    // frame centre must lie within 40 pixels of it, counting x and y distances together.
    EXPECT_LT((about->frameGeometry().center() - w.frameGeometry().center()).manhattanLength(), 40);
    auto* buttons = about->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    buttons->button(QDialogButtonBox::Close)->click();
    EXPECT_FALSE(about->isVisible());
}

TEST(WindowFaults, AMissingFontIsSaidWhenTheDesignOpens) {
    QTemporaryDir dir;
    SealDocument doc;
    loadStartupDesign(doc);
    QTextCursor c(doc.TopLines.get());
    QTextCharFormat missing;
    // The family name is one no system will have, so the fallback is certain.
    missing.setFontFamilies({QStringLiteral("No Such Font Kelvane")});
    c.insertText(QStringLiteral("SEAL"), missing);
    const QString path = dir.filePath(QStringLiteral("missing-font.kvf"));
    // The design goes through capture and the file writer, the same path a saved design takes,
    // before a fresh window opens it.
    ASSERT_TRUE(writeDesignFile(path, captureDesign(doc)).ok());
    TForm1 w;
    w.setQuietDialogs(true);
    ASSERT_TRUE(w.openDesignFile(path));
    EXPECT_EQ(w.statusText(),
              QStringLiteral("Not installed, drawn in another font: No Such Font Kelvane"));
}

// The sheet in miniature stays paper-white when a design (a template) is opened whose
// panels carry the platform's system colours.
TEST(WindowFaults, TheSheetStaysWhiteWhenATemplateOpens) {
    QTemporaryDir dir;
    QFile templ(dir.filePath(QStringLiteral("template.kvf")));
    ASSERT_TRUE(templ.open(QIODevice::WriteOnly));
    // The template's bytes are written to a plain file so the window opens it as any other file,
    // untitled.
    templ.write(templateFileBytes(QStringLiteral("company-round")));
    templ.close();
    TForm1 w;
    w.setQuietDialogs(true);
    auto* sheet = w.findChild<ColourPanel*>(QStringLiteral("Panel7"));
    ASSERT_NE(sheet, nullptr);
    // The colour is read before opening, so the comparison shows what the opening changed.
    const QColor before = sheet->palette().color(QPalette::Window);
    ASSERT_TRUE(w.openAsUntitled(templ.fileName()));
    EXPECT_EQ(sheet->palette().color(QPalette::Window), before);
    // Pinning the starting colour to white keeps the test from passing when both readings are the
    // same system colour.
    EXPECT_EQ(before, QColor(Qt::white));
}

} // namespace
} // namespace kelvane
