/*
 * Tests of the main window TForm1 as its constructor builds it, with menu actions and tool buttons
 * found by object name. They cover the page titles, the fixed size, the redraw timers at start-up,
 * the private temporary folder removed with the window, the preview toggle and its full-screen
 * click, the effects of changing tabs, and the handler guard. With setQuietDialogs(true), messages
 * are collected rather than shown, and the tests read them back through shownMessages().
 */
#include "app/ui/main_window.h"
#include "app/ui/preview_window.h"
#include "platform/errors.h"
#include "test_helpers.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

namespace kelvane {
namespace {

TEST(MainWindow, StartsWithFivePagesMenusAndToolBar) {
    TForm1 w;
    w.setQuietDialogs(true);
    // "[*]" is Qt's placeholder for the unsaved-changes marker, which Qt hides while the window is
    // unmodified.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Untitled[*] - Kelvane 1.2"));
    const QStringList expected{"Lines", "Lines settings", "Center of the seal", "The shape",
                               "Edit and Create"};
    ASSERT_EQ(w.notebook()->count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w.notebook()->tabText(i), expected[i]);
    const std::pair<const char*, const char*> menus[] = {{"N5", "Create new seal"},
                                                         {"N1", "Save settings"},
                                                         {"N3", "Open settings"},
                                                         {"N2", "Save seal picture"},
                                                         {"N6", "Exit"},
                                                         {"N9", "Documentation"},
                                                         {"N10", "About"}};
    for (const auto& [name, text] : menus) {
        auto* a = w.findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->text(), QString::fromLatin1(text));
    }
    EXPECT_EQ(w.findChild<QToolButton*>("SpeedButton35")->toolTip(), QStringLiteral("Preview"));
    EXPECT_EQ(w.findChild<QToolButton*>("SpeedButton42")->text(), QStringLiteral("W"));
    EXPECT_EQ(w.width(), 504);
    // Equal minimum and maximum sizes pin the window at the 504-pixel width checked above.
    EXPECT_EQ(w.minimumSize(), w.maximumSize()); // not resizable
}

// Only timer1 runs after construction, so exactly one redraw is pending and the second timer has
// not been started.
TEST(MainWindow, StartupRequestsOneRedraw) {
    TForm1 w;
    EXPECT_TRUE(w.timer1().isActive());
    EXPECT_FALSE(w.timer2().isActive());
}

TEST(MainWindow, TemporaryFolderIsPrivateAndGoesAtClose) {
    QString folder;
    {
        TForm1 w;
        folder = w.TempDirectory;
        ASSERT_TRUE(QDir(folder).exists());
        EXPECT_TRUE(folder.startsWith(QDir::tempPath()));
        const QFileDevice::Permissions p = QFileInfo(folder).permissions();
        // Neither the group nor others may read it, and others may not write to it.
        EXPECT_FALSE(p &
                     (QFileDevice::ReadGroup | QFileDevice::WriteOther | QFileDevice::ReadOther));
    }
    // Destroying the window at the end of the block must delete the folder along with its
    // contents.
    EXPECT_FALSE(QDir(folder).exists());
}

TEST(MainWindow, PreviewToggleRefusesUndefinedShape) {
    TForm1 w;
    w.setQuietDialogs(true);
    // With no shape set, the preview toggle must show "Set the shape!" and leave both the flag and
    // the window off.
    w.document().ShapeSet = false;
    auto* button = w.findChild<QToolButton*>("SpeedButton35");
    button->click();
    EXPECT_EQ(w.shownMessages(), QStringList{"Set the shape!"});
    EXPECT_FALSE(w.PreviewWindowOn);
    EXPECT_FALSE(w.previewWindow()->isVisible());
}

TEST(MainWindow, PreviewToggleShowsAndDrawsAndClosingReleasesIt) {
    TForm1 w;
    w.setQuietDialogs(true);
    auto* button = w.findChild<QToolButton*>("SpeedButton35");
    button->click();
    EXPECT_TRUE(w.PreviewWindowOn);
    ASSERT_TRUE(w.previewWindow()->isVisible());
    // A white top-left pixel shows that the preview bitmap was drawn when the window opened.
    EXPECT_EQ(w.previewWindow()->bitmap().pixel(0, 0), kWhite);
    w.previewWindow()->close();
    // Closing the preview window by itself must also uncheck the toolbar toggle, so the two never
    // disagree.
    EXPECT_FALSE(button->isChecked());
}

TEST(MainWindow, PreviewClickTogglesFullScreenAndBack) {
    TForm1 w;
    w.setQuietDialogs(true);
    w.findChild<QToolButton*>("SpeedButton35")->click();
    TForm2* p = w.previewWindow();
    const QSize before = p->size();
    // The first click enlarges the preview and resizes its bitmap to the new width; the second
    // click restores the exact earlier size.
    p->paintbox1Click();
    EXPECT_TRUE(p->PreviewFullScreen);
    EXPECT_GT(p->width(), before.width());
    EXPECT_EQ(p->bitmap().width(), p->width());
    p->paintbox1Click();
    EXPECT_FALSE(p->PreviewFullScreen);
    EXPECT_EQ(p->size(), before);
}

TEST(MainWindow, TabChangeAimsPopupAtCentreEditorAndClearsStatus) {
    TForm1 w;
    w.context().setStatus(QStringLiteral("busy"));
    // Tab 2 is "Center of the seal": it aims the popup at the centre editor and clears any status
    // text, and returning to tab 0 turns the popup aim off.
    w.notebook()->setCurrentIndex(2);
    EXPECT_TRUE(w.context().popupOnCentreEditor);
    EXPECT_TRUE(w.statusText().isEmpty());
    w.notebook()->setCurrentIndex(0);
    EXPECT_FALSE(w.context().popupOnCentreEditor);
}

TEST(MainWindow, ErrorInHandlerShowsBoxAndGoesOn) {
    TForm1 w;
    w.setQuietDialogs(true);
    // guard catches the thrown ConversionError, shows its text as the only message and returns
    // normally instead of letting the exception escape.
    w.context().guard(
        [] { throw ConversionError(QStringLiteral("'abc' is not a valid floating point value")); });
    EXPECT_EQ(w.shownMessages(), QStringList{"'abc' is not a valid floating point value"});
}

} // namespace
} // namespace kelvane
