// kelvane_golden_designs FOLDER: writes the sample designs of the golden-image tests as
// FOLDER/<name>.kvf and prints their names, one a line. scripts/update-goldens renders
// them into the golden images with the program itself.
#include "golden_designs.h"
#include "platform/font_registry.h"

#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QTextStream>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    kelvane::registerProgramFonts();
    // The files keep their number texts with a decimal point on every machine.
    QLocale::setDefault(QLocale::c());

    QTextStream err(stderr), out(stdout);
    if (argc != 2) {
        err << "usage: kelvane_golden_designs FOLDER\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        err << "kelvane_golden_designs: cannot make the folder " << folder << "\n";
        return 1;
    }
    const kelvane::DesignFileResult r = kelvane::test::writeGoldenDesigns(folder);
    if (!r.ok()) {
        err << "kelvane_golden_designs: " << r.message << "\n";
        return 1;
    }
    for (const kelvane::test::GoldenDesign& d : kelvane::test::goldenDesigns())
        out << d.name << "\n";
    return 0;
}
