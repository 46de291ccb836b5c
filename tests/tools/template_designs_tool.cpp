// kelvane_template_designs FOLDER: writes the templates shipped with the program as
// FOLDER/<name>.kvf and the list FOLDER/index.txt ("name<TAB>title" a line, in gallery
// order), and prints their names, one a line. scripts/update-templates puts
// them into resources/templates/ and renders their golden images. Each is a design an
// office would order, built the way a user would set it up in the window.
#include "app/design_loading.h"
#include "contour/contour_path.h"
#include "contour/shape_panel.h"
#include "design_shapes.h"
#include "document/design_capture.h"
#include "platform/font_registry.h"
#include "platform/text_charset.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextStream>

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

// ---- the templates ------------------------------------------------------------------

void companyRound(SealDocument& doc) {
    setCircle(doc, 20.0);
    doc.RingLines[1].HeadYield = 0.3;
    doc.RingLines[2].HeadYield = 0.3;
    setLines(*doc.TopLines, {{QStringLiteral("NORTHWIND TRADING LIMITED"), {.points = 12}},
                             {QStringLiteral("COMPANY No. 04817362"), {.points = 9}}});
    setLines(*doc.BottomLines, {{QStringLiteral("LONDON"), {.points = 12}}, {QString(), {}}});
    CentrePicture& emblem = doc.CentrePictures[1];
    emblem.Shown = true;
    emblem.WidthPercent = emblem.HeightPercent = 70;
}

void roundThreeRows(SealDocument& doc) {
    setCircle(doc, 21.0);
    for (int row = 1; row <= 3; ++row)
        doc.RingLines[row].HeadYield = 0.3;
    doc.RingLines[2].UnderlineThickness = 0.2;
    setLines(*doc.TopLines,
             {{QStringLiteral("RIVERSIDE MEDICAL CENTRE"), {.points = 11, .bold = true}},
              {QStringLiteral("CARDIOLOGY"), {.points = 8}},
              {QStringLiteral("OUTPATIENT CLINIC"), {.points = 7}}});
    setLines(*doc.BottomLines, {{QStringLiteral("SPRINGFIELD"), {.points = 11}},
                                {QStringLiteral("EST. 1987"), {.points = 8}},
                                {QString(), {}}});
    setLines(*doc.CentreLines, {{QStringLiteral("FOR"), {.points = 5}},
                                {QStringLiteral("PRESCRIPTIONS"), {.points = 5, .bold = true}}});
    hideEmblem(doc);
}

void ovalSeal(SealDocument& doc) {
    setEllipse(doc, 22.0, 15.0);
    doc.RingLines[1].HeadYield = 0.3;
    setLines(*doc.TopLines, {{QStringLiteral("BLUE HARBOUR LOGISTICS LLC"), {.points = 10}}});
    setLines(*doc.BottomLines, {{QStringLiteral("ROTTERDAM"), {.points = 10}}});
    setLines(*doc.CentreLines, {{QStringLiteral("SHIPPING"), {.points = 9, .bold = true}},
                                {QStringLiteral("DEPARTMENT"), {.points = 8}}});
    hideEmblem(doc);
}

void receivedStamp(SealDocument& doc) {
    doc.ShapeSize = 52; // the stamp is wider than the default 40 mm
    setRectangle(doc, 24.0, 13.0);
    doc.FrameLine2Thickness = 0.0; // one plain border line
    doc.CentreLineSpacing = 1.2;
    setLines(*doc.CentreLines, {{QStringLiteral("RECEIVED"), {.points = 14, .bold = true}},
                                {QStringLiteral("Date: ____________"), {.points = 8}},
                                {QStringLiteral("No. ______________"), {.points = 8}}});
    hideEmblem(doc);
}

void triangleSeal(SealDocument& doc) {
    setPolygon(doc, 3, 24.0);
    doc.SplitToSides = true;
    doc.RingLines[1].HeadYield = 0.4;
    setLines(*doc.TopLines, {{QStringLiteral("QUALITY CONTROL"), {.points = 10}}});
    setLines(*doc.BottomLines, {{QStringLiteral("PASSED"), {.points = 10}}});
    setLines(*doc.CentreLines, {{QStringLiteral("QC"), {.points = 16, .bold = true}},
                                {QStringLiteral("No. 7"), {.points = 8}}});
    hideEmblem(doc);
}

void hexagonCyrillic(SealDocument& doc) {
    setPolygon(doc, 6, 21.0);
    doc.RingLines[1].HeadYield = 0.3;
    doc.RingLines[1].SeparatorKind = 2;
    const LineFont cyrillic{.points = 8, .charset = kRussianCharset};
    setLines(*doc.TopLines,
             {{QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «ВЕКТОР»"), cyrillic}});
    setLines(*doc.BottomLines, {{QStringLiteral("г. НОВОСИБИРСК"), cyrillic}});
    setLines(*doc.CentreLines, {{QStringLiteral("ДЛЯ"), {.points = 8, .charset = kRussianCharset}},
                                {QStringLiteral("ДОКУМЕНТОВ"),
                                 {.points = 8, .charset = kRussianCharset, .bold = true}}});
    hideEmblem(doc);
}

void personalSmall(SealDocument& doc) {
    doc.ShapeSize = 30;
    setCircle(doc, 12.0);
    doc.FrameLine1Thickness = 0.3;
    doc.FrameLine2Thickness = 0.0;
    doc.RingLines[1].HeadYield = 0.2;
    setLines(*doc.TopLines, {{QStringLiteral("MARGARET A. COLLINS"), {.points = 8}}});
    setLines(*doc.BottomLines, {{QStringLiteral("NOTARY PUBLIC"), {.points = 8}}});
    setLines(*doc.CentreLines, {{QStringLiteral("M.A.C."), {.points = 10, .bold = true}}});
    hideEmblem(doc);
}

void cornerStamp(SealDocument& doc) {
    doc.ShapeSize = 60;
    setRectangle(doc, 28.0, 16.0);
    doc.FrameLine1Thickness = 0.3;
    doc.FrameLine2Thickness = 0.0;
    doc.CentreLineSpacing = 0.8;
    setLines(*doc.CentreLines,
             {{QStringLiteral("MINISTRY OF EDUCATION"), {.points = 8}},
              {QStringLiteral("GREENFIELD SCHOOL No. 12"), {.points = 8, .bold = true}},
              {QStringLiteral("14 Oak Street, Greenfield"), {.points = 7}},
              {QStringLiteral("No. ______ of ____________ 20__"), {.points = 7}}});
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

} // namespace
} // namespace kelvane

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    kelvane::registerProgramFonts();
    QLocale::setDefault(QLocale::c()); // number texts with a decimal point everywhere

    QTextStream err(stderr), out(stdout);
    if (argc != 2) {
        err << "usage: kelvane_template_designs FOLDER\n";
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
