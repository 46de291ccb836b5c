// The findings line under the pages: live count, red outlines in the preview only, Fit and
// Ctrl+Z; and the template gallery of the very first start.
#include "app/design_templates.h"
#include "app/ui/findings_bar.h"
#include "app/ui/main_window.h"
#include "app/ui/preview_window.h"
#include "app/ui/template_gallery.h"
#include "long_company_name.h"
#include "test_helpers.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

namespace kelvane {
namespace {

using test::retypeFirstLine;

TEST(FindingsBar, TheLongNameIsFoundLiveOutlinedAndFitIsTakenBackByCtrlZ) {
    TForm1 w;
    w.setQuietDialogs(true);
    ASSERT_TRUE(openTemplateInWindow(w, QStringLiteral("personal-small")));
    w.refreshFindings();
    FindingsBar* bar = w.findingsBar();
    EXPECT_TRUE(bar->findings().empty());
    EXPECT_EQ(bar->toggle()->text(), QStringLiteral("Layout: no findings"));

    retypeFirstLine(*w.document().TopLines, QString::fromUtf8(test::kLongCompanyName));
    w.context().showr(); // as typing does: the findings follow a moment later
    // The 400 ms wait lets the delayed refresh run; reading the findings sooner would still see
    // the empty list.
    QTest::qWait(400);
    ASSERT_FALSE(bar->findings().empty());
    EXPECT_EQ(bar->findings().front().partName, QStringLiteral("Top line 1"));
    EXPECT_TRUE(bar->toggle()->text().startsWith(QStringLiteral("Layout: ")));
    EXPECT_TRUE(bar->fitButton()->isVisibleTo(&w));

    // Opened, the line outlines the letters in the preview, over the picture only.
    w.findChild<QToolButton*>("SpeedButton35")->click();
    // copy() takes a snapshot of the bitmap, so marks drawn into the picture itself would show up
    // as a difference below.
    const QImage before = w.previewWindow()->bitmap().image().copy();
    EXPECT_TRUE(w.previewWindow()->marks().isEmpty());
    bar->setOpen(true);
    EXPECT_FALSE(w.previewWindow()->marks().isEmpty());
    EXPECT_EQ(w.previewWindow()->bitmap().image(), before);
    // The grab includes what is painted over the bitmap, so strongly red pixels (red above 180,
    // green and blue below 90) can only come from the outlines.
    const QImage shown = w.previewWindow()->grab().toImage();
    int red = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
        }
    EXPECT_GT(red, 0);
    bar->setOpen(false);
    EXPECT_TRUE(w.previewWindow()->marks().isEmpty());

    const int width = w.document().RingLines[1].CharWidthPercent;
    bar->fitButton()->click();
    EXPECT_LT(w.document().RingLines[1].CharWidthPercent, width);
    EXPECT_TRUE(
        w.document().TopLines->toPlainText().startsWith(QString::fromUtf8(test::kLongCompanyName)));
    auto* undo = w.findChild<QAction*>("UndoFit");
    ASSERT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->shortcut(), QKeySequence(QKeySequence::Undo));
    // A key click only reaches the shortcut of an active window, so the window is shown and
    // activated before Ctrl+Z.
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.document().RingLines[1].CharWidthPercent, width);
    // Once undone, the action is disabled, and the finding returns because the old width no longer
    // fits the long name.
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(bar->findings().empty());
    EXPECT_TRUE(w.shownMessages().isEmpty()) << w.shownMessages().join('\n').toStdString();
}

// Findings wrap to several lines: the open list shows the rows it shows whole, however
// wide the window is.
TEST(FindingsBar, TheOpenListShowsWholeRowsAtEveryWidth) {
    TForm1 w;
    w.setQuietDialogs(true);
    ASSERT_TRUE(openTemplateInWindow(w, QStringLiteral("personal-small")));
    retypeFirstLine(*w.document().TopLines, QString::fromUtf8(test::kLongCompanyName));
    w.refreshFindings();
    w.show();
    FindingsBar* bar = w.findingsBar();
    ASSERT_GT(bar->findings().size(), 1u);
    bar->setOpen(true);
    // At each width, any row that touches the viewport must lie wholly inside it; rows that lie
    // wholly outside are skipped.
    for (const int width : {480, 700, 1100}) {
        w.resize(width, w.height());
        QTest::qWait(50);
        const QListWidget* list = bar->list();
        const QRect shown = list->viewport()->rect();
        int whole = 0;
        for (int i = 0; i < list->count(); ++i) {
            const QRect row = list->visualItemRect(list->item(i));
            if (!row.intersects(shown))
                continue;
            EXPECT_TRUE(shown.contains(row)) << "width " << width << ", row " << i;
            ++whole;
        }
        EXPECT_GE(whole, 1) << "width " << width;
    }
}

// The argument of offerFirstStartGallery says whether this is the first start, and the result says
// whether a template was opened.
TEST(FindingsBar, TheFirstStartOffersTheGalleryAndOpensTheChoiceWithThePreview) {
    {
        TForm1 w;
        w.setQuietDialogs(true);
        // An empty choice stands for Cancel: the document and the preview must stay as they were.
        w.setFirstStartChooser([] { return QString(); }); // Cancel
        const QString before = w.document().TopLines->toPlainText();
        EXPECT_FALSE(w.offerFirstStartGallery(true));
        EXPECT_EQ(w.document().TopLines->toPlainText(), before);
        EXPECT_FALSE(w.previewWindow()->isVisible());
    }
    TForm1 w;
    w.setQuietDialogs(true);
    bool asked = false;
    w.setFirstStartChooser([&] {
        asked = true;
        return QStringLiteral("oval");
    });
    // When settings already exist, the chooser is never called.
    EXPECT_FALSE(w.offerFirstStartGallery(false)); // settings exist: not the first start
    EXPECT_FALSE(asked);
    // Choosing "oval" loads its elliptical shape and opens the preview, with both the window and
    // the flag set.
    EXPECT_TRUE(w.offerFirstStartGallery(true));
    EXPECT_EQ(w.document().ShapeKind, kShapeEllipse);
    EXPECT_TRUE(w.previewWindow()->isVisible());
    EXPECT_TRUE(w.PreviewWindowOn);
}

} // namespace
} // namespace kelvane
