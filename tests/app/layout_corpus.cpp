/*
 * Builds design i of a generated layout corpus, the same on every run. A generator seeded only
 * from i picks the words and the point size, while plain arithmetic on i picks the shape, the row
 * count, the script, the distribution flags and the centre picture. words joins entries of a
 * twenty-word table into a string of a given length. typeLines replaces an editor's whole text
 * with one block per string, all in one format. makeCorpusDesign expects the start-up design
 * already loaded and overwrites only the values it sets.
 */
#include "layout_corpus.h"

#include "contour/contour_path.h"
#include "contour/shape_panel.h"
#include "design_shapes.h"
#include "platform/text_charset.h"

#include <QTextCursor>
#include <QTextDocument>
#include <random>

namespace kelvane::test {

namespace {

const char* const kLatinWords[] = {"NORTHERN",      "TRADING",   "COMPANY", "LIMITED", "OFFICE",
                                   "MEDICAL",       "CENTRE",    "OF",      "AND",     "SERVICES",
                                   "REGIONAL",      "BRANCH",    "No. 12",  "GROUP",   "HOLDING",
                                   "INTERNATIONAL", "LOGISTICS", "WEST",    "CITY",    "COUNCIL"};
const char* const kCyrillicWords[] = {"ОБЩЕСТВО", "С",          "ОГРАНИЧЕННОЙ", "ОТВЕТСТВЕННОСТЬЮ",
                                      "«ВЕКТОР»", "ТОРГОВАЯ",   "КОМПАНИЯ",     "СЕВЕРО-ЗАПАДНАЯ",
                                      "г.",       "МОСКВА",     "ОТДЕЛ",        "КАДРОВ",
                                      "ИНН",      "7701234567", "ДЛЯ",          "ДОКУМЕНТОВ",
                                      "ЦЕНТР",    "ГОРОДСКАЯ",  "БОЛЬНИЦА",     "№ 3"};

// Appends random table words, one space apart, until the string reaches length, then cuts it to
// length and trims a space left at the cut. Example: length 10 with "NORTHERN" then "OF" gives 11
// letters, cut to "NORTHERN O". A length of 0 or less returns an empty string.
QString words(std::mt19937& rng, bool cyrillic, int length) {
    QString s;
    // The range 0..19 matches the twenty entries in each word table.
    std::uniform_int_distribution<int> pick(0, 19);
    while (s.size() < length) {
        if (!s.isEmpty())
            s += QLatin1Char(' ');
        s += QString::fromUtf8(cyrillic ? kCyrillicWords[pick(rng)] : kLatinWords[pick(rng)]);
    }
    return s.left(length).trimmed();
}

void typeLines(QTextDocument& editor, const QStringList& lines, int points, bool cyrillic) {
    // Clearing first makes each call replace the text rather than add to it.
    editor.clear();
    QTextCursor c(&editor);
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(points);
    f.setForeground(Qt::black);
    setCharset(f, cyrillic ? kRussianCharset : kAnsiCharset);
    for (int i = 0; i < lines.size(); ++i) {
        // The first line goes into the block already there, so an empty list leaves the editor
        // with one empty block.
        if (i > 0)
            c.insertBlock(QTextBlockFormat(), f);
        c.insertText(lines[i], f);
    }
}

void setPolygon(SealDocument& doc, int corners, double radius) {
    doc.ShapeKind = kShapePolygon;
    doc.PolygonCorners = corners;
    doc.ContourRadius = doc.ContourRadiusX = doc.ContourRadiusY = radius;
    // The second argument is -1 for three corners and -3 for six.
    BuildPolygon(doc, -(corners / 2));
    doc.ShapeSet = true;
    updatePanelPixelSizes(doc);
}

} // namespace

void makeCorpusDesign(SealDocument& doc, int i) {
    // The seed depends only on i, so any added or reordered draw from rng changes the words of
    // every later design.
    std::mt19937 rng(std::uint32_t(7919 * i + 1));
    // The shape cycles every five designs: circle, ellipse, rectangle, triangle, hexagon.
    switch (i % 5) {
    case 0:
        setCircle(doc, 20);
        doc.ShapeSize = 42;
        break;
    case 1:
        setEllipse(doc, 22, 15);
        doc.ShapeSize = 46;
        break;
    case 2:
        setRectangle(doc, 24, 13);
        doc.ShapeSize = 50;
        break;
    case 3:
        setPolygon(doc, 3, 24);
        doc.ShapeSize = 50;
        break;
    default:
        setPolygon(doc, 6, 21);
        doc.ShapeSize = 44;
        break;
    }
    // Row counts run 1 for i 0-4, 2 for 5-9, 3 for 10-14, and then repeat from 15.
    const int rows = 1 + (i / 5) % 3;
    // The script turns Cyrillic for i 15-29, 45-59 and so on, distribution turns off for i 30-59
    // and so on, and splitting to sides alternates every seven designs.
    const bool cyrillic = (i / 15) % 2 == 1;
    doc.AutoDistribution = (i / 30) % 2 == 0;
    doc.SplitToSides = (i / 7) % 2 == 0;
    std::uniform_int_distribution<int> length(5, 150), points(8, 12), shortLength(5, 25);
    QStringList top, bottom;
    for (int r = 1; r <= rows; ++r) {
        // The first top row is 5 to 150 letters and later rows are 10 to 50 (shortLength doubled).
        // A bottom row is empty whenever the draw from rng is even.
        top << words(rng, cyrillic, r == 1 ? length(rng) : shortLength(rng) * 2);
        bottom << (rng() % 2 ? words(rng, cyrillic, shortLength(rng)) : QString());
        // RingLines is indexed by row number from 1, matching r.
        doc.RingLines[std::size_t(r)].HeadYield = 0.3;
    }
    // One size from 8 to 12 points serves both ring editors, while the centre text is always 8
    // points.
    const int size = points(rng);
    typeLines(*doc.TopLines, top, size, cyrillic);
    typeLines(*doc.BottomLines, bottom, size, cyrillic);
    // The centre picture is shown for i 60-119, 180-239 and so on.
    const bool picture = (i / 60) % 2 == 1;
    doc.CentrePictures[1].Shown = picture;
    doc.CentrePictures[1].WidthPercent = doc.CentrePictures[1].HeightPercent = 60;
    QStringList centre;
    // The centre text is present only when this draw is odd; otherwise the centre editor is left
    // empty.
    if (rng() % 2)
        centre << words(rng, cyrillic, shortLength(rng));
    typeLines(*doc.CentreLines, centre, 8, cyrillic);
}

} // namespace kelvane::test
