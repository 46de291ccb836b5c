// A desktop program that never loses work: the question before a design with changes is
// replaced, the title, the recent designs, the recovery copy, the preview button in step
// with its window, the program's keys from any field, numbers half typed.
#include "app/design_templates.h"
#include "app/ui/main_window.h"
#include "app/ui/preview_window.h"
#include "platform/number_text.h"
#include "test_helpers.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

namespace kelvane {
namespace {

class UnsavedWork : public ::testing::Test {
protected:
    // The recovery folder lies in the test's temporary folder. The save-changes question is
    // answered with answer, which is Cancel until a test changes it, and every question is
    // recorded.
    void SetUp() override {
        w.setQuietDialogs(true);
        w.setRecoveryFolder(dir.filePath(QStringLiteral("recovery")));
        w.setUnsavedQuestion([this](const QString& q) {
            questions << q;
            return answer;
        });
    }
    // Finds a field by its object name and flags a missing one by that name.
    QLineEdit* edit(const char* name) {
        auto* e = w.findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_NE(e, nullptr) << name;
        return e;
    }
    // The user types text into a frame line thickness field.
    void changeDesign(const QString& thickness = QStringLiteral("0.7")) {
        // Edit1 feeds FrameLine1Thickness, which the tests read back. The default 0.7 differs from
        // a new seal's 0.4.
        edit("Edit1")->setText(thickness);
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // Declared before the window, so it holds for the window's whole life.
    test::ScopedLocale locale{QLocale::c()};
    QTemporaryDir dir;
    TForm1 w;
    QStringList questions;
    UnsavedChoice answer = UnsavedChoice::Cancel;
};

TEST_F(UnsavedWork, AnEditMarksTheDesignChangedAndTheTitleShowsIt) {
    EXPECT_FALSE(w.designState().isModified());
    EXPECT_FALSE(w.isWindowModified());
    changeDesign();
    EXPECT_TRUE(w.designState().isModified());
    EXPECT_TRUE(w.isWindowModified());
    // [*] is the Qt title placeholder where the modified mark appears; an unsaved design is named
    // Untitled.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Untitled[*] - Kelvane 1.2"));
    w.document().TopLines->setPlainText(QStringLiteral("TEXT"));
    ASSERT_TRUE(w.saveDesignTo(path("round.kvf")));
    EXPECT_FALSE(w.designState().isModified());
    // A save clears the mark and puts the file name, not its path, in the title, while the status
    // line shows the full path.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("round.kvf[*] - Kelvane 1.2"));
    EXPECT_TRUE(w.statusText().contains(path("round.kvf")));
    // A typed ring text is a change too.
    w.document().TopLines->setPlainText(QStringLiteral("OTHER TEXT"));
    EXPECT_TRUE(w.designState().isModified());
}

TEST_F(UnsavedWork, NewSealAsksAndCancelKeepsTheDesign) {
    changeDesign();
    // The new-seal button asks once; Cancel keeps the typed 0.7 and the changed state.
    w.SpeedButton41Click();
    EXPECT_EQ(questions, QStringList{"Save changes to Untitled?"});
    EXPECT_DOUBLE_EQ(w.document().FrameLine1Thickness, 0.7);
    EXPECT_TRUE(w.designState().isModified());

    answer = UnsavedChoice::Discard;
    w.SpeedButton41Click();
    // Discard resets the field to the new design's 0.4 and leaves the design unchanged.
    EXPECT_EQ(edit("Edit1")->text(), QStringLiteral("0.4"));
    EXPECT_FALSE(w.designState().isModified());
    // Nothing changed since: no question.
    w.SpeedButton41Click();
    // The third click finds nothing changed, so the count stays at 2.
    EXPECT_EQ(questions.size(), 2);
}

TEST_F(UnsavedWork, SaveAnswerWritesTheDesignsOwnFileFirst) {
    changeDesign(QStringLiteral("0.9"));
    ASSERT_TRUE(w.saveDesignTo(path("mine.kvf")));
    changeDesign(QStringLiteral("1.1"));
    answer = UnsavedChoice::Save;
    // The design already has a file, so Save writes mine.kvf without asking where, and the
    // question names that file.
    w.SpeedButton41Click();
    EXPECT_EQ(questions, QStringList{"Save changes to mine.kvf?"});
    EXPECT_FALSE(w.designState().isModified());
    ASSERT_TRUE(w.openDesignFile(path("mine.kvf")));
    EXPECT_DOUBLE_EQ(w.document().FrameLine1Thickness, 1.1);
}

TEST_F(UnsavedWork, OpeningAndRecentFilesAskFirstAndAFailedReadChangesNothing) {
    changeDesign(QStringLiteral("0.9"));
    ASSERT_TRUE(w.saveDesignTo(path("a.kvf")));
    changeDesign(QStringLiteral("1.3"));
    // With the Cancel answer, the recent file is not opened.
    w.openRecentFile(path("a.kvf")); // Cancel
    EXPECT_DOUBLE_EQ(w.document().FrameLine1Thickness, 1.3);

    answer = UnsavedChoice::Discard;
    QFile bad(path("bad.kvf"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a design");
    bad.close();
    // A file that does not read as a design leaves the current one in place, still changed, and
    // shows a message naming the file.
    w.openRecentFile(path("bad.kvf"));
    EXPECT_DOUBLE_EQ(w.document().FrameLine1Thickness, 1.3);
    EXPECT_TRUE(w.designState().isModified());
    EXPECT_TRUE(w.shownMessages().last().startsWith(
        QStringLiteral("bad.kvf is not a Kelvane design, or it is damaged (")));

    w.openRecentFile(path("a.kvf"));
    EXPECT_DOUBLE_EQ(w.document().FrameLine1Thickness, 0.9);
    EXPECT_FALSE(w.designState().isModified());
    // The recent list starts with the opened file, in QDir::cleanPath form.
    EXPECT_EQ(w.recentFiles().value(0), QDir::cleanPath(path("a.kvf")));
}

TEST_F(UnsavedWork, ClosingWithChangesCanBeCancelled) {
    changeDesign();
    QCloseEvent close;
    // Sent straight to the window: with Cancel the close event is ignored after one question, so
    // the window stays open.
    QApplication::sendEvent(&w, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_EQ(questions.size(), 1);
}

// Only .kvf files directly in the folder count as recovery copies.
QStringList recoveryCopies(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.kvf")}, QDir::Files);
}

TEST_F(UnsavedWork, RecoveryCopyComesBackInTheNextWindow) {
    changeDesign(QStringLiteral("1.7"));
    w.document().TopLines->setPlainText(QStringLiteral("RECOVERED TEXT"));
    // Changes alone write no copy; writeRecoveryCopy makes exactly one.
    EXPECT_TRUE(recoveryCopies(path("recovery")).isEmpty());
    ASSERT_TRUE(w.writeRecoveryCopy());
    ASSERT_EQ(recoveryCopies(path("recovery")).size(), 1);

    TForm1 next;
    next.setQuietDialogs(true);
    next.setRecoveryFolder(path("recovery"));
    QString asked;
    next.setRestoreQuestion([&](const QString& q) {
        asked = q;
        return true;
    });
    // While the first window still uses the folder, its copy is not offered, and the question is
    // never asked.
    EXPECT_FALSE(next.offerRecovery()) << "the first window still runs";
    EXPECT_TRUE(asked.isEmpty());
    // Once the first window uses another folder, its copy in recovery is left for the next window
    // to offer.
    w.setRecoveryFolder(path("elsewhere")); // the first window is gone, its copy stays
    ASSERT_TRUE(next.offerRecovery());
    EXPECT_EQ(asked, QStringLiteral("Kelvane closed without saving Untitled. Restore it?"));
    EXPECT_DOUBLE_EQ(next.document().FrameLine1Thickness, 1.7);
    EXPECT_EQ(next.document().TopLines->toPlainText(), QStringLiteral("RECOVERED TEXT"));
    // The restored design counts as changed, and its copy now belongs to the second window.
    EXPECT_TRUE(next.designState().isModified());
    EXPECT_EQ(recoveryCopies(path("recovery")).size(), 1) << "now the second window's own";

    // A save removes the copy; a clean design writes none.
    ASSERT_TRUE(next.saveDesignTo(path("saved.kvf")));
    EXPECT_TRUE(recoveryCopies(path("recovery")).isEmpty());
    // After the save the design is unchanged, so writing a copy returns false and writes nothing.
    EXPECT_FALSE(next.writeRecoveryCopy());
}

TEST_F(UnsavedWork, DeclinedRecoveryIsRemoved) {
    changeDesign();
    ASSERT_TRUE(w.writeRecoveryCopy());
    w.setRecoveryFolder(path("elsewhere"));
    TForm1 next;
    next.setQuietDialogs(true); // answers no
    next.setRecoveryFolder(path("recovery"));
    // Declining removes the copy from the folder.
    EXPECT_FALSE(next.offerRecovery());
    EXPECT_TRUE(recoveryCopies(path("recovery")).isEmpty());
}

// Returns the file's bytes, or an empty array when it cannot be opened.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// "New from template...": the template is a new design without a name, so that saving it
// asks where instead of replacing the file that was open before.
TEST_F(UnsavedWork, ATemplateOpensAsANewUntitledDesign) {
    ASSERT_TRUE(w.saveDesignTo(path("mine.kvf")));
    const QByteArray mine = fileBytes(path("mine.kvf"));
    QFile templ(path("template.kvf"));
    ASSERT_TRUE(templ.open(QIODevice::WriteOnly));
    templ.write(templateFileBytes(QStringLiteral("company-round")));
    templ.close();
    // Opening as untitled drops the file name, so a later Save needs a chooser.
    ASSERT_TRUE(w.openAsUntitled(path("template.kvf")));
    EXPECT_EQ(w.designState().displayName(), QStringLiteral("Untitled"));
    changeDesign();
    int asked = 0;
    // The chooser returns an empty path, which counts as cancelled.
    w.setFileChooser([&](bool) {
        ++asked;
        return QString(); // the user cancels the dialog
    });
    answer = UnsavedChoice::Save;
    // Save with a cancelled chooser refuses to set the design aside. It asks where just once and
    // leaves mine.kvf byte for byte as saved.
    EXPECT_FALSE(w.maySetDesignAside());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(fileBytes(path("mine.kvf")), mine);
}

TEST_F(UnsavedWork, PreviewWindowShowsExactlyWhileItsButtonIsDown) {
    auto* button = w.findChild<QToolButton*>(QStringLiteral("SpeedButton35"));
    button->click();
    ASSERT_TRUE(w.previewWindow()->isVisible());
    ASSERT_TRUE(w.saveDesignTo(path("preview.kvf")));
    answer = UnsavedChoice::Discard;
    w.SpeedButton41Click();
    // A new seal lowers the button and hides the preview. Opening the file, saved with the preview
    // up, raises both again.
    EXPECT_FALSE(button->isChecked());
    EXPECT_FALSE(w.previewWindow()->isVisible());
    ASSERT_TRUE(w.openDesignFile(path("preview.kvf")));
    EXPECT_TRUE(button->isChecked());
    EXPECT_TRUE(w.previewWindow()->isVisible());
    w.previewWindow()->hide();
}

// Keys typed as a user types them, into the field that has the keyboard.
class Typing : public UnsavedWork {
protected:
    // Real key events need the window active and the field focused. Page 3 holds the frame fields,
    // and selecting all lets typed text replace the old value.
    void SetUp() override {
        UnsavedWork::SetUp();
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.notebook()->setCurrentIndex(3); // "The shape": the frame settings
        field = edit("Edit1");
        field->setFocus();
        field->selectAll();
    }
    QLineEdit* field = nullptr;
};

TEST_F(Typing, HalfTypedNumbersWaitWithoutABox) {
    // Either decimal separator is read in both the C and the Russian locale.
    for (const QLocale& l : {QLocale::c(), QLocale(QLocale::Russian, QLocale::Russia)}) {
        test::ScopedLocale scoped(l);
        for (const char* typed : {"0.5", "0,5"}) {
            field->selectAll();
            QTest::keyClicks(field, QString::fromLatin1(typed));
            EXPECT_DOUBLE_EQ(w.document().FrameLine1Thickness, 0.5) << typed;
        }
        field->selectAll();
        // A lone minus is not yet a number: the field gets a style-sheet frame, the status line
        // gets a message, and the thickness keeps 0.5.
        QTest::keyClick(field, Qt::Key_Minus);
        EXPECT_NE(field->styleSheet(), QString()) << "the unfinished text shows a red frame";
        EXPECT_EQ(w.statusText(), QStringLiteral("'-' is not a valid floating point value"));
        EXPECT_DOUBLE_EQ(w.document().FrameLine1Thickness, 0.5) << "the value in force stays";
        // Completing -8 clears the frame and the message, and the value applied is 0, not -8.
        QTest::keyClick(field, Qt::Key_8);
        EXPECT_EQ(field->text(), QStringLiteral("-8"));
        EXPECT_EQ(field->styleSheet(), QString());
        EXPECT_FALSE(w.statusText().contains(QStringLiteral("'-'"))) << "its message goes too";
        EXPECT_DOUBLE_EQ(w.document().FrameLine1Thickness, 0.0); // a thickness is never below 0
    }
    // None of this typing opened a message box.
    EXPECT_TRUE(w.shownMessages().isEmpty()) << w.shownMessages().join('|').toStdString();
}

TEST_F(Typing, ATextThatIsNoNumberGetsItsMessageOnceOnEnter) {
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("abc"));
    EXPECT_TRUE(w.shownMessages().isEmpty());
    // The first Return shows the message for abc, and the second does not repeat it.
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(w.shownMessages(), QStringList{"'abc' is not a valid floating point value"});
}

TEST_F(Typing, ProgramKeysWinOverTheFieldsOwnKeys) {
    auto* savePicture = w.findChild<QAction*>(QStringLiteral("N2"));
    // All its slots are disconnected, so Ctrl+E is only counted instead of saving a picture.
    QObject::disconnect(savePicture, &QAction::triggered, nullptr, nullptr);
    QSignalSpy triggered(savePicture, &QAction::triggered);
    QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(triggered.count(), 1);

    // From the preview window too.
    w.findChild<QToolButton*>(QStringLiteral("SpeedButton35"))->click();
    // The preview window must be active too, since the key is sent to it.
    w.previewWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.previewWindow()));
    QTest::keyClick(w.previewWindow(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(triggered.count(), 2);
    w.previewWindow()->hide();
}

} // namespace
} // namespace kelvane
