// The Russian interface changes what is shown, never what is stored, and the Help menu's
// language choice and manual follow it.
#include "app/interface_language.h"
#include "app/ui/documentation.h"
#include "app/ui/main_window.h"
#include "russian_translation.h"
#include "test_helpers.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>

namespace kelvane {
namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each sample design, opened and saved again by a window built under each language.
TEST(RussianInterface, SavedDesignsAreTheBytesOfTheEnglishInterface) {
    const test::ScopedLocale locale{QLocale::c()};
    QTemporaryDir dir;
    auto english = std::make_unique<TForm1>();
    std::unique_ptr<TForm1> russian;
    {
        const test::RussianTranslation ru;
        russian = std::make_unique<TForm1>();
        // The window really is Russian: otherwise the comparison proves nothing.
        ASSERT_NE(russian->notebook()->tabText(0), english->notebook()->tabText(0));
    }
    for (TForm1* w : {english.get(), russian.get()})
        w->setQuietDialogs(true);
    const QStringList designs =
        QDir(test::testDataDir() + "/designs").entryList({"*.kvf"}, QDir::Files);
    ASSERT_FALSE(designs.isEmpty());
    // The start-up design first, then every sample.
    QStringList sources{QString()};
    for (const QString& d : designs)
        sources << test::testDataDir() + "/designs/" + d;
    int n = 0;
    for (const QString& source : sources) {
        const QString en = dir.filePath(QStringLiteral("en%1.kvf").arg(n));
        const QString ru = dir.filePath(QStringLiteral("ru%1.kvf").arg(n++));
        if (!source.isEmpty()) {
            ASSERT_TRUE(english->openDesignFile(source)) << source.toStdString();
            const test::RussianTranslation translated;
            ASSERT_TRUE(russian->openDesignFile(source)) << source.toStdString();
        }
        ASSERT_TRUE(english->saveDesignTo(en));
        {
            const test::RussianTranslation translated;
            ASSERT_TRUE(russian->saveDesignTo(ru));
        }
        EXPECT_EQ(fileBytes(en), fileBytes(ru))
            << (source.isEmpty() ? QStringLiteral("start-up") : source).toStdString();
    }
    // Every choice list at its last item: a list whose shown text went into the file
    // would write Russian here.
    auto lastItems = [](TForm1& w) {
        for (QComboBox* c : w.findChildren<QComboBox*>())
            if (!c->objectName().isEmpty() && c->count() > 1)
                c->setCurrentIndex(c->count() - 1);
    };
    lastItems(*english);
    {
        const test::RussianTranslation translated;
        lastItems(*russian);
    }
    ASSERT_TRUE(english->saveDesignTo(dir.filePath("en-lists.kvf")));
    {
        const test::RussianTranslation translated;
        ASSERT_TRUE(russian->saveDesignTo(dir.filePath("ru-lists.kvf")));
    }
    EXPECT_EQ(fileBytes(dir.filePath("en-lists.kvf")), fileBytes(dir.filePath("ru-lists.kvf")));
}

TEST(RussianInterface, ManualOfTheInterfaceLanguageFallingBackToEnglish) {
    QTemporaryDir both, englishOnly, russianOnly;
    auto put = [](const QTemporaryDir& d, const char* name) {
        QFile f(d.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    put(both, "documentation.htm");
    put(both, "documentation.ru.htm");
    put(englishOnly, "documentation.htm");
    put(russianOnly, "documentation.ru.htm");
    const QString none = QDir(both.path()).filePath("missing");
    struct Case {
        QStringList places;
        InterfaceLanguage language;
        QString expected;
    };
    const Case cases[] = {
        {{both.path()}, InterfaceLanguage::Russian, both.filePath("documentation.ru.htm")},
        {{both.path()}, InterfaceLanguage::English, both.filePath("documentation.htm")},
        // A Russian manual anywhere in the places wins over an English one found earlier.
        {{englishOnly.path(), both.path()},
         InterfaceLanguage::Russian,
         both.filePath("documentation.ru.htm")},
        {{none, englishOnly.path()},
         InterfaceLanguage::Russian,
         englishOnly.filePath("documentation.htm")},
        {{russianOnly.path()}, InterfaceLanguage::English, QString()},
        {{none}, InterfaceLanguage::Russian, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findDocumentation(c.places, c.language), c.expected)
            << c.places.join(", ").toStdString();
}

// The source tree's manuals: the Russian one is there beside the English one.
TEST(RussianInterface, BothManualsShipWithTheSources) {
    const QString manual = test::testDataDir() + "/../docs/manual";
    for (InterfaceLanguage l : {InterfaceLanguage::English, InterfaceLanguage::Russian})
        EXPECT_TRUE(QFile::exists(QDir(manual).filePath(documentationFileName(l))))
            << documentationFileName(l).toStdString();
}

TEST(RussianInterface, LanguageMenuSavesTheChoiceForTheNextStart) {
    TForm1 w;
    w.setQuietDialogs(true);
    auto* english = w.findChild<QAction*>("Language_en");
    auto* russian = w.findChild<QAction*>("Language_ru");
    ASSERT_TRUE(english && russian);
    EXPECT_EQ(russian->text(), QStringLiteral("Русский"));
    EXPECT_TRUE(english->isChecked()); // the tests run the English interface
    EXPECT_FALSE(russian->isChecked());

    russian->trigger();
    EXPECT_TRUE(russian->isChecked());
    EXPECT_FALSE(english->isChecked());
    EXPECT_EQ(currentLanguageSources().saved, QStringLiteral("ru"));
    EXPECT_EQ(w.shownMessages(),
              QStringList{"The interface language changes the next time Kelvane starts."});

    // Back to the language in use: saved, nothing to restart for.
    english->trigger();
    EXPECT_EQ(currentLanguageSources().saved, QStringLiteral("en"));
    EXPECT_EQ(w.shownMessages().size(), 1);
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Kelvane", "kelvane")
        .remove("interface/language");
}

} // namespace
} // namespace kelvane
