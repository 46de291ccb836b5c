/*
 * Exercises the main window's design files: writing them, reading them back into the document and
 * its controls, and refusing bad ones. parameters(path, false) writes the current design and
 * parameters(path, true) reads one. SpeedButton41Click resets to the start-up design between the
 * two, so a read is seen to restore values. The WindowFiles fixture gives each test the C locale,
 * a temporary folder and a window whose dialogs are quieted. The save and open commands take their
 * names from an injected chooser and ask through an injected overwrite question.
 */
#include "app/ui/main_window.h"
#include "platform/number_text.h"
#include "test_helpers.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextDocument>

namespace kelvane {
namespace {

// Only a lowercase ".kvf" is taken as the extension: "seal.KVF" still gets ".kvf" appended.
// ".json" is kept in either case, and "seal.kvf.bak" is left as it is.
TEST(SettingsFileName, KvfAppendedUnlessPresentCaseSensitive) {
    EXPECT_EQ(settingsFileName("seal"), QStringLiteral("seal.kvf"));
    EXPECT_EQ(settingsFileName("seal.kvf"), QStringLiteral("seal.kvf"));
    EXPECT_EQ(settingsFileName("seal.kvf.bak"), QStringLiteral("seal.kvf.bak"));
    EXPECT_EQ(settingsFileName("seal.KVF"), QStringLiteral("seal.KVF.kvf"));
    EXPECT_EQ(settingsFileName("seal.json"), QStringLiteral("seal.json"));
    EXPECT_EQ(settingsFileName("seal.JSON"), QStringLiteral("seal.JSON"));
}

class WindowFiles : public ::testing::Test {
protected:
    void SetUp() override { w.setQuietDialogs(true); }
    // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning
    // void.
    template <class W> W* get(const char* name) {
        W* c = w.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // A file that cannot be opened reads as an empty array.
    static QByteArray bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Declared before w, so the window is built under the C locale and destroyed before the locale
    // is restored, as members are destroyed in reverse order.
    test::ScopedLocale locale{QLocale::c()};
    QTemporaryDir dir;
    TForm1 w;
};

TEST_F(WindowFiles, StartupWritesTheNewSealFile) {
    // Building the window alone writes the file orlixnew into its temporary directory.
    EXPECT_TRUE(QFile::exists(w.TempDirectory + "orlixnew"));
}

TEST_F(WindowFiles, SavedDesignReadsBackIntoDocumentAndControls) {
    // Each value differs from the start-up one (radius 19, separator kind 1), so a read that
    // restores nothing would be seen.
    w.document().ContourRadius = 15.5;
    w.document().RingLines[3].SeparatorKind = 7;
    w.document().SheetPlaceX = 3.25;
    auto* edit1 = qobject_cast<QLineEdit*>(w.control("Edit1"));
    if (edit1)
        edit1->setText(floatToText(0.7));
    const QString path = dir.filePath("a.kvf");
    ASSERT_TRUE(w.parameters(path, false));

    // Resetting here is what lets the assertions after the read tell a restored value from one
    // simply left in place.
    w.SpeedButton41Click(); // back to the start-up design
    EXPECT_DOUBLE_EQ(w.document().ContourRadius, 19.0);
    EXPECT_EQ(w.document().RingLines[3].SeparatorKind, 1);

    ASSERT_TRUE(w.parameters(path, true));
    EXPECT_DOUBLE_EQ(w.document().ContourRadius, 15.5);
    EXPECT_EQ(w.document().RingLines[3].SeparatorKind, 7);
    EXPECT_DOUBLE_EQ(w.document().SheetPlaceX, 3.25);
    // The loading flag must be off again once the read has returned.
    EXPECT_FALSE(w.context().loadingParameters);
    if (edit1) {
        EXPECT_EQ(edit1->text(), floatToText(0.7));
        // The text restored in Edit1 and FrameLine1Thickness agree at 0.7, so the read sets the
        // control and the document together.
        EXPECT_DOUBLE_EQ(w.document().FrameLine1Thickness, 0.7);
    }
}

// What the user changes through the controls of several pages comes back exactly: the
// design written again after "Create new seal" and "Open settings" is the same file.
TEST_F(WindowFiles, DesignMadeInTheControlsComesBackByteForByte) {
    // Edit5 drives PictureFrame.Count: the start-up value 40 becomes 25 after the read.
    get<QLineEdit>("Edit5")->setText(QStringLiteral("25")); // typed over its up-down
    get<QLineEdit>("Edit1")->setText(QStringLiteral("0.7"));
    get<QCheckBox>("CheckBox1")->setChecked(true);
    get<QSpinBox>("SpinEdit1")->setValue(45);
    w.document().TopLines->setPlainText(QStringLiteral("KELVANE TEST SEAL"));
    w.document().CentreLines->setPlainText(QStringLiteral("CENTRE"));
    const QString first = dir.filePath("first.kvf"), second = dir.filePath("second.kvf");
    ASSERT_TRUE(w.saveDesignTo(first)); // saved: "Create new seal" asks nothing

    w.SpeedButton41Click();
    EXPECT_EQ(get<QLineEdit>("Edit5")->text(), QStringLiteral("40"));
    EXPECT_TRUE(w.document().TopLines->isEmpty()); // the start-up editors are empty
    EXPECT_TRUE(w.document().CentreLines->isEmpty());

    ASSERT_TRUE(w.parameters(first, true));
    EXPECT_EQ(get<QLineEdit>("Edit5")->text(), QStringLiteral("25"));
    EXPECT_EQ(w.document().PictureFrame.Count, 25);
    EXPECT_EQ(w.document().TopLines->toPlainText(), QStringLiteral("KELVANE TEST SEAL"));
    // Written again after the read, the file must equal the first byte for byte, so no value is
    // lost or rounded between the controls and the document.
    ASSERT_TRUE(w.parameters(second, false));
    EXPECT_EQ(bytes(second), bytes(first));
    EXPECT_TRUE(w.shownMessages().isEmpty()) << w.shownMessages().join('\n').toStdString();
}

// The readable form opens and saves in the window as the parameter file does.
TEST_F(WindowFiles, JsonDesignOpensAsTheSameDesign) {
    get<QLineEdit>("Edit1")->setText(QStringLiteral("0.7"));
    w.document().TopLines->setPlainText(QStringLiteral("READABLE"));
    const QString kvf = dir.filePath("a.kvf"), json = dir.filePath("a.json");
    ASSERT_TRUE(w.saveDesignTo(kvf)); // saved: "Create new seal" asks nothing
    // A ".json" path gives the readable form, whose first byte is "{".
    ASSERT_TRUE(w.parameters(json, false));
    EXPECT_TRUE(bytes(json).startsWith("{"));

    w.SpeedButton41Click();
    ASSERT_TRUE(w.parameters(json, true));
    EXPECT_EQ(w.document().TopLines->toPlainText(), QStringLiteral("READABLE"));
    const QString again = dir.filePath("again.kvf");
    ASSERT_TRUE(w.parameters(again, false));
    // A design read from JSON and written as kvf must match the kvf saved straight from the
    // controls.
    EXPECT_EQ(bytes(again), bytes(kvf));
    EXPECT_TRUE(w.shownMessages().isEmpty()) << w.shownMessages().join('\n').toStdString();
}

TEST_F(WindowFiles, SavingUnderAnAppendedNameAsksBeforeReplacingAFile) {
    // The chooser returns "seal.KVF". By the extension rule the file written is "seal.KVF.kvf",
    // which already exists.
    const QString chosen = dir.filePath("seal.KVF"), target = chosen + ".kvf";
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("keep me");
    old.close();
    w.setFileChooser([&](bool) { return chosen; });
    QStringList asked;
    bool answer = false;
    // The question hook records each prompt and replies with the current answer. The first reply
    // is no, so the old file must stay.
    w.setOverwriteQuestion([&](const QString& q) {
        asked << q;
        return answer;
    });
    w.N1Click();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().contains(target));
    EXPECT_EQ(bytes(target), QByteArray("keep me"));
    answer = true;
    w.N1Click();
    // Once the answer is yes, the full design replaces "keep me". Nothing is written under the
    // unextended chosen name.
    EXPECT_GT(bytes(target).size(), 1000);
    EXPECT_FALSE(QFile::exists(chosen));
}

TEST_F(WindowFiles, BadFileIsRefusedAndLeavesTheDesign) {
    const QString good = dir.filePath("good.kvf");
    ASSERT_TRUE(w.parameters(good, false));
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    const QString cut = dir.filePath("cut.kvf");
    QFile c(cut);
    ASSERT_TRUE(c.open(QIODevice::WriteOnly));
    // Half of a valid file makes a truncated design.
    c.write(bytes.left(bytes.size() / 2));
    c.close();

    // A radius of 12, unlike the file's 19, shows that the refused read left the document
    // untouched.
    w.document().ContourRadius = 12.0;
    EXPECT_FALSE(w.parameters(cut, true));
    EXPECT_DOUBLE_EQ(w.document().ContourRadius, 12.0);
    EXPECT_EQ(w.document().ShapeKind, kShapeCircle);
    EXPECT_FALSE(w.context().loadingParameters);
    // Exactly one message, naming the refused file.
    ASSERT_EQ(w.shownMessages().size(), 1);
    EXPECT_TRUE(w.shownMessages().first().contains("cut.kvf"));
}

// A temporary folder that cannot hold the private one: the window starts, but "Create
// new seal" says why it cannot work instead of using fixed names in a shared folder.
TEST(WindowWithoutTempFolder, RefusesCreateNewSealWithAMessage) {
    // A file where the temporary folder should be: no folder can be made inside it.
    QTemporaryFile notAFolder;
    ASSERT_TRUE(notAFolder.open());
    const QByteArray saved = qgetenv("TMPDIR");
    // Qt's temporary path follows TMPDIR on Unix, so pointing it at a file makes creating the
    // private folder fail.
    qputenv("TMPDIR", QFile::encodeName(notAFolder.fileName()));
    {
        TForm1 w;
        w.setQuietDialogs(true);
        // The window still starts, with an empty TempDirectory.
        EXPECT_TRUE(w.TempDirectory.isEmpty());
        w.document().ContourRadius = 12.0;
        w.SpeedButton41Click();
        // The refused "Create new seal" leaves the document as it was, radius 12.
        EXPECT_DOUBLE_EQ(w.document().ContourRadius, 12.0);
        ASSERT_EQ(w.shownMessages().size(), 1);
        EXPECT_TRUE(w.shownMessages().first().contains("private temporary folder"));
    }
    // TMPDIR is restored as found, or unset if it was absent, after the window's scope has closed.
    if (saved.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", saved);
}

TEST_F(WindowFiles, SaveAndOpenCommandsApplyTheExtensionRule) {
    const QString base = dir.filePath("named");
    w.setFileChooser([&](bool) { return base; });
    // N1Click saves under the chooser's name without an extension, so the file lands at
    // "named.kvf".
    w.N1Click();
    EXPECT_TRUE(QFile::exists(base + ".kvf"));
    w.document().ContourRadius = 11.0;
    // N3Click opens "named", which resolves to "named.kvf" and reads back its start-up radius of
    // 19.
    w.N3Click();
    EXPECT_DOUBLE_EQ(w.document().ContourRadius, 19.0);
}

} // namespace
} // namespace kelvane
