#include "platform/errors.h"
#include "platform/picture_file.h"
#include "test_helpers.h"

#include <QFile>
#include <QTemporaryDir>

namespace kelvane {
namespace {

TEST(PictureFilter, BitmapsFirstThenEveryReadableFormat) {
    const QStringList filters = centrePictureFilter().split(QStringLiteral(";;"));
    ASSERT_EQ(filters.size(), 2);
    EXPECT_EQ(filters[0], QStringLiteral("Bitmaps not packed (*.bmp)"));
    for (const char* pattern : {"*.png", "*.jpg", "*.jpeg", "*.gif", "*.bmp"})
        EXPECT_TRUE(filters[1].contains(QLatin1String(pattern))) << pattern;
}

class PictureFiles : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir_.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir_;
};

TEST_F(PictureFiles, ReadsBitmapsAndOtherFormatsByContent) {
    QImage picture(12, 7, QImage::Format_RGB32);
    picture.fill(qRgb(10, 200, 30));
    for (const char* format : {"BMP", "PNG", "JPG"}) {
        // The name lies about the format on purpose: the content decides.
        const QString name = QStringLiteral("picture_%1.dat").arg(QLatin1String(format));
        ASSERT_TRUE(picture.save(path(name), format));
        const QImage read = readPictureFile(path(name));
        EXPECT_EQ(read.size(), picture.size()) << format;
        EXPECT_NEAR(qGreen(read.pixel(3, 3)), 200, 8) << format;
    }
}

TEST_F(PictureFiles, UnreadableFilesRaiseAClearError) {
    write(QStringLiteral("text.bmp"), "plain text, no picture");
    write(QStringLiteral("cut.bmp"), QByteArray("BM\x40\x00\x00\x00", 6));
    for (const QString& name :
         {QStringLiteral("text.bmp"), QStringLiteral("cut.bmp"), QStringLiteral("missing.png")}) {
        try {
            readPictureFile(path(name));
            ADD_FAILURE() << name.toStdString();
        } catch (const FileError& e) {
            EXPECT_TRUE(e.message().contains(name)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("cannot be read")));
            EXPECT_TRUE(e.message().endsWith(QLatin1Char('.')));
            EXPECT_FALSE(e.message().endsWith(QStringLiteral(".."))) << e.message().toStdString();
        }
    }
}

// A picture whose header declares more pixels than Qt's readers take says that it is
// too large, and how large, not only that its data cannot be read.
TEST(PictureFileRegressions, TooLargeForQtsReaderNamesItsSize) {
    const QString path = test::testDataDir() +
                         QStringLiteral("/data/fuzz/picture_file/png_declares_30000_x_30000.png");
    try {
        readPictureFile(path);
        ADD_FAILURE() << "read";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("too large"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("30000 x 30000")));
        EXPECT_FALSE(e.message().endsWith(QStringLiteral("..")));
    }
}

// A greyscale photograph is read through four bytes a pixel as a colour one is, and gets
// the same message when that is beyond the limit.
TEST(PictureFileRegressions, LargeGreyscaleJpegIsTooLargeLikeAColourOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grey.jpg"));
    {
        QImage grey(8000, 6000, QImage::Format_Grayscale8);
        grey.fill(128);
        ASSERT_TRUE(grey.save(path, "JPEG"));
    }
    try {
        readPictureFile(path);
        ADD_FAILURE() << "read";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("too large (8000 x 6000 pixels")))
            << e.message().toStdString();
    }
}

} // namespace
} // namespace kelvane
