// kelvane info / check: a saved design read and described.
#include "app/design_loading.h"
#include "cli/check_exit.h"
#include "platform/errors.h"
#include "platform/number_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

namespace kelvane {

namespace {

// The default branch covers circles and every ShapeKind not listed here. It prints the single
// ContourRadius.
QString shapeText(const SealDocument& d) {
    switch (d.ShapeKind) {
    case kShapePolyline:
        return QCoreApplication::translate("kelvane::InfoCommand", "polyline of %1 segments")
            .arg(d.ContourSegmentCount);
    case kShapePolygon:
        return QCoreApplication::translate("kelvane::InfoCommand",
                                           "polygon of %1 corners, radius %2 mm")
            .arg(d.PolygonCorners)
            .arg(floatToText(d.ContourRadius));
    case kShapeEllipse:
    // Ellipse and rectangle share one line that differs only in the noun, and both print the X and
    // Y radii.
    case kShapeRectangle:
        return QCoreApplication::translate("kelvane::InfoCommand",
                                           "%1, radius X %2 mm, radius Y %3 mm")
            .arg(d.ShapeKind == kShapeEllipse
                     ? QCoreApplication::translate("kelvane::InfoCommand", "ellipse")
                     : QCoreApplication::translate("kelvane::InfoCommand", "rectangle"),
                 floatToText(d.ContourRadiusX), floatToText(d.ContourRadiusY));
    default:
        return QCoreApplication::translate("kelvane::InfoCommand", "circle, radius %1 mm")
            .arg(floatToText(d.ContourRadius));
    }
}

// The lines of an editor as the rows take them: paragraphs and Shift+Enter breaks.
QStringList editorLines(const QTextDocument& text) {
    // Splits at newlines and at U+2028, the separator a Shift+Enter break leaves in the plain
    // text. Empty text yields one empty line.
    return text.toPlainText().split(QRegularExpression(QStringLiteral("[\\n\\x{2028}]")));
}

QString quoted(const QString& s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// Prints the path, then the shape, the frame, the rows, the centre lines and the pictures shown,
// in that order.
void printDesign(const QString& path, const SealDocument& d, QTextStream& out) {
    out << path << "\n";
    out << QCoreApplication::translate("kelvane::InfoCommand", "Shape: %1; shape size %2 mm")
               .arg(shapeText(d))
               .arg(d.ShapeSize)
        << "\n";
    // A pictured frame is described by its thickness and picture count. Otherwise the frame is
    // described by the two line thicknesses and the space between them.
    if (d.Controls.FramePictured)
        out << QCoreApplication::translate("kelvane::InfoCommand",
                                           "Frame: pictures, %1 mm, %2 pictures")
                   .arg(floatToText(d.PictureFrame.Thickness))
                   .arg(d.PictureFrame.Count)
            << "\n";
    else
        out << QCoreApplication::translate("kelvane::InfoCommand",
                                           "Frame: lines %1 / %2 mm, space %3 mm")
                   .arg(floatToText(d.FrameLine1Thickness), floatToText(d.FrameLine2Thickness),
                        floatToText(d.FrameLineSpacing))
            << "\n";
    const QStringList top = editorLines(*d.TopLines);
    const QStringList bottom = editorLines(*d.BottomLines);
    const QString none = QCoreApplication::translate("kelvane::InfoCommand", "  (none)");
    out << QCoreApplication::translate("kelvane::InfoCommand", "Rows:") << "\n";
    bool anyRow = false;
    // Rows are numbered from 1 to kRingLineCount, and lines past that count are not printed. A
    // missing line reads as empty. For example, a top of two lines and a bottom of one prints row
    // 2 as top "x", bottom "".
    for (int n = 1; n <= kRingLineCount; ++n) {
        const QString t = n <= top.size() ? top[n - 1] : QString();
        const QString b = n <= bottom.size() ? bottom[n - 1] : QString();
        // A row is skipped only when both its top and its bottom are empty.
        if (t.isEmpty() && b.isEmpty())
            continue;
        anyRow = true;
        out << QCoreApplication::translate("kelvane::InfoCommand", "  %1: top %2, bottom %3")
                   .arg(QString::number(n), quoted(t), quoted(b))
            << "\n";
    }
    if (!anyRow)
        out << none << "\n";
    out << QCoreApplication::translate("kelvane::InfoCommand", "Centre lines:") << "\n";
    bool anyCentre = false;
    // Empty centre lines are skipped, so a centre made only of blank lines prints "(none)".
    for (const QString& line : editorLines(*d.CentreLines))
        if (!line.isEmpty()) {
            out << "  " << quoted(line) << "\n";
            anyCentre = true;
        }
    if (!anyCentre)
        out << none << "\n";
    QStringList shown;
    // Pictures are read from index 1 to kCentrePictureCount, and the numbers printed are those
    // indices.
    for (int i = 1; i <= kCentrePictureCount; ++i)
        if (d.CentrePictures[i].Shown)
            shown << QString::number(i);
    out << QCoreApplication::translate("kelvane::InfoCommand", "Pictures shown: %1")
               .arg(shown.isEmpty() ? QCoreApplication::translate("kelvane::InfoCommand", "none")
                                    : shown.join(QStringLiteral(", ")))
        << "\n";
}

// args[0] is the command's own name, which is why the message can name it for both info and check.
// Exactly one file must follow it.
QString designArgument(const QStringList& args) {
    if (args.size() != 2)
        throw KelvaneError(
            QCoreApplication::translate("kelvane::InfoCommand",
                                        "%1 needs exactly one design file: kelvane %1 design.kvf")
                .arg(args.value(0)));
    return args[1];
}

} // namespace

// Declared beside the command dispatcher (command_line.cpp).
int runInfoCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    const QString path = designArgument(args);
    SealDocument doc;
    // The startup design is loaded first, and the file is then read into that same document.
    loadStartupDesign(doc);
    const DesignFileResult r = readDesignInto(path, doc);
    // When the read fails, only the message goes out, on err, and nothing is printed to out.
    if (!r.ok()) {
        err << "kelvane: " << r.message << "\n";
        err.flush();
        return kExitCannotRun;
    }
    printDesign(path, doc, out);
    out.flush();
    return 0;
}

} // namespace kelvane
