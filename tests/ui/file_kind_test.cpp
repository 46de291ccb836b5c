// The folder a file dialog remembers belongs to the kind of file, whatever language the
// filter's names are in.
#include "ui/choice_dialogs.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

TEST(FileKindOfFilter, IsTheSameInEveryLanguageAndDiffersBetweenFilters) {
    const QString english =
        QStringLiteral("Bitmaps not packed (*.bmp);;All pictures (*.bmp *.png *.jpg)");
    const QString russian =
        QStringLiteral("Рисунки BMP без сжатия (*.bmp);;Все рисунки (*.bmp *.png *.jpg)");
    EXPECT_EQ(fileKindOfFilter(english), fileKindOfFilter(russian));
    EXPECT_EQ(fileKindOfFilter(english), QStringLiteral("bmpbmppngjpg"));
    // The picture of the sub-picture lists all pictures first: a kind of its own.
    EXPECT_NE(fileKindOfFilter(QStringLiteral("All pictures (*.bmp *.png *.jpg);;Bitmaps not "
                                              "packed (*.bmp)")),
              fileKindOfFilter(english));
}

} // namespace
} // namespace kelvane
