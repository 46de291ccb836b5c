/*
 * Traces the shared test raster into vector art and checks each writer's file. SVG, PDF and EPS
 * files are drawn back by outside readers and compared with the raster at true size, and their
 * text is searched for the stated size and for curves rather than images. A DXF file is parsed by
 * hand into polylines and painted again. The format must follow the file's extension, and a failed
 * write must leave nothing behind.
 */
#include "art_fixture.h"
#include "drawn_back.h"
#include "export/ink_tracing.h"
#include "export/production_files.h"
#include "platform/errors.h"
#include "test_helpers.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace kelvane {
namespace {

using test::kArtSize;
using test::kArtSizeMm;

// A file that fails to open is recorded as a failure, yet the test goes on with empty text, so the
// later checks fail as well rather than crash.
QString fileText(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromLatin1(f.readAll());
}

class VectorExport : public ::testing::Test {
protected:
    // Traces the raster afresh on every call, at the seal's size in mm and with the chosen
    // colouring, and picks the writer from the name's extension, so the name given decides the
    // format.
    QString write(const char* name, InkColouring colouring = InkColouring::AsDesigned) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        const VectorArt art = traceSeal(raster.image(), TraceRequest{kArtSizeMm, colouring});
        saveVectorArt(art, artFormatOf(path), path);
        return path;
    }
    QTemporaryDir dir;
    Canvas raster = test::artFixture();
};

TEST_F(VectorExport, EachReaderDrawsTheFileBackAsTheRasterAtTrueSize) {
    const QRect rasterBox = test::inkBox(raster.image());
    const double pxPerMm = kArtSize / kArtSizeMm;
    for (const char* name : {"art.svg", "art.pdf", "art.eps"}) {
        SCOPED_TRACE(name);
        const QImage back = test::drawBack(write(name), kArtSizeMm, kArtSize);
        ASSERT_EQ(back.size(), QSize(kArtSize, kArtSize));
        EXPECT_GE(test::agreement(back, raster.image()), 0.99);
        const QRect box = test::inkBox(back);
        // These pin position and scale, which a 99 % overall agreement leaves loose: the width
        // catches a wrong scale, the left and bottom edges an offset or a misplaced y.
        EXPECT_NEAR(box.width() / pxPerMm, rasterBox.width() / pxPerMm, 0.05);
        EXPECT_NEAR(box.left() / pxPerMm, rasterBox.left() / pxPerMm, 0.05);
        EXPECT_NEAR(box.bottom() / pxPerMm, rasterBox.bottom() / pxPerMm, 0.05);
    }
}

TEST_F(VectorExport, FilesStateTheSealsSizeInTheirOwnUnits) {
    const QString svg = fileText(write("art.svg"));
    EXPECT_TRUE(
        svg.contains(QStringLiteral("width=\"20mm\" height=\"20mm\" viewBox=\"0 0 20 20\"")));
    // 72 points to the inch over 25.4 mm: a 20 mm seal, as the SVG line expects, is 56.69 pt; the
    // EPS box is checked on its width only, the PDF page on both sides.
    const double points = kArtSizeMm * 72 / 25.4;
    const QString eps = fileText(write("art.eps"));
    const auto hiRes =
        QRegularExpression(QStringLiteral("%%HiResBoundingBox: 0 0 ([0-9.]+) ([0-9.]+)"))
            .match(eps);
    ASSERT_TRUE(hiRes.hasMatch());
    EXPECT_NEAR(hiRes.captured(1).toDouble(), points, 0.01);
    const QString pdf = fileText(write("art.pdf"));
    const auto box =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")).match(pdf);
    ASSERT_TRUE(box.hasMatch());
    EXPECT_NEAR(box.captured(1).toDouble(), points, 0.01);
    EXPECT_NEAR(box.captured(2).toDouble(), points, 0.01);
}

TEST_F(VectorExport, SvgAndPdfHoldCurvesAndNoImage) {
    const QString svg = fileText(write("art.svg"));
    EXPECT_FALSE(svg.contains(QStringLiteral("<image")));
    EXPECT_TRUE(svg.contains(QStringLiteral(" d=\"M")));
    EXPECT_EQ(test::pdfImageCount(write("art.pdf")), 0);
}

TEST_F(VectorExport, HolesAreHolesNotWhiteFill) {
    // Drawn without a background: the ring's inside and the block's hole stay clear.
    const QString svg = write("art.svg");
    const QString png = dir.filePath(QStringLiteral("clear.png"));
    // Only a width is given and no background, so whatever the file leaves unpainted reads back
    // with alpha 0, and a white fill would show as opaque.
    test::runReader(
        QStringLiteral("rsvg-convert"),
        {QStringLiteral("-w"), QString::number(kArtSize), QStringLiteral("-o"), png, svg});
    const QImage back = QImage(png).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(back.pixel(250, 350)), 0); // the block's hole
    EXPECT_EQ(qAlpha(back.pixel(350, 600)), 0); // inside the ring
    EXPECT_EQ(qAlpha(back.pixel(250, 260)), 255);
    EXPECT_EQ(qAlpha(back.pixel(350, 40)), 255);
}

TEST_F(VectorExport, EachInkIsOnePathInItsColourOrAllBlack) {
    const QString asDesigned = fileText(write("art.svg"));
    // As designed, the fixture's two inks give one path each, black and red; all black merges them
    // into one path with no red left.
    EXPECT_EQ(asDesigned.count(QStringLiteral("<path")), 2);
    EXPECT_TRUE(asDesigned.contains(QStringLiteral("fill=\"#000000\"")));
    EXPECT_TRUE(asDesigned.contains(QStringLiteral("fill=\"#ff0000\"")));
    const QString black = fileText(write("black.svg", InkColouring::Black));
    EXPECT_EQ(black.count(QStringLiteral("<path")), 1);
    EXPECT_FALSE(black.contains(QStringLiteral("#ff0000")));
}

// The polylines of an R12 DXF file: each a list of (x, y) and its closed flag.
struct DxfPolyline {
    bool closed = false;
    QPolygonF points;
};
// Reads the file as alternating lines of group code and value. Code 0 POLYLINE opens a new
// polyline; code 70 sets its closed bit only before its first vertex, so the vertices' own 70
// flags do not overwrite it; code 10 holds an x until the next code 20 adds the point. Trimming
// drops any carriage return, and the loop stops before an unpaired last line.
std::vector<DxfPolyline> readDxfPolylines(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'));
    std::vector<DxfPolyline> out;
    QPointF vertex;
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        const int code = lines[i].trimmed().toInt();
        const QString value = lines[i + 1].trimmed();
        if (code == 0 && value == QLatin1String("POLYLINE"))
            out.emplace_back();
        else if (code == 70 && !out.empty() && out.back().points.isEmpty())
            out.back().closed = value.toInt() & 1;
        else if (code == 10 && !out.empty())
            vertex.setX(value.toDouble());
        else if (code == 20 && !out.empty())
            out.back().points << QPointF(vertex.x(), value.toDouble());
    }
    return out;
}

TEST_F(VectorExport, DxfHoldsClosedPolylinesInMillimetresWithYUp) {
    const QString path = write("art.dxf");
    // AC1009 is the version code an R12 file declares in its header.
    EXPECT_TRUE(fileText(path).contains(QStringLiteral("AC1009")));
    const std::vector<DxfPolyline> polylines = readDxfPolylines(path);
    ASSERT_FALSE(polylines.empty());
    // Drawn again with y turned back down, filled even-odd like the other formats.
    QImage back(kArtSize, kArtSize, QImage::Format_RGB32);
    back.fill(Qt::white);
    QPainterPath all;
    all.setFillRule(Qt::OddEvenFill);
    const double s = kArtSize / kArtSizeMm;
    // Each point goes from millimetres with y up to pixels with y down: with s pixels a mm, y
    // equal to kArtSizeMm lands on row 0 and y of 0 on the bottom edge; the bounds checks allow
    // 0.01 mm of rounding.
    for (const DxfPolyline& p : polylines) {
        EXPECT_TRUE(p.closed);
        QPolygonF px;
        for (const QPointF& q : p.points) {
            EXPECT_GE(q.x(), -0.01);
            EXPECT_LE(q.y(), kArtSizeMm + 0.01);
            px << QPointF(q.x() * s, (kArtSizeMm - q.y()) * s);
        }
        all.addPolygon(px);
        all.closeSubpath();
    }
    QPainter painter(&back);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(all, Qt::black);
    painter.end();
    EXPECT_GE(test::agreement(back, raster.image()), 0.99);
}

TEST(ProductionFiles, FormatFollowsTheExtensionAndUnknownOnesAreRefused) {
    // The extension is matched in any case and after any folder; .tif and .tiff both mean TIFF,
    // and an unknown or missing extension throws.
    EXPECT_EQ(artFormatOf(QStringLiteral("a/Seal.SVG")), ArtFormat::Svg);
    EXPECT_EQ(artFormatOf(QStringLiteral("seal.tiff")), ArtFormat::Tiff);
    EXPECT_EQ(artFormatOf(QStringLiteral("seal.tif")), ArtFormat::Tiff);
    EXPECT_THROW(artFormatOf(QStringLiteral("seal.ai")), KelvaneError);
    EXPECT_THROW(artFormatOf(QStringLiteral("seal")), KelvaneError);
}

TEST(ProductionFiles, AFolderThatCannotBeWrittenLeavesNoFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no/such/folder/seal.svg"));
    const VectorArt art = traceSeal(test::artFixture().image(), TraceRequest{kArtSizeMm});
    // The missing folders make the save throw FileError, and no file, partial or empty, may be
    // left at the path.
    EXPECT_THROW(saveVectorArt(art, ArtFormat::Svg, path), FileError);
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace kelvane
