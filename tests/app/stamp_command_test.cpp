// kelvane stamp: the traced seal by default, the raster on request, both at the place and
// at the design's true size on the page, the page's text untouched.
#include "app/design_drawing.h"
#include "cli/command_line.h"
#include "drawn_back.h"
#include "test_helpers.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace kelvane {
namespace {

constexpr int kDpi = 600;
constexpr double kPxPerMm = kDpi / 25.4;

// An A4 letter as a word processor writes it.
void writeLetter(const QString& path) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&writer);
    p.drawText(QPointF(500, 500), QStringLiteral("Dear colleague, the contract is attached."));
}

QByteArray pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    return p.readAllStandardOutput();
}

// pdftoppm's picture at 600 dpi of the page's neighbourhood of centreMm, reachMm each way.
QImage regionAt(const QString& pdf, QPointF centreMm, double reachMm) {
    QTemporaryDir dir;
    const QRect r(qRound((centreMm.x() - reachMm) * kPxPerMm),
                  qRound((centreMm.y() - reachMm) * kPxPerMm), qRound(2 * reachMm * kPxPerMm),
                  qRound(2 * reachMm * kPxPerMm));
    test::runReader(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-x"),
                     QString::number(r.x()), QStringLiteral("-y"), QString::number(r.y()),
                     QStringLiteral("-W"), QString::number(r.width()), QStringLiteral("-H"),
                     QString::number(r.height()), QStringLiteral("-png"),
                     QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
    return QImage(dir.filePath(QStringLiteral("page.png")));
}

TEST(StampCommand, TracedSealByDefaultRasterOnRequestBothAtThePlaceAtTrueSize) {
    QTemporaryDir dir;
    const QString letter = dir.filePath(QStringLiteral("letter.pdf"));
    writeLetter(letter);
    const int imagesBefore = test::pdfImageCount(letter);

    // Where the ink of the design lies in its square, in millimetres from its centre.
    SealDocument doc;
    loadDesignForDrawing(doc, QString());
    const double mmPerPx = doc.ShapeSize / double(kMaxDrawingSize);
    const QRect drawn = test::inkBox(drawDesign(doc, kMaxDrawingSize).image());
    const QRectF inkMm(QPointF(drawn.left() * mmPerPx, drawn.top() * mmPerPx) -
                           QPointF(doc.ShapeSize / 2.0, doc.ShapeSize / 2.0),
                       QSizeF((drawn.width()) * mmPerPx, (drawn.height()) * mmPerPx));

    const QPointF placeMm(80, 110);
    struct Case {
        const char* name;
        QStringList extra;
        int newImages; // the raster and its soft mask (the transparent paper)
    };
    for (const Case& c : {Case{"vector", {}, 0}, Case{"raster", {"--raster"}, 2}}) {
        SCOPED_TRACE(c.name);
        const QString out = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        ASSERT_EQ(runCommandLine(QStringList{"stamp", letter, "-o", out, "--at", "8,11"} + c.extra),
                  0);
        EXPECT_EQ(test::pdfImageCount(out) - imagesBefore, c.newImages);
        EXPECT_EQ(pdfText(out), pdfText(letter));

        const double reach = doc.ShapeSize;
        const QRect seen = test::inkBox(regionAt(out, placeMm, reach));
        ASSERT_FALSE(seen.isEmpty());
        const QPointF centre = QPointF(seen.left(), seen.top()) / kPxPerMm + placeMm -
                               QPointF(reach, reach) +
                               QPointF(seen.width(), seen.height()) / kPxPerMm / 2;
        EXPECT_NEAR_POINT(centre.x(), centre.y(), placeMm.x() + inkMm.center().x(),
                          placeMm.y() + inkMm.center().y(), 0.2);
        EXPECT_NEAR(seen.width() / kPxPerMm, inkMm.width(), 0.1);
        EXPECT_NEAR(seen.height() / kPxPerMm, inkMm.height(), 0.1);
    }
}

} // namespace
} // namespace kelvane
