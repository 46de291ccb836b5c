#pragma once
// The Russian interface installed for as long as the object lives: the program's own
// translation and Qt's, as the program installs them at start, removed again after.
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <gtest/gtest.h>

namespace kelvane::test {

class RussianTranslation {
public:
    RussianTranslation() {
        if (qt_.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt_);
        loaded_ = program_.load(QStringLiteral(":/i18n/kelvane_ru.qm"));
        EXPECT_TRUE(loaded_) << "the embedded Russian translation";
        QCoreApplication::installTranslator(&program_);
    }
    ~RussianTranslation() {
        QCoreApplication::removeTranslator(&program_);
        QCoreApplication::removeTranslator(&qt_);
    }
    RussianTranslation(const RussianTranslation&) = delete;
    RussianTranslation& operator=(const RussianTranslation&) = delete;

private:
    QTranslator qt_, program_;
    bool loaded_ = false;
};

} // namespace kelvane::test
