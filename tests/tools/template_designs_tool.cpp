// kelvane_template_designs FOLDER: writes the templates shipped with the program as
// FOLDER/<name>.kvf and the list FOLDER/index.txt ("name<TAB>title" a line, in gallery
// order), and prints their names, one a line. scripts/update-templates puts
// them into resources/templates/ and renders their golden images. Each is a design an
// office would order, built the way a user would set it up in the window.
#include "app/design_loading.h"
#include "app/interface_language.h"
#include "app/template_pictures.h"
#include "contour/contour_path.h"
#include "contour/shape_panel.h"
#include "design_shapes.h"
#include "document/design_capture.h"
#include "platform/errors.h"
#include "platform/font_registry.h"
#include "platform/text_charset.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextStream>
#include <cmath>

namespace kelvane {
namespace {

using test::setCircle;
using test::setEllipse;
using test::setRectangle;

// How one editor line is typed: face, whole points, Windows charset, bold.
struct LineFont {
    const char* family = "Arial";
    int points = 12;
    int charset = kAnsiCharset;
    bool bold = false;
};

struct Line {
    QString text;
    LineFont font;
};

// The editor's text: one paragraph per line, each typed in its own font.
void setLines(QTextDocument& editor, const std::vector<Line>& lines) {
    editor.clear();
    QTextCursor c(&editor);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QTextCharFormat f;
        f.setFontFamilies({QString::fromLatin1(lines[i].font.family)});
        f.setFontPointSize(lines[i].font.points);
        f.setFontWeight(lines[i].font.bold ? QFont::Bold : QFont::Normal);
        f.setForeground(Qt::black);
        setCharset(f, lines[i].font.charset);
        if (i > 0)
            c.insertBlock(QTextBlockFormat(), f);
        c.setCharFormat(f);
        c.insertText(lines[i].text, f);
    }
}

// A regular polygon whose chain starts at or next to the bottom, so that the top text
// climbs the left side and runs over the top, as on a circle.
void setPolygon(SealDocument& doc, int corners, double radius) {
    doc.ShapeKind = kShapePolygon;
    doc.PolygonCorners = corners;
    doc.ContourRadius = doc.ContourRadiusX = doc.ContourRadiusY = radius;
    BuildPolygon(doc, -(corners / 2));
    doc.ShapeSet = true;
    updatePanelPixelSizes(doc);
}

void hideEmblem(SealDocument& doc) {
    doc.CentrePictures[1].Shown = false;
}

// Every line of the templates is at least this thick and every gap this wide, and ring
// letters at least this large: what an engraver can cut (kelvane check-art passes).
constexpr double kEngravableLine = 0.3; // mm
constexpr int kRingPoints = 13;         // x 0.2 mm per point: capitals of 1.6 mm

// A double frame both of whose lines an engraver can cut.
void engravableFrame(SealDocument& doc) {
    doc.FrameLine1Thickness = 0.5;
    doc.FrameLine2Thickness = kEngravableLine;
    doc.FrameLineSpacing = 0.5;
}

// A single frame line.
void singleFrame(SealDocument& doc, double thickness) {
    doc.FrameLine1Thickness = thickness;
    doc.FrameLine2Thickness = 0.0;
}

// The company emblem: a five-pointed star in a ring, drawn with lines an engraver can cut
// at the size the seal shows it.
QImage companyEmblem() {
    constexpr int kSide = 240;
    QImage img(kSide, kSide, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 16));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(kSide / 2.0, kSide / 2.0), kSide / 2.0 - 10, kSide / 2.0 - 10);
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 ? 36.0 : 84.0;
        const double a = -M_PI / 2 + k * M_PI / 5;
        star << QPointF(kSide / 2.0 + r * std::cos(a), kSide / 2.0 + 4 + r * std::sin(a));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(star);
    p.end();
    return img.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
}

// ---- the templates ------------------------------------------------------------------

void companyRound(SealDocument& doc) {
    doc.ShapeSize = 42;
    setCircle(doc, 20.0);
    engravableFrame(doc);
    doc.RingLines[1].HeadYield = 0.4;
    doc.RingLines[2].HeadYield = 0.3;
    setLines(*doc.TopLines, {{QStringLiteral("NORTHWIND TRADING LIMITED"), {.points = 14}},
                             {QStringLiteral("COMPANY No. 04817362"), {.points = kRingPoints}}});
    setLines(*doc.BottomLines, {{QStringLiteral("* LONDON *"), {.points = 14}}, {QString(), {}}});
    CentrePicture& emblem = doc.CentrePictures[1];
    emblem.Bitmap = companyEmblem();
    emblem.Shown = true;
    emblem.WidthPercent = emblem.HeightPercent = 80;
}

void roundThreeRows(SealDocument& doc) {
    doc.ShapeSize = 44;
    setCircle(doc, 21.0);
    engravableFrame(doc);
    for (int row = 1; row <= 3; ++row)
        doc.RingLines[row].HeadYield = 0.3;
    doc.RingLines[2].UnderlineThickness = kEngravableLine;
    doc.RingLines[2].FootYield = 0.4;
    setLines(*doc.TopLines,
             {{QStringLiteral("RIVERSIDE MEDICAL CENTRE"), {.points = 14, .bold = true}},
              {QStringLiteral("CARDIOLOGY"), {.points = kRingPoints}},
              {QStringLiteral("OUTPATIENT CLINIC"), {.points = kRingPoints}}});
    setLines(*doc.BottomLines, {{QStringLiteral("SPRINGFIELD"), {.points = 14}},
                                {QStringLiteral("EST. 1987"), {.points = kRingPoints}},
                                {QString(), {}}});
    // Narrower centre letters keep the long word clear of the inner contour.
    doc.CentreCharWidthPercent = 85;
    setLines(*doc.CentreLines, {{QStringLiteral("FOR"), {.points = 5}},
                                {QStringLiteral("PRESCRIPTIONS"), {.points = 5}}});
    hideEmblem(doc);
}

void ovalSeal(SealDocument& doc) {
    doc.ShapeSize = 46;
    setEllipse(doc, 22.0, 15.0);
    engravableFrame(doc);
    doc.RingLines[1].HeadYield = 0.3;
    setLines(*doc.TopLines, {{QStringLiteral("BLUE HARBOUR LOGISTICS LLC"), {.points = 14}}});
    setLines(*doc.BottomLines, {{QStringLiteral("ROTTERDAM"), {.points = 14}}});
    setLines(*doc.CentreLines, {{QStringLiteral("SHIPPING"), {.points = 9, .bold = true}},
                                {QStringLiteral("DEPARTMENT"), {.points = 7}}});
    hideEmblem(doc);
}

void receivedStamp(SealDocument& doc) {
    doc.ShapeSize = 52; // the stamp is wider than the default 40 mm
    setRectangle(doc, 24.0, 13.0);
    singleFrame(doc, 0.5); // one plain border line
    doc.CentreLineSpacing = 1.2;
    setLines(*doc.CentreLines, {{QStringLiteral("RECEIVED"), {.points = 14, .bold = true}},
                                {QStringLiteral("Date: ____________"), {.points = 8}},
                                {QStringLiteral("No. ______________"), {.points = 8}}});
    hideEmblem(doc);
}

void triangleSeal(SealDocument& doc) {
    doc.ShapeSize = 50;
    setPolygon(doc, 3, 24.0);
    doc.SplitToSides = true;
    engravableFrame(doc);
    doc.RingLines[1].HeadYield = 0.4;
    setLines(*doc.TopLines, {{QStringLiteral("QUALITY CONTROL"), {.points = 14}}});
    setLines(*doc.BottomLines, {{QStringLiteral("PASSED"), {.points = 14}}});
    setLines(*doc.CentreLines, {{QStringLiteral("QC"), {.points = 16, .bold = true}},
                                {QStringLiteral("No. 7"), {.points = 8}}});
    hideEmblem(doc);
}

void hexagonCyrillic(SealDocument& doc) {
    doc.ShapeSize = 44;
    setPolygon(doc, 6, 21.0);
    doc.SplitToSides = true;
    engravableFrame(doc);
    doc.RingLines[1].HeadYield = 0.3;
    doc.RingLines[1].SeparatorKind = 2;
    const LineFont cyrillic{.points = kRingPoints, .charset = kRussianCharset};
    setLines(*doc.TopLines, {{QStringLiteral("ООО «ВЕКТОР» ТОРГОВЫЙ ДОМ"), cyrillic}});
    setLines(*doc.BottomLines, {{QStringLiteral("г. ТОМСК"), cyrillic}});
    setLines(*doc.CentreLines, {{QStringLiteral("ДЛЯ"), {.points = 7, .charset = kRussianCharset}},
                                {QStringLiteral("ДОКУМЕНТОВ"),
                                 {.points = 7, .charset = kRussianCharset, .bold = true}}});
    hideEmblem(doc);
}

void personalSmall(SealDocument& doc) {
    doc.ShapeSize = 32;
    setCircle(doc, 15.0);
    singleFrame(doc, 0.4);
    doc.RingLines[1].HeadYield = 0.3;
    setLines(*doc.TopLines, {{QStringLiteral("MARGARET A. COLLINS"), {.points = kRingPoints}}});
    setLines(*doc.BottomLines, {{QStringLiteral("NOTARY PUBLIC"), {.points = kRingPoints}}});
    setLines(*doc.CentreLines, {{QStringLiteral("M.A.C."), {.points = 10, .bold = true}}});
    hideEmblem(doc);
}

void cornerStamp(SealDocument& doc) {
    doc.ShapeSize = 60;
    setRectangle(doc, 28.0, 16.0);
    singleFrame(doc, 0.4);
    doc.CentreLineSpacing = 0.8;
    setLines(*doc.CentreLines,
             {{QStringLiteral("MINISTRY OF EDUCATION"), {.points = 7}},
              {QStringLiteral("GREENFIELD SCHOOL No. 12"), {.points = 7, .bold = true}},
              {QStringLiteral("14 Oak Street, Greenfield"), {.points = 6}},
              {QStringLiteral("No. ______ of ____________ 20__"), {.points = 6}}});
    hideEmblem(doc);
}

struct TemplateDesign {
    const char* name;
    const char* title; // what the gallery shows
    void (*build)(SealDocument& doc);
};

const TemplateDesign kTemplates[] = {
    {"company-round", "Company seal with emblem", companyRound},
    {"round-three-rows", "Round seal, three rows", roundThreeRows},
    {"oval", "Oval seal", ovalSeal},
    {"received-stamp", "\"RECEIVED\" stamp", receivedStamp},
    {"triangle", "Triangular seal", triangleSeal},
    {"hexagon-cyrillic", "Hexagonal seal, Cyrillic", hexagonCyrillic},
    {"personal-small", "Small personal seal", personalSmall},
    {"corner-stamp", "Corner stamp", cornerStamp},
};

// The contact sheet of docs/: the gallery's pictures, drawn as large as the golden images
// show them.
int writeContactSheet(const QString& output) {
    constexpr int kRaster = 600, kSide = 280;
    try {
        return templateContactSheet(kRaster, kSide).save(output) ? 0 : 1;
    } catch (const KelvaneError& e) {
        QTextStream(stderr) << "kelvane_template_designs: " << e.message() << "\n";
        return 1;
    }
}

} // namespace
} // namespace kelvane

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    kelvane::registerProgramFonts();
    QLocale::setDefault(QLocale::c()); // number texts with a decimal point everywhere

    QTextStream err(stderr), out(stdout);
    if (argc == 3 && QByteArray(argv[1]) == "--contact-sheet") {
        // The titles in the interface's language: KELVANE_LANG=ru for the Russian manual.
        kelvane::installTranslations(app,
                                     kelvane::chooseLanguage({qEnvironmentVariable("KELVANE_LANG"),
                                                              QString(), QStringLiteral("C")}));
        return kelvane::writeContactSheet(QString::fromLocal8Bit(argv[2]));
    }
    if (argc != 2) {
        err << "usage: kelvane_template_designs FOLDER\n"
               "       kelvane_template_designs --contact-sheet OUT.png\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        err << "kelvane_template_designs: cannot make the folder " << folder.path() << "\n";
        return 1;
    }
    QFile index(folder.filePath(QStringLiteral("index.txt")));
    if (!index.open(QIODevice::WriteOnly)) {
        err << "kelvane_template_designs: cannot write " << index.fileName() << "\n";
        return 1;
    }
    for (const kelvane::TemplateDesign& t : kelvane::kTemplates) {
        index.write(QByteArray(t.name) + '\t' + t.title + '\n');
        kelvane::SealDocument doc;
        kelvane::loadStartupDesign(doc);
        // Letters at their own spacing, the top text over the top and the bottom text
        // under the bottom, rather than spread around the whole ring.
        doc.AutoDistribution = false;
        t.build(doc);
        const QString path = folder.filePath(QString::fromLatin1(t.name) + ".kvf");
        const kelvane::DesignFileResult r =
            kelvane::writeDesignFile(path, kelvane::captureDesign(doc));
        if (!r.ok()) {
            err << "kelvane_template_designs: " << r.message << "\n";
            return 1;
        }
        out << t.name << "\n";
    }
    return 0;
}
