/*
 * Two checks of production output, each on a fresh TForm1 with quiet dialogs. The export test
 * drives runProductionExport through two callbacks. The first turns the extension it is asked for
 * into a path in a temporary folder. The second edits the dialog and returns true to go ahead. The
 * test then reads back the written image. The engraving test runs the check window on the window's
 * context and reads both its list of findings and its marked seal picture.
 */
#include "app/ui/engraving_check_window.h"
#include "app/ui/main_window.h"
#include "app/ui/production_export_dialog.h"
#include "test_helpers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTemporaryDir>

namespace kelvane {
namespace {

TEST(ProductionExportDialog, OffersTheResolutionForOneBitFilesAndWritesTheChoice) {
    TForm1 w;
    w.setQuietDialogs(true);
    EXPECT_NE(w.findChild<QAction*>(QStringLiteral("ExportForProduction")), nullptr);
    EXPECT_NE(w.findChild<QAction*>(QStringLiteral("CheckForEngraving")), nullptr);
    QTemporaryDir dir;
    QString asked;
    // The first callback records the extension the export asks for, so the PNG choice can be
    // checked after the dialog is done.
    runProductionExport(
        w.context(),
        [&](const QString& ext) {
            asked = ext;
            return dir.filePath(QStringLiteral("seal") + ext);
        },
        [](ProductionExportDialog& d) {
            EXPECT_FALSE(d.resolutionBox()->isEnabled()); // SVG first
            d.formatBox()->setCurrentIndex(5);            // PNG, 1 bit
            EXPECT_TRUE(d.resolutionBox()->isEnabled());
            d.resolutionBox()->setCurrentIndex(0); // 600 dpi
            d.mirrorBox()->setChecked(true);
            EXPECT_TRUE(d.request().mirror);
            EXPECT_FALSE(d.request().negative);
            d.negativeBox()->setChecked(true);
            EXPECT_TRUE(d.request().negative);
            return true;
        });
    EXPECT_EQ(asked, QStringLiteral(".png"));
    const QImage img(dir.filePath(QStringLiteral("seal.png")));
    // At 600 dpi, the 38 mm outline plus 2 mm on each side is 42 mm, and 42 / 25.4 * 600 = 992.1,
    // so the image is 992 pixels a side.
    EXPECT_EQ(img.size(), QSize(992, 992)); // the 38 mm outline and 2 mm margins
    EXPECT_EQ(img.depth(), 1);
    EXPECT_TRUE(w.shownMessages().isEmpty());
}

TEST(EngravingCheckWindow, ListsTheFaultsAndMarksThemOnTheSeal) {
    TForm1 w;
    w.setQuietDialogs(true);
    EngravingCheckWindow check(w.context(), &w);
    check.check();
    QStringList shown;
    for (int i = 0; i < check.findingsList()->count(); ++i)
        shown << check.findingsList()->item(i)->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("frame line 2: 0.2 mm, minimum 0.3 mm")))
        << shown.join('\n').toStdString();
    const QImage& marked = check.markedSeal();
    ASSERT_FALSE(marked.isNull());
    // Frame line 2 runs 0.4 + 0.4 + 0.1 mm inside the contour, on the middle column.
    const SealDocument& doc = w.document();
    const double depthMm = doc.ShapeSize / 2.0 - doc.ContourRadius + 0.9;
    const int y = int(depthMm * marked.height() / doc.ShapeSize);
    bool red = false;
    // Seven rows around the computed row are searched, so a y that is off by rounding still finds
    // the red mark.
    for (int dy = -3; dy <= 3; ++dy)
        red = red || marked.pixel(marked.width() / 2, y + dy) == qRgb(255, 0, 0);
    EXPECT_TRUE(red);
}

} // namespace
} // namespace kelvane
