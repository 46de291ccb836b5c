// The templates shipped with the program: each one written out with "kelvane new" is the
// embedded design byte for byte, survives the readable form, and draws as its blessed
// image in tests/templates/ (scripts/update-templates makes them again).
#include "app/design_templates.h"
#include "app/template_pictures.h"
#include "cli/command_line.h"
#include "document/design_json.h"
#include "golden_image_compare.h"
#include "test_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <set>

namespace kelvane {
namespace {

constexpr int kGoldenSize = 600;
constexpr double kMaxDifferingShare = 0.005; // as for the sample designs

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Templates, AtLeastEightEachWithItsGoldenImage) {
    const std::vector<DesignTemplate> list = designTemplates();
    EXPECT_GE(list.size(), 8u);
    std::set<QString> names, images;
    for (const DesignTemplate& t : list) {
        EXPECT_FALSE(t.title.isEmpty()) << t.name.toStdString();
        names.insert(t.name);
    }
    const QDir golden(test::testDataDir() + QStringLiteral("/templates"));
    for (const QFileInfo& f : golden.entryInfoList({"*.png"}, QDir::Files))
        images.insert(f.completeBaseName());
    EXPECT_EQ(images, names);
}

TEST(Templates, NewWritesTheTemplateThatDrawsAsItsGoldenImage) {
    QTemporaryDir dir;
    const QDir golden(test::testDataDir() + QStringLiteral("/templates"));
    for (const DesignTemplate& t : designTemplates()) {
        SCOPED_TRACE(t.name.toStdString());
        const QString kvf = dir.filePath(t.name + ".kvf"), png = dir.filePath(t.name + ".png");
        ASSERT_EQ(runCommandLine({"new", t.name, kvf}), 0);
        EXPECT_EQ(fileBytes(kvf), templateFileBytes(t.name));

        // Through the readable form and back, byte for byte.
        const QString json = dir.filePath(t.name + ".json"),
                      back = dir.filePath(t.name + ".back.kvf");
        ASSERT_EQ(runCommandLine({"convert", kvf, json}), 0);
        ASSERT_EQ(runCommandLine({"convert", json, back}), 0);
        EXPECT_EQ(fileBytes(back), fileBytes(kvf));

        ASSERT_EQ(
            runCommandLine({"render", kvf, "-o", png, "--size", QString::number(kGoldenSize)}), 0);
        const QImage expected(golden.filePath(t.name + ".png"));
        ASSERT_FALSE(expected.isNull()) << "no golden image: run scripts/update-templates";
        const test::ImageDifference d = test::compareImages(QImage(png), expected);
        EXPECT_TRUE(d.sameSize && d.differingShare() <= kMaxDifferingShare)
            << d.describe().toStdString();
    }
}

TEST(Templates, UnknownTemplateIsRefused) {
    QTemporaryDir dir;
    EXPECT_EQ(runCommandLine({"new", "no-such-template", dir.filePath("x.kvf")}), 2);
    EXPECT_FALSE(QFile::exists(dir.filePath("x.kvf")));
    EXPECT_EQ(runCommandLine({"new", "oval"}), 2);
}

// The contact sheet is the gallery's pictures, four to a row in the gallery's order: each
// cell holds exactly the picture the gallery shows of its template.
TEST(Templates, TheContactSheetHoldsTheGalleryPicturesInOrder) {
    constexpr int kRaster = 250, kSide = 90;
    const QImage sheet = templateContactSheet(kRaster, kSide);
    const std::vector<DesignTemplate> list = designTemplates();
    const int count = int(list.size());
    const int rows = (count + kTemplateSheetColumns - 1) / kTemplateSheetColumns;
    const int cellWidth = sheet.width() / kTemplateSheetColumns, cellHeight = sheet.height() / rows;
    ASSERT_GT(cellHeight, kSide);
    for (int i = 0; i < count; ++i) {
        const QImage picture = templatePicture(list[std::size_t(i)].name, kRaster, kSide)
                                   .convertToFormat(sheet.format());
        const QPoint corner((i % kTemplateSheetColumns) * cellWidth,
                            (i / kTemplateSheetColumns) * cellHeight);
        const int left = corner.x() + (cellWidth - picture.width()) / 2;
        const int top = corner.y() + (cellWidth - kSide) / 2 + (kSide - picture.height()) / 2;
        EXPECT_EQ(sheet.copy(left, top, picture.width(), picture.height()), picture)
            << list[std::size_t(i)].name.toStdString();
    }
}

} // namespace
} // namespace kelvane
