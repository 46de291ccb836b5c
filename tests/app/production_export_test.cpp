#include "app/design_drawing.h"
#include "app/engraving_review.h"
#include "app/production_export.h"
#include "centre/centre_pictures.h"
#include "cli/command_line.h"
#include "document/design_capture.h"
#include "document/design_json.h"
#include "document/parameter_file.h"
#include "drawn_back.h"
#include "export/art_page.h"
#include "frame/uncolor.h"
#include "logo/picture_opening.h"
#include "platform/errors.h"
#include "test_helpers.h"

#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <tiffio.h>

namespace kelvane {
namespace {

QString designPath(const char* name) {
    return test::testDataDir() + QStringLiteral("/designs/") + QString::fromLatin1(name) +
           QStringLiteral(".kvf");
}

// A saved copy of the start-up design after change, for the commands to read.
template <typename Change> QString savedStartup(const QTemporaryDir& dir, Change change) {
    SealDocument doc;
    loadDesignForDrawing(doc, QString());
    change(doc);
    const QString path = dir.filePath(QStringLiteral("design.kvf"));
    EXPECT_TRUE(writeDesignFile(path, captureDesign(doc)).ok());
    return path;
}

// The start-up design with its two ring texts and centre lines, traced and drawn again by
// each format's standard reader at 2800 px, against the seal drawn at 2800 px.
TEST(ProductionExport, VectorFilesDrawBackAsThe2800PixelSeal) {
    constexpr int kStrayReachPx = 8; // 0.11 mm at 70 px per mm
    QTemporaryDir dir;
    SealDocument doc;
    loadDesignForDrawing(doc, designPath("startup_texts"));
    const Canvas raster = drawDesign(doc, kMaxDrawingSize);
    const QRect rasterBox = test::inkBox(raster.image());
    const double pxPerMm = kMaxDrawingSize / double(doc.ShapeSize);
    for (const char* name : {"seal.svg", "seal.pdf", "seal.eps"}) {
        SCOPED_TRACE(name);
        ProductionRequest r;
        r.output = dir.filePath(QString::fromLatin1(name));
        r.page = ArtPageChoice::Square;
        exportForProduction(doc, r);
        const QImage back = test::drawBack(r.output, doc.ShapeSize, kMaxDrawingSize);
        ASSERT_EQ(back.size(), raster.image().size());
        EXPECT_GE(test::agreement(back, raster.image()), 0.99);
        // The curves are traced from a coarser drawing: their edges keep to the finest one.
        EXPECT_GE(test::inkIoU(back, raster.image()), 0.96);
        EXPECT_LE(test::largestStray(back, raster.image(), kStrayReachPx) / pxPerMm, 0.07);
        const QRect box = test::inkBox(back);
        EXPECT_NEAR(box.width() / pxPerMm, rasterBox.width() / pxPerMm, 0.05);
        EXPECT_NEAR(box.height() / pxPerMm, rasterBox.height() / pxPerMm, 0.05);
    }
    EXPECT_EQ(test::pdfImageCount(dir.filePath(QStringLiteral("seal.pdf"))), 0);
}

TEST(ProductionExport, PdfOnASheetPutsTheSealAtTheSheetPlace) {
    QTemporaryDir dir;
    SealDocument doc;
    loadDesignForDrawing(doc, QString());
    ProductionRequest r;
    r.output = dir.filePath(QStringLiteral("sheet.pdf"));
    r.page = ArtPageChoice::A4;
    exportForProduction(doc, r);
    QFile f(r.output);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("/MediaBox [0 0 595.2756 841.8898]"));
    // Drawn at 20 px per mm: the seal's 40 mm centred 105 mm from the left, 100 mm down.
    const QImage page = test::drawBack(r.output, 210, 4200);
    const QRect box = test::inkBox(page);
    EXPECT_NEAR(box.center().x() / 20.0, 105, 0.1);
    EXPECT_NEAR(box.center().y() / 20.0, 100, 0.1);
}

// The start-up seal's outline is a 38 mm circle: with 2 mm margins a 42 mm page.
TEST(ProductionExport, A38MillimetreSealAt1200DpiIsA1984PixelGroup4Tiff) {
    QTemporaryDir dir;
    SealDocument doc;
    loadDesignForDrawing(doc, QString());
    ASSERT_EQ(doc.ShapeSize, 40);
    ProductionRequest r;
    r.output = dir.filePath(QStringLiteral("seal.tif"));
    r.dpi = 1200;
    exportForProduction(doc, r);
    TIFF* tif = TIFFOpen(r.output.toLocal8Bit().constData(), "r");
    ASSERT_NE(tif, nullptr);
    std::uint32_t width = 0, height = 0;
    std::uint16_t bits = 0, compression = 0, unit = 0;
    float xres = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetField(tif, TIFFTAG_COMPRESSION, &compression);
    TIFFGetField(tif, TIFFTAG_RESOLUTIONUNIT, &unit);
    TIFFGetField(tif, TIFFTAG_XRESOLUTION, &xres);
    TIFFClose(tif);
    EXPECT_EQ(width, 1984u);
    EXPECT_EQ(height, 1984u);
    EXPECT_EQ(bits, 1);
    EXPECT_EQ(compression, COMPRESSION_CCITTFAX4);
    EXPECT_EQ(unit, RESUNIT_INCH);
    EXPECT_FLOAT_EQ(xres, 1200);
}

TEST(ProductionExport, OneBitFilesAbove2800PixelsAreScaledFromTheLargestDrawing) {
    QTemporaryDir dir;
    SealDocument doc;
    loadDesignForDrawing(doc, QString());
    ProductionRequest r;
    r.output = dir.filePath(QStringLiteral("seal.png"));
    r.dpi = 2400;
    r.page = ArtPageChoice::Square;
    exportForProduction(doc, r);
    const QImage img(r.output);
    EXPECT_EQ(img.size(), QSize(3780, 3780));
    EXPECT_EQ(img.depth(), 1);
    EXPECT_NEAR(img.dotsPerMeterX() * 0.0254, 2400, 0.1);
    const QImage small = img.scaled(2800, 2800, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GE(test::agreement(small, drawDesign(doc, kMaxDrawingSize).image()), 0.98);
}

// The numbers of an SVG path's data: x and y alternate, whatever the commands.
std::vector<ArtPoint> pathPoints(const QString& d) {
    static const QRegularExpression number(QStringLiteral("-?[0-9]+(\\.[0-9]+)?"));
    std::vector<double> v;
    for (const QRegularExpressionMatch& m : number.globalMatch(d))
        v.push_back(m.captured().toDouble());
    std::vector<ArtPoint> points;
    for (std::size_t i = 0; i + 1 < v.size(); i += 2)
        points.push_back({v[i], v[i + 1]});
    return points;
}

// The d attribute of the paths in the layer (an SVG group) named label.
QStringList layerPaths(const QString& svg, const QString& label) {
    const int start = svg.indexOf(QStringLiteral("inkscape:label=\"%1\"").arg(label));
    const int end = svg.indexOf(QStringLiteral("</g>"), start);
    if (start < 0 || end < 0)
        return {};
    const QString group = svg.mid(start, end - start);
    QStringList d;
    static const QRegularExpression attr(QStringLiteral(" d=\"([^\"]*)\""));
    for (const QRegularExpressionMatch& m : attr.globalMatch(group))
        d << m.captured(1);
    return d;
}

QString textOf(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromLatin1(f.readAll());
}

// Ghostscript's box of what the file inks, in points: left, bottom, right, top.
QRectF inkBoxInPoints(const QString& path) {
    QProcess gs;
    gs.start(QStringLiteral("gs"),
             {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
              QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=bbox"), path});
    EXPECT_TRUE(gs.waitForFinished(60000));
    const QString out = QString::fromLatin1(gs.readAllStandardError());
    const auto m =
        QRegularExpression(
            QStringLiteral("%%HiResBoundingBox: ([0-9.]+) ([0-9.]+) ([0-9.]+) ([0-9.]+)"))
            .match(out);
    EXPECT_TRUE(m.hasMatch()) << out.toStdString();
    return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                  QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
}

class ReceivedStamp : public ::testing::Test {
protected:
    void SetUp() override {
        design = dir.filePath(QStringLiteral("r.kvf"));
        ASSERT_EQ(runCommandLine({"new", "received-stamp", design}), 0);
    }
    QString exported(const char* name, QStringList options = {}) {
        const QString out = dir.filePath(QString::fromLatin1(name));
        EXPECT_EQ(runCommandLine(QStringList{"export", design, "-o", out} + options), 0);
        return out;
    }
    QTemporaryDir dir;
    QString design;
};

constexpr double kPt = 72 / 25.4;

// 48 x 26 mm with 2 mm margins: a 52 x 30 mm page in every curve format, the ink in its
// middle, and the cut line 1 mm outside the outline when asked.
TEST_F(ReceivedStamp, PagesAreTheOutlinePlusMarginsWithTheCutLineOutside) {
    const QString svg = textOf(exported("r.svg", {"--cut-line", "1"}));
    EXPECT_TRUE(
        svg.contains(QStringLiteral("width=\"52mm\" height=\"30mm\" viewBox=\"0 0 52 30\"")));
    const QStringList cut = layerPaths(svg, QStringLiteral("CutContour"));
    ASSERT_EQ(cut.size(), 1);
    const ArtBox cutBox = boxOfPoints(pathPoints(cut[0]));
    EXPECT_NEAR(cutBox.left, 1, 0.001);
    EXPECT_NEAR(cutBox.top, 1, 0.001);
    EXPECT_NEAR(cutBox.right, 51, 0.001);
    EXPECT_NEAR(cutBox.bottom, 29, 0.001);

    const QString pdf = exported("r.pdf", {"--cut-line", "1"});
    EXPECT_TRUE(textOf(pdf).contains(QStringLiteral("/MediaBox [0 0 147.4016 85.0394]")));
    const QString eps = exported("r.eps");
    EXPECT_TRUE(textOf(eps).contains(QStringLiteral("%%HiResBoundingBox: 0 0 147.4016 85.0394")));
    // The ink fills the page but for the margins.
    const QRectF ink = inkBoxInPoints(eps);
    EXPECT_NEAR(ink.left(), 2 * kPt, 0.5);
    EXPECT_NEAR(ink.top(), 2 * kPt, 0.5); // y up: the bottom margin
    EXPECT_NEAR(ink.width(), 48 * kPt, 0.6);
    EXPECT_NEAR(ink.height(), 26 * kPt, 0.6);
    // The cut line is stroked as a hairline around the ink in the PDF too.
    const QRectF withCut = inkBoxInPoints(pdf);
    EXPECT_NEAR(withCut.left(), 1 * kPt, 0.3);
    EXPECT_NEAR(withCut.right(), 51 * kPt, 0.3);
}

TEST_F(ReceivedStamp, MirrorTurnsTheStampOverOnItsOwnPage) {
    const QImage plain = test::drawBack(exported("plain.svg"), 52, 1040);
    const QImage mirrored = test::drawBack(exported("mirror.svg", {"--mirror"}), 52, 1040);
    ASSERT_EQ(plain.size(), QSize(1040, 600));
    EXPECT_LT(test::agreement(plain, mirrored), 0.97); // the text reads the other way
    EXPECT_GE(test::agreement(plain.mirrored(true, false), mirrored), 0.99);
    // The one-bit canvas is the same page, mirrored as well.
    const QImage png(exported("mirror.png", {"--mirror", "--dpi", "600"}));
    EXPECT_EQ(png.size(), QSize(1228, 709));
    const QImage drawn = png.scaled(1040, 600, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GE(test::agreement(drawn, mirrored), 0.98);
}

TEST_F(ReceivedStamp, AnOutlineLargerThanTheShapeSizeIsDrawnWhole) {
    SealDocument doc;
    loadDesignForDrawing(doc, design);
    doc.ShapeSize = 40; // the 48 mm stamp reaches 4 mm past each side of its square
    ProductionRequest r;
    r.output = dir.filePath(QStringLiteral("whole.eps"));
    exportForProduction(doc, r);
    EXPECT_EQ(doc.ShapeSize, 40);
    EXPECT_TRUE(
        textOf(r.output).contains(QStringLiteral("%%HiResBoundingBox: 0 0 147.4016 85.0394")));
    EXPECT_NEAR(inkBoxInPoints(r.output).width(), 48 * kPt, 0.6);
    // A created seal was cut at its square: refused, and nothing is written.
    const Canvas created = drawDesign(doc, 1000);
    r.created = &created;
    r.output = dir.filePath(QStringLiteral("cut.svg"));
    EXPECT_THROW(exportForProduction(doc, r), KelvaneError);
    EXPECT_FALSE(QFile::exists(r.output));
}

TEST_F(ReceivedStamp, MarksSetTheTrimAndBleedBoxes) {
    const QString pdf = exported("marks.pdf", {"--marks", "--colour", "separations"});
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-box"), pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString boxes = QString::fromLatin1(info.readAllStandardOutput());
    // 10 mm of marks around the 52 x 30 mm trim box, 3 mm of bleed.
    EXPECT_TRUE(boxes.contains(QRegularExpression(
        QStringLiteral("MediaBox:\\s+0\\.00\\s+0\\.00\\s+204\\.09\\s+141\\.73"))))
        << boxes.toStdString();
    EXPECT_TRUE(boxes.contains(QRegularExpression(
        QStringLiteral("TrimBox:\\s+28\\.35\\s+28\\.35\\s+175\\.75\\s+113\\.39"))))
        << boxes.toStdString();
    EXPECT_TRUE(boxes.contains(QRegularExpression(
        QStringLiteral("BleedBox:\\s+19\\.84\\s+19\\.84\\s+184\\.25\\s+121\\.89"))))
        << boxes.toStdString();
    EXPECT_TRUE(textOf(pdf).contains(QStringLiteral("/Separation /INK_")));
}

TEST_F(ReceivedStamp, TheNegativeInksThePaperInsideTheOutline) {
    const QImage plain(exported("plain.png", {"--dpi", "300"}));
    const QImage negative(exported("negative.png", {"--dpi", "300", "--negative"}));
    ASSERT_EQ(plain.size(), negative.size());
    // Inside the outline every pixel changes; the margins stay paper.
    const QRect inside(40, 40, plain.width() - 80, plain.height() - 80);
    int changed = 0, total = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x, ++total)
            changed += test::isInk(plain.pixel(x, y)) != test::isInk(negative.pixel(x, y));
    EXPECT_GE(changed, total * 99 / 100);
    EXPECT_FALSE(test::isInk(negative.pixel(5, 5)));
}

// A logo opened from SVG or PDF comes out of export as its own curves, where its bitmap
// is drawn.
class VectorLogo : public ::testing::TestWithParam<const char*> {};

TEST_P(VectorLogo, IsWrittenAsItsOwnCurves) {
    QTemporaryDir dir;
    const QString svgLogo = dir.filePath(QStringLiteral("logo.svg"));
    {
        QFile f(svgLogo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">\n"
                "<rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"white\"/>\n"
                "<path d=\"M10 10 L90 10 L90 30 L10 30 Z\"/>\n"
                "<circle cx=\"50\" cy=\"65\" r=\"25\" fill=\"#000\"/>\n</svg>\n");
    }
    QString logo = svgLogo;
    if (QLatin1String(GetParam()) == QLatin1String("pdf")) {
        logo = dir.filePath(QStringLiteral("logo.pdf"));
        test::runReader(
            QStringLiteral("rsvg-convert"),
            {QStringLiteral("-f"), QStringLiteral("pdf"), QStringLiteral("-o"), logo, svgLogo});
    }
    SealDocument doc;
    loadDesignForDrawing(doc, QString());
    CentrePicture& pic = doc.CentrePictures[1];
    const OpenedPicture opened = openSealPicture(logo, vectorPictureSide(doc, 90));
    pic.Bitmap = uncolorMask(opened.image, 128);
    pic.Vector = opened.vector;
    ASSERT_FALSE(pic.Vector.isEmpty());

    // Where the drawing puts the picture; the page starts 1 mm left and above the square
    // (the 38 mm circle with 2 mm margins on a 40 mm square).
    RenderState state;
    state.PicturePlaces[1].placeOnly = true;
    drawDesign(doc, kMaxDrawingSize, state);
    const RenderState::PicturePlace& at = state.PicturePlaces[1];
    ASSERT_TRUE(at.placed);
    const double mmPerPx = doc.ShapeSize / double(kMaxDrawingSize);
    const double scale = at.width * mmPerPx / 100;
    auto placed = [&](double x, double y) {
        return ArtPoint{at.left * mmPerPx + x * scale + 1, at.top * mmPerPx + y * scale + 1};
    };

    ProductionRequest r;
    r.output = dir.filePath(QStringLiteral("seal.svg"));
    exportForProduction(doc, r);
    const QString svg = textOf(r.output);
    // The ink's layer holds the traced seal first, then the logo's own shapes.
    const QStringList paths = layerPaths(svg, QStringLiteral("INK_000000"));
    ASSERT_GE(paths.size(), 2);
    std::vector<ArtPoint> points;
    for (const QString& d : paths.mid(1))
        for (const ArtPoint& p : pathPoints(d))
            points.push_back(p);
    ASSERT_FALSE(points.empty());
    // The bar's corners are there, and every point of the circle lies on it or, for its
    // control points, on the circle's box.
    for (const auto& [x, y] : {std::pair{10.0, 10.0}, {90.0, 10.0}, {90.0, 30.0}, {10.0, 30.0}}) {
        const ArtPoint want = placed(x, y);
        EXPECT_TRUE(std::any_of(
            points.begin(), points.end(),
            [&](const ArtPoint& p) { return std::hypot(p.x - want.x, p.y - want.y) <= 0.02; }))
            << x << "," << y;
    }
    const ArtPoint centre = placed(50, 65);
    const double radius = 25 * scale;
    int onCircle = 0;
    for (const ArtPoint& p : points) {
        if (p.y < placed(0, 35).y)
            continue; // the bar
        const double d = std::hypot(p.x - centre.x, p.y - centre.y);
        const bool handle = std::abs(std::abs(p.x - centre.x) - radius) <= 0.02 ||
                            std::abs(std::abs(p.y - centre.y) - radius) <= 0.02;
        EXPECT_TRUE(std::abs(d - radius) <= 0.02 || handle) << p.x << "," << p.y;
        onCircle += std::abs(d - radius) <= 0.02;
    }
    EXPECT_GE(onCircle, 4);

    // The program reads the logo through its module and writes what the linked command
    // writes (a JSON design keeps the logo's own file).
    const QString design = dir.filePath(QStringLiteral("design.json"));
    ASSERT_TRUE(writeDesignAnyFormat(design, captureDesign(doc)).ok());
    const QString linked = dir.filePath(QStringLiteral("linked.svg"));
    const QString programmed = dir.filePath(QStringLiteral("program.svg"));
    ASSERT_EQ(runCommandLine({"export", design, "-o", linked}), 0);
    QProcess program;
    program.start(QCoreApplication::applicationDirPath() + "/../kelvane",
                  {"export", design, "-o", programmed});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_GE(layerPaths(textOf(programmed), QStringLiteral("INK_000000")).size(), 2);
    EXPECT_EQ(textOf(programmed), textOf(linked));

    // The curves stand where the bitmap stands: the file draws back as the design does
    // with the bitmap traced.
    pic.Vector.clear();
    ProductionRequest traced = r;
    traced.output = dir.filePath(QStringLiteral("traced.svg"));
    exportForProduction(doc, traced);
    EXPECT_EQ(layerPaths(textOf(traced.output), QStringLiteral("INK_000000")).size(), 1);
    EXPECT_GE(test::agreement(test::drawBack(r.output, 42, 1400),
                              test::drawBack(traced.output, 42, 1400)),
              0.995);
}

INSTANTIATE_TEST_SUITE_P(SvgAndPdf, VectorLogo, ::testing::Values("svg", "pdf"));

TEST(EngravingReview, NamesAThinFrameLineAndANarrowGap) {
    SealDocument doc;
    loadDesignForDrawing(doc, QString()); // frame line 2 is 0.2 mm
    const QStringList thin = reviewEngraving(doc, EngravingLimits{}).findings;
    EXPECT_TRUE(thin.contains(QStringLiteral("frame line 2: 0.2 mm, minimum 0.3 mm")))
        << thin.join('\n').toStdString();
    doc.FrameLine2Thickness = 0.4;
    doc.FrameLineSpacing = 0.15;
    const QStringList gap = reviewEngraving(doc, EngravingLimits{}).findings;
    EXPECT_EQ(gap.filter(QRegularExpression(QStringLiteral(
                             "^gap between the frame lines: 0.1[45] mm, minimum 0.3 mm$")))
                  .size(),
              1)
        << gap.join('\n').toStdString();
    EXPECT_TRUE(gap.filter(QRegularExpression(QStringLiteral("^frame line"))).isEmpty());
}

TEST(EngravingReview, CapitalsBelowTheMinimumAreNamedByRow) {
    SealDocument doc;
    loadDesignForDrawing(doc, designPath("startup_texts"));
    doc.FrameLine2Thickness = 0.3;
    // Arial capitals are about 0.62 of the cell: 3 mm ring cells give about 1.85 mm, the
    // 8 pt centre rows' 4 mm cells about 2.5 mm.
    const QStringList f = reviewEngraving(doc, EngravingLimits{0.1, 0.1, 2.0}).findings;
    EXPECT_EQ(f,
              QStringList({QStringLiteral("top line 1: capitals 1.85 mm high, minimum 2 mm"),
                           QStringLiteral("bottom line 1: capitals 1.85 mm high, minimum 2 mm")}));
}

TEST(CheckArtCommand, TheStartupDesignWithLinesAt03PassesAndExitsZero) {
    QTemporaryDir dir;
    // The built-in emblem's inner ring is 4 of its 480 pixels, about 0.26 mm on the
    // start-up seal: its own fault, shown below, so the emblem is hidden here.
    const QString clean = savedStartup(dir, [](SealDocument& d) {
        d.FrameLine2Thickness = 0.3;
        d.CentrePictures[1].Shown = false;
    });
    EXPECT_EQ(runCommandLine({"check-art", clean, "--min-line", "0.3"}), 0);
    const QString thin = savedStartup(dir, [](SealDocument&) {});
    EXPECT_EQ(runCommandLine({"check-art", thin}), 1);
    SealDocument doc;
    loadDesignForDrawing(doc, QString());
    doc.FrameLine2Thickness = 0.3;
    const QStringList emblem = reviewEngraving(doc, EngravingLimits{}).findings;
    EXPECT_FALSE(emblem.isEmpty());
    EXPECT_TRUE(reviewEngraving(doc, EngravingLimits{0.25, 0.3, 1.5}).findings.isEmpty());
}

TEST(RenderCommand, PicturesCarryTheSealsTrueSize) {
    QTemporaryDir dir;
    const QString design = savedStartup(dir, [](SealDocument& d) { d.ShapeSize = 42; });
    for (const char* name : {"seal.png", "seal.bmp", "seal.jpg"}) {
        SCOPED_TRACE(name);
        const QString out = dir.filePath(QString::fromLatin1(name));
        ASSERT_EQ(runCommandLine({"render", design, "-o", out, "--size", "1000"}), 0);
        const QImage img(out);
        EXPECT_EQ(img.size(), QSize(1000, 1000));
        EXPECT_EQ(qRound(img.dotsPerMeterX() * 0.0254), 605);
    }
    // A seal of two colours is a one-bit PNG; --transparent keeps the paper clear.
    const QString png = dir.filePath(QStringLiteral("clear.png"));
    ASSERT_EQ(runCommandLine({"render", design, "-o", png, "--transparent"}), 0);
    const QImage clear(png);
    EXPECT_LE(clear.depth(), 8);
    EXPECT_EQ(qAlpha(clear.pixel(2, 2)), 0);
}

TEST(ExportCommand, WritesTheAskedFormatAndRefusesBadRequestsWithoutAFile) {
    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("seal.svg"));
    EXPECT_EQ(runCommandLine({"export", "-o", svg, "--colour", "black"}), 0);
    EXPECT_TRUE(QFile::exists(svg));
    const QString tif = dir.filePath(QStringLiteral("seal.tif"));
    EXPECT_EQ(runCommandLine({"export", "-o", tif, "--dpi", "600"}), 0);
    TIFF* written = TIFFOpen(tif.toLocal8Bit().constData(), "r");
    ASSERT_NE(written, nullptr);
    std::uint32_t width = 0;
    TIFFGetField(written, TIFFTAG_IMAGEWIDTH, &width);
    TIFFClose(written);
    EXPECT_EQ(width, 992u); // 38 mm and two 2 mm margins at 600 dpi

    const QString bad = dir.filePath(QStringLiteral("seal.ai"));
    EXPECT_EQ(runCommandLine({"export", "-o", bad}), 2);
    EXPECT_EQ(runCommandLine({"export", "-o", tif, "--dpi", "10"}), 2);
    EXPECT_EQ(runCommandLine({"export", "-o", svg, "--colour", "pink"}), 2);
    EXPECT_EQ(runCommandLine({"export", dir.filePath(QStringLiteral("missing.kvf")), "-o", svg}),
              2);
    const QString unwritable = dir.filePath(QStringLiteral("no/such/folder/seal.pdf"));
    EXPECT_EQ(runCommandLine({"export", "-o", unwritable}), 2);
    EXPECT_FALSE(QFile::exists(bad));
    EXPECT_FALSE(QFile::exists(unwritable));
    EXPECT_EQ(QDir(dir.path())
                  .entryList({QStringLiteral("*.tmp"), QStringLiteral("*~")}, QDir::Files)
                  .size(),
              0);
}

} // namespace
} // namespace kelvane
