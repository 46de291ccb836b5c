// Text found through the text layer lands where a reader shows it: the box of the words
// against the words' ink in pdftoppm's picture, and a seal centred on that box, on an
// upright page, a page turned by /Rotate 90 and a cropped page.
#include "pdf_fixtures.h"
#include "pdfstamp/pdf_stamper.h"
#include "pdfstamp/text_search.h"
#include "test_helpers.h"

#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

namespace kelvane {
namespace {

using namespace test;

constexpr int kDpi = 200;
constexpr double kPxPerMm = kDpi / 25.4;
constexpr double kTolMm = 0.5;
constexpr double kSealMm = 20;
const QString kMark = QStringLiteral("М.П.");
const QString kDirector = QStringLiteral("Director:");

// A letter as a word processor writes it (QPdfWriter, an embedded font with its text
// layer): "Director:" near the top and the bottom, the mark "М.П." at markMm (from the
// page's top-left corner, on its baseline).
void writeLetter(const QString& path, QPointF markMm) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(254); // ten units to the millimetre
    QPainter p(&writer);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    p.drawText(QPointF(200, 400), kDirector + QStringLiteral(" J. Smith"));
    p.drawText(markMm * 10, kMark);
    p.drawText(QPointF(200, 2800), kDirector + QStringLiteral(" A. Jones"));
}

// The first page turned and cropped as given (qpdf), in place.
void reshapeFirstPage(const QString& path, int rotate, const std::optional<QRectF>& crop) {
    QPDF pdf;
    pdf.processFile(path.toLocal8Bit().constData());
    QPDFObjectHandle page = QPDFPageDocumentHelper(pdf).getAllPages().front().getObjectHandle();
    if (rotate)
        page.replaceKey("/Rotate", QPDFObjectHandle::newInteger(rotate));
    if (crop)
        page.replaceKey("/CropBox",
                        QPDFObjectHandle::newFromRectangle(
                            {crop->left(), crop->top(), crop->right(), crop->bottom()}));
    const QString out = path + QStringLiteral(".new");
    const QByteArray name = out.toLocal8Bit();
    QPDFWriter w(pdf, name.constData());
    w.write();
    QFile::remove(path);
    QFile::rename(out, path);
}

// The box of the black pixels of page within around (mm), in mm.
QRectF blackBoxMm(const QImage& page, const QRectF& aroundMm) {
    const QRect r =
        QRect(QPoint(qFloor(aroundMm.left() * kPxPerMm), qFloor(aroundMm.top() * kPxPerMm)),
              QPoint(qCeil(aroundMm.right() * kPxPerMm), qCeil(aroundMm.bottom() * kPxPerMm)))
            .intersected(page.rect());
    QRect ink;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = page.pixel(x, y);
            if (qRed(p) < 128 && qGreen(p) < 128 && qBlue(p) < 128)
                ink |= QRect(x, y, 1, 1);
        }
    return QRectF(ink.left() / kPxPerMm, ink.top() / kPxPerMm, ink.width() / kPxPerMm,
                  ink.height() / kPxPerMm);
}

struct PageCase {
    const char* name;
    int rotate;
    std::optional<QRectF> crop; // points, in user space
};

const PageCase kPages[] = {
    {"upright", 0, std::nullopt},
    {"Rotate 90", 90, std::nullopt},
    {"crop box", 0, QRectF(60, 90, 400, 500)},
    {"crop box and Rotate 270", 270, QRectF(60, 90, 400, 500)},
};

class TextSearchTest : public testing::Test {
protected:
    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir_;
};

TEST_F(TextSearchTest, WordsBoxLiesOnTheWordsInkAndTheSealOnItsCentre) {
    const QPointF markMm(50, 200);
    const QPointF offsetMm(3, -2);
    for (const PageCase& c : kPages) {
        SCOPED_TRACE(c.name);
        const QString letter = path("letter.pdf"), stamped = path("stamped.pdf");
        writeLetter(letter, markMm);
        reshapeFirstPage(letter, c.rotate, c.crop);

        const std::vector<TextHit> hits = findTextPlaces({letter, kMark, {}, TextOccurrence::All});
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0].page, 1);
        const QImage page = renderPage(letter, 1, kDpi);
        const QRectF ink = blackBoxMm(page, hits[0].boxMm.adjusted(-5, -5, 5, 5));
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_NEAR_POINT(ink.center().x(), ink.center().y(), hits[0].boxMm.center().x(),
                          hits[0].boxMm.center().y(), kTolMm);

        StampJob job;
        job.input = letter;
        job.output = stamped;
        const QPointF centreMm = hits[0].boxMm.center() + offsetMm;
        job.seals = {{1, {centreMm.x() / 10, centreMm.y() / 10, 0}, std::nullopt}};
        SealArtwork seal;
        seal.sideMm = kSealMm;
        // A plain blue square: its box is the seal's wherever the page's text lies.
        seal.content = "0 0 1 rg -10 -10 20 20 re f\n";
        stampPdf(job, seal);
        const SealSighting seen = findSeal(renderPage(stamped, 1, kDpi));
        const QPointF sealMm = seen.blue.center() / kPxPerMm;
        EXPECT_NEAR_POINT(sealMm.x(), sealMm.y(), centreMm.x(), centreMm.y(), kTolMm);
    }
}

TEST_F(TextSearchTest, OccurrencesInPageOrderAndANamedFileWhenNotFound) {
    const QString letter = path("two pages.pdf");
    {
        QPdfWriter writer(letter);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(254);
        QPainter p(&writer);
        p.drawText(QPointF(200, 400), kDirector);
        writer.newPage();
        p.drawText(QPointF(200, 300), kDirector);
        p.drawText(QPointF(200, 2000), kDirector);
    }
    const std::vector<TextHit> all = findTextPlaces({letter, kDirector, {}, TextOccurrence::All});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].page, 1);
    EXPECT_EQ(all[1].page, 2);
    EXPECT_LT(all[1].boxMm.top(), all[2].boxMm.top());
    const std::vector<TextHit> last = findTextPlaces({letter, kDirector, {}, TextOccurrence::Last});
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].boxMm, all[2].boxMm);
    EXPECT_EQ(findTextPlaces({letter, kDirector, {2}, TextOccurrence::First})[0].boxMm,
              all[1].boxMm);

    try {
        findTextPlaces({letter, QStringLiteral("Chairman"), {}, TextOccurrence::First});
        ADD_FAILURE() << "an absent text was found";
    } catch (const TextNotFoundError& e) {
        EXPECT_TRUE(e.message().contains(letter));
        EXPECT_TRUE(e.message().contains(QStringLiteral("Chairman")));
    }
    EXPECT_THROW(parseTextOccurrence(QStringLiteral("second")), KelvaneError);
}

} // namespace
} // namespace kelvane
