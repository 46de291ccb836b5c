#include "app/ui/main_window.h"
#include "platform/number_text.h"
#include "test_helpers.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

namespace kelvane {
namespace {

TEST(SettingsFileName, KvfAppendedUnlessPresentCaseSensitive) {
    EXPECT_EQ(settingsFileName("seal"), QStringLiteral("seal.kvf"));
    EXPECT_EQ(settingsFileName("seal.kvf"), QStringLiteral("seal.kvf"));
    EXPECT_EQ(settingsFileName("seal.kvf.bak"), QStringLiteral("seal.kvf.bak"));
    EXPECT_EQ(settingsFileName("seal.KVF"), QStringLiteral("seal.KVF.kvf"));
}

class WindowFiles : public ::testing::Test {
protected:
    void SetUp() override { w.setQuietDialogs(true); }
    QTemporaryDir dir;
    TForm1 w;
};

TEST_F(WindowFiles, StartupWritesTheNewSealFile) {
    EXPECT_TRUE(QFile::exists(w.TempDirectory + "orlixnew"));
}

TEST_F(WindowFiles, SavedDesignReadsBackIntoDocumentAndControls) {
    w.document().ContourRadius = 15.5;
    w.document().RingLines[3].SeparatorKind = 7;
    w.document().SheetPlaceX = 3.25;
    auto* edit1 = qobject_cast<QLineEdit*>(w.control("Edit1"));
    if (edit1)
        edit1->setText(floatToText(0.7));
    const QString path = dir.filePath("a.kvf");
    ASSERT_TRUE(w.parameters(path, false));

    w.SpeedButton41Click(); // back to the start-up design
    EXPECT_DOUBLE_EQ(w.document().ContourRadius, 19.0);
    EXPECT_EQ(w.document().RingLines[3].SeparatorKind, 1);

    ASSERT_TRUE(w.parameters(path, true));
    EXPECT_DOUBLE_EQ(w.document().ContourRadius, 15.5);
    EXPECT_EQ(w.document().RingLines[3].SeparatorKind, 7);
    EXPECT_DOUBLE_EQ(w.document().SheetPlaceX, 3.25);
    EXPECT_FALSE(w.context().loadingParameters);
    if (edit1) {
        EXPECT_EQ(edit1->text(), floatToText(0.7));
        EXPECT_DOUBLE_EQ(w.document().FrameLine1Thickness, 0.7);
    }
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
    c.write(bytes.left(bytes.size() / 2));
    c.close();

    w.document().ContourRadius = 12.0;
    EXPECT_FALSE(w.parameters(cut, true));
    EXPECT_DOUBLE_EQ(w.document().ContourRadius, 12.0);
    EXPECT_EQ(w.document().ShapeKind, kShapeCircle);
    EXPECT_FALSE(w.context().loadingParameters);
    ASSERT_EQ(w.shownMessages().size(), 1);
    EXPECT_TRUE(w.shownMessages().first().contains("cut.kvf"));
}

TEST_F(WindowFiles, SaveAndOpenCommandsApplyTheExtensionRule) {
    const QString base = dir.filePath("named");
    w.setFileChooser([&](bool) { return base; });
    w.N1Click();
    EXPECT_TRUE(QFile::exists(base + ".kvf"));
    w.document().ContourRadius = 11.0;
    w.N3Click();
    EXPECT_DOUBLE_EQ(w.document().ContourRadius, 19.0);
}

} // namespace
} // namespace kelvane
