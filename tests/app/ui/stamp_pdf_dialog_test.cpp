// "Stamp a PDF...": the window's seal on the user's pages, dragged into place, stamped,
// and the place taken back into the design.
#include "app/ui/main_window.h"
#include "app/ui/stamp_page_view.h"
#include "app/ui/stamp_pdf_dialog.h"
#include "drawn_back.h"
#include "pdfstamp/text_search.h"
#include "test_helpers.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QRadioButton>
#include <QTemporaryDir>

namespace kelvane {
namespace {

// A mouse event sent straight to the widget, as the page tests do.
void mouse(QWidget* target, QEvent::Type type, QPoint at) {
    // Only press and release name a button. A move names none but, like the press, reports the
    // left button as held; the release reports none held. sendEvent delivers the event at once to
    // the widget, without the window system or focus.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

// There is one move from press to release, so the view gets the whole offset in a single step.
void drag(QWidget* target, QPoint from, QPoint to) {
    mouse(target, QEvent::MouseButtonPress, from);
    mouse(target, QEvent::MouseMove, to);
    mouse(target, QEvent::MouseButtonRelease, to);
}

class StampDialog : public testing::Test {
protected:
    // Each test starts from a two-page A4 letter.
    void SetUp() override {
        w.setQuietDialogs(true);
        pdf = dir.filePath(QStringLiteral("letter.pdf"));
        writeLetter(pdf, 2);
    }
    // An A4 letter of some pages, as a word processor would write it.
    static void writeLetter(const QString& path, int pages) {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&writer);
        for (int n = 1; n <= pages; ++n) {
            if (n > 1)
                writer.newPage();
            p.drawText(QPointF(500, 500), QStringLiteral("Dear colleague, page %1").arg(n));
        }
    }
    // Errors go into the list instead of a box. The fixed size gives the page view a known area
    // for the scale checked below.
    std::unique_ptr<StampPdfDialog> open() {
        auto d = makeStampPdfDialog(w, pdf);
        EXPECT_NE(d, nullptr);
        d->showError = [this](const QString& e) { errors << e; };
        d->resize(800, 900);
        d->show();
        return d;
    }
    // Declared before the window, so the window is built and torn down under the C locale.
    test::ScopedLocale locale{QLocale::c()};
    QTemporaryDir dir;
    QString pdf;
    QStringList errors;
    TForm1 w;
};

TEST_F(StampDialog, StartsAtTheSheetPlaceAndDragMovesTheSeal) {
    w.document().SheetPlaceX = 12.5;
    w.document().SheetPlaceY = 20;
    auto d = open();
    StampPageView* view = d->pageView();
    // The place is in centimetres: the design's sheet place is taken as it is, both by the dialog
    // and by its page view.
    EXPECT_EQ(d->place(), QPointF(12.5, 20));
    EXPECT_EQ(view->place(), QPointF(12.5, 20));
    // The page is shown whole, at the scale the seal is drawn at.
    const QSizeF a4(210, 297);
    // The scale is the smaller of the two axes' fits after 12 pixels are taken off each, so
    // whichever side is tighter decides; A4 is 210 by 297 mm.
    EXPECT_NEAR(view->pixelsPerMm(),
                std::min((view->width() - 12) / a4.width(), (view->height() - 12) / a4.height()),
                0.01);

    const QPoint from = view->pointOf(d->place()).toPoint();
    const QPoint by(40, -60);
    drag(view, from, from + by);
    // Pixels to centimetres: were pixelsPerMm 2, the 40-pixel drag would be 20 mm, moving x from
    // 12.5 to 14.5 cm, and the 60 pixels upward lower y.
    const double cmPerPx = 1 / view->pixelsPerMm() / 10;
    EXPECT_NEAR(d->place().x(), 12.5 + by.x() * cmPerPx, 0.01);
    EXPECT_NEAR(d->place().y(), 20 + by.y() * cmPerPx, 0.01);

    // Dragged off the page, it stops at the page's edge.
    drag(view, from + by, QPoint(view->width() + 50, -50));
    EXPECT_NEAR(d->place().x(), 21.0, 0.02); // A4 as whole points: 595 pt
    EXPECT_EQ(d->place().y(), 0);
}

TEST_F(StampDialog, PlaceGoesBackIntoTheDesignsSheetPlace) {
    auto d = open();
    d->findChild<QDoubleSpinBox*>(QStringLiteral("StampPlaceX"))->setValue(4.256);
    d->findChild<QDoubleSpinBox*>(QStringLiteral("StampPlaceY"))->setValue(25.5);
    // The spin box keeps two decimals, so 4.256 becomes 4.26, and the view follows it.
    EXPECT_EQ(d->pageView()->place(), QPointF(4.26, 25.5));
    // takeStampPlace writes the place into the design's sheet place and the letter's page size, in
    // centimetres, into its sheet size. The window's field then shows the new X.
    takeStampPlace(w, *d);
    EXPECT_DOUBLE_EQ(w.document().SheetPlaceX, 4.26);
    EXPECT_DOUBLE_EQ(w.document().SheetPlaceY, 25.5);
    EXPECT_EQ(qobject_cast<QLineEdit*>(w.control(QStringLiteral("LabeledEdit20")))->text(),
              QStringLiteral("4.26"));
    EXPECT_NEAR(w.document().SheetWidth, 21.0, 0.02);
    EXPECT_NEAR(w.document().SheetHeight, 29.7, 0.02);
}

TEST_F(StampDialog, StampsTheChosenPagesIntoTheChosenFile) {
    auto d = open();
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    // The suggested name is the input's name with -stamped added before the extension.
    d->chooseOutput = [&](const QString& suggested) {
        EXPECT_EQ(suggested, dir.filePath(QStringLiteral("letter-stamped.pdf")));
        return out;
    };
    d->findChild<QRadioButton*>(QStringLiteral("StampAllPages"))->setChecked(true);
    // The traced seal unless the raster is chosen: outlines only, no picture.
    ASSERT_TRUE(d->findChild<QRadioButton*>(QStringLiteral("StampVector"))->isChecked());
    ASSERT_TRUE(d->stamp()) << errors.join('\n').toStdString();
    EXPECT_TRUE(d->outcome().startsWith(QStringLiteral("Stamped 2 pages into out.pdf")));
    EXPECT_EQ(readPdfFacts(out).pages.size(), 2u);
    EXPECT_EQ(test::pdfImageCount(out), 0);
    d->findChild<QRadioButton*>(QStringLiteral("StampRaster"))->setChecked(true);
    ASSERT_TRUE(d->stamp()) << errors.join('\n').toStdString();
    // Raster stamping embeds images: two pages, each with its picture and its soft mask, make four
    // in the rewritten out.pdf.
    EXPECT_EQ(test::pdfImageCount(out), 4); // on each page the picture and its soft mask

    // A bad list is named, and nothing is written.
    QFile::remove(out);
    // The letter has two pages, so 7 in the list fails the stamp. errors holds only this one,
    // since both earlier stamps succeeded.
    d->findChild<QLineEdit*>(QStringLiteral("StampPageList"))->setText(QStringLiteral("1,7"));
    d->findChild<QRadioButton*>(QStringLiteral("StampListedPages"))->setChecked(true);
    EXPECT_FALSE(d->stamp());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("no page 7")));
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(StampDialog, ReplacingTheOriginalAsksFirst) {
    auto d = open();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray original = f.readAll();
    f.close();
    QStringList asked;
    // Choosing the input itself as the output makes stamp ask once; a no leaves the letter byte
    // for byte as it was.
    d->chooseOutput = [&](const QString&) { return pdf; };
    d->askYesNo = [&](const QString& q) {
        asked << q;
        return false;
    };
    EXPECT_FALSE(d->stamp());
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(QStringLiteral("replace the original")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), original);
    f.close();

    d->askYesNo = [](const QString&) { return true; };
    EXPECT_TRUE(d->stamp());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_NE(f.readAll(), original);
}

TEST_F(StampDialog, LeafingThroughASmallerPageKeepsThePlaceAndAMissedPageIsNamed) {
    {
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&writer);
        p.drawText(QPointF(500, 500), QStringLiteral("Portrait"));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.newPage();
        p.drawText(QPointF(500, 500), QStringLiteral("Landscape"));
    }
    w.document().SheetPlaceX = 15;
    w.document().SheetPlaceY = 26;
    auto d = open();
    // Showing the landscape page pulls y from 26 cm to that page's 21 cm height, while x at 15
    // already fits its 29.7 cm width.
    d->showPage(2);
    EXPECT_NEAR(d->place().y(), 21.0, 0.02); // pulled onto the landscape page
    EXPECT_EQ(d->pageView()->place(), d->place());
    d->showPage(1);
    // Back on the portrait page, the place is the one set before, not the pulled one.
    EXPECT_EQ(d->place(), QPointF(15, 26));

    // 26 cm down lies below the landscape page: stamping every page names it.
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    d->chooseOutput = [&](const QString&) { return out; };
    d->findChild<QRadioButton*>(QStringLiteral("StampAllPages"))->setChecked(true);
    // With all pages chosen, the 26 cm place lies below page 2, so stamping fails with one error
    // naming that page and writes nothing.
    EXPECT_FALSE(d->stamp());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("outside page 2"))) << errors[0].toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(StampDialog, DamagedPdfIsNamedAndNoDialogOpens) {
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A header and an unfinished catalog: the factory returns no dialog, and the window shows a
    // message calling the file damaged.
    f.write("%PDF-1.4\n1 0 obj << /Type /Catalog");
    f.close();
    EXPECT_EQ(makeStampPdfDialog(w, pdf), nullptr);
    ASSERT_FALSE(w.shownMessages().isEmpty());
    EXPECT_TRUE(w.shownMessages().last().contains(QStringLiteral("damaged")));
}

} // namespace
} // namespace kelvane

namespace kelvane {
namespace {

// The box of the pixels that differ between two pictures of a page: where the seal went.
QRect changedBox(const QString& before, const QString& after, int page) {
    // Renders the one page at 50 dpi to a single p.png in a temporary folder, which is removed
    // only after the image is loaded. RGB32 gives both pictures the same pixel format.
    auto picture = [page](const QString& pdf) {
        QTemporaryDir dir;
        test::runReader(QStringLiteral("pdftoppm"),
                        {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-f"),
                         QString::number(page), QStringLiteral("-l"), QString::number(page),
                         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                         dir.filePath(QStringLiteral("p"))});
        return QImage(dir.filePath(QStringLiteral("p.png"))).convertToFormat(QImage::Format_RGB32);
    };
    const QImage a = picture(before), b = picture(after);
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 40)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST_F(StampDialog, AcrossTheEdgePutsOneSliceOnEachPagesEdge) {
    auto d = open();
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    d->chooseOutput = [&](const QString&) { return out; };
    d->findChild<QRadioButton*>(QStringLiteral("StampAllPages"))->setChecked(true);
    // Checking the group stamps across the page edge, so each page gets a slice of the seal at its
    // right side.
    d->findChild<QGroupBox*>(QStringLiteral("StampAcross"))->setChecked(true);
    ASSERT_TRUE(d->stamp()) << errors.join('\n').toStdString();
    for (int page : {1, 2}) {
        const QRect changed = changedBox(pdf, out, page);
        ASSERT_FALSE(changed.isEmpty()) << page;
        // 50 dpi: A4 is 413 pixels wide; a slice is half a seal of some 40 mm.
        EXPECT_GE(changed.right(), 410) << page;
        EXPECT_LE(changed.width(), 25 / 25.4 * 50) << page;
    }
}

TEST_F(StampDialog, PlaceAtTextFindsTheWordsAndStampsOnEachPageAtThem) {
    auto d = open();
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    d->chooseOutput = [&](const QString&) { return out; };
    d->findChild<QLineEdit*>(QStringLiteral("StampAtText"))->setText(QStringLiteral("colleague"));
    ASSERT_TRUE(d->findText()) << errors.join('\n').toStdString();
    // The place is the centre of the words' box, to the fields' hundredth of a cm.
    const QRectF words =
        findTextPlaces({pdf, QStringLiteral("colleague"), {}, TextOccurrence::First})[0].boxMm;
    // The 0.006 tolerance allows for the place being rounded to hundredths of a centimetre, which
    // is at most 0.005 off.
    EXPECT_NEAR(d->place().x(), words.center().x() / 10, 0.006);
    EXPECT_NEAR(d->place().y(), words.center().y() / 10, 0.006);
    EXPECT_LT(words.top(), 30); // near the top of the first page
    EXPECT_EQ(d->pageView()->place(), d->place());
    d->findChild<QRadioButton*>(QStringLiteral("StampAllPages"))->setChecked(true);
    ASSERT_TRUE(d->stamp()) << errors.join('\n').toStdString();
    EXPECT_TRUE(d->outcome().startsWith(QStringLiteral("Stamped 2 pages")));

    QFile::remove(out);
    // Only the field changes, with no findText call: stamp searches the text itself, fails with
    // one error naming the PDF, and writes nothing.
    d->findChild<QLineEdit*>(QStringLiteral("StampAtText"))->setText(QStringLiteral("Director:"));
    EXPECT_FALSE(d->stamp());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(pdf));
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace
} // namespace kelvane
