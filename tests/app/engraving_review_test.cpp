#include "app/design_drawing.h"
#include "app/engraving_review.h"
#include "app/text_heights.h"
#include "cli/command_line.h"
#include "test_helpers.h"

#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

namespace kelvane {
namespace {

void typeRow(QTextDocument& editor, const QString& text, double points, const char* face) {
    editor.clear();
    QTextCharFormat f;
    f.setFontFamilies({QString::fromLatin1(face)});
    f.setFontPointSize(points);
    QTextCursor(&editor).insertText(text, f);
}

// How many rows of pixels hold ink.
int inkRows(const InkMask& m) {
    int first = -1, last = -1;
    for (int y = 0; y < m.height; ++y)
        if (std::any_of(m.row(y), m.row(y) + m.width, [](std::uint8_t b) { return b != 0; })) {
            first = first < 0 ? y : first;
            last = y;
        }
    return first < 0 ? 0 : last - first + 1;
}

// Capitals alone in the centre, and one upright at the top of the ring: the height the
// check gives is the height the drawing has, to a pixel.
TEST(EngravingReview, CapitalHeightsAreTheDrawnHeights) {
    struct Case {
        const char* face;
        double points;
        bool ring;
    };
    for (const Case c : {Case{"Arial", 5, false}, Case{"Arial", 12, false},
                         Case{"Times New Roman", 5, false}, Case{"DejaVu Sans", 8, false},
                         Case{"Arial", 14, true}, Case{"Times New Roman", 10, true}}) {
        SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.points));
        SealDocument doc;
        loadDesignForDrawing(doc, QString());
        doc.CentrePictures[1].Shown = false;
        doc.CentreLines->clear();
        doc.TopLines->clear();
        doc.BottomLines->clear();
        typeRow(c.ring ? *doc.TopLines : *doc.CentreLines,
                c.ring ? QStringLiteral("H") : QStringLiteral("HHH"), c.points, c.face);
        const double pxPerMm = kMaxDrawingSize / double(doc.ShapeSize);
        const double drawnMm = inkRows(drawTextMask(doc, kMaxDrawingSize)) / pxPerMm;
        const std::vector<TextRowHeight> rows = textRowHeights(doc);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_NEAR(rows[0].capHeightMm, drawnMm, 0.015);
    }
}

// The "Date: ____" line of the template falls into pieces in its drawing, a pixel (0.02 mm)
// apart: the check finds each of the slits.
TEST(EngravingReview, SlitsInARuleOfUnderscoresAreFound) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("received.kvf"));
    ASSERT_EQ(runCommandLine({"new", "received-stamp", path}), 0);
    SealDocument doc;
    loadDesignForDrawing(doc, path);
    const QStringList findings =
        reviewEngraving(doc, EngravingLimits{}, ReviewPicture::None).findings;
    const QStringList slits = findings.filter(QStringLiteral("slit across a line"));
    ASSERT_FALSE(slits.isEmpty()) << findings.join('\n').toStdString();
    for (const QString& s : slits)
        EXPECT_TRUE(s.endsWith(QStringLiteral(": 0.02 mm, minimum 0.3 mm"))) << s.toStdString();
    // Nothing else in the stamp is too thin: its frame line is 0.4 mm.
    EXPECT_EQ(slits.size(), findings.size()) << findings.join('\n').toStdString();
    EXPECT_EQ(runCommandLine({"check-art", path, "--min-gap", "0.01"}), 0);
}

} // namespace
} // namespace kelvane
