// kelvane convert: a design from one form to the other (parameter file <-> JSON), each
// form chosen by the file's extension.
#include "cli/check_exit.h"
#include "cli/output_target.h"
#include "document/design_content.h"
#include "document/design_json.h"
#include "platform/output_file.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <algorithm>

namespace kelvane {

// Declared beside the command dispatcher (command_line.cpp).
int runConvertCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    if (args.size() != 3) {
        err << "kelvane: "
            << QCoreApplication::translate("kelvane::ConvertCommand",
                                           "convert needs a design and a target: kelvane convert "
                                           "design.kvf design.json")
            << "\n";
        err.flush();
        return kExitCannotRun;
    }
    const QString& from = args[1];
    const QString& to = args[2];
    checkOutputTarget(to, {from});
    DesignFile design;
    DesignFileResult r = readDesignAnyFormat(from, design);
    // The pictures and texts inside are checked as opening the design would check them,
    // so that a converted file opens wherever its source did.
    DesignContent content;
    if (r.ok())
        r = decodeDesignContent(design, from, content);
    if (r.ok())
        r = writeDesignAnyFormat(to, design);
    if (!r.ok()) {
        err << "kelvane: " << r.message << "\n";
        err.flush();
        return kExitCannotRun;
    }
    if (!isStandardOutput(to))
        out << QCoreApplication::translate("kelvane::ConvertCommand", "Wrote %1").arg(to) << "\n";
    const bool dropsVectors =
        !isJsonDesignPath(to) &&
        std::any_of(design.CentrePictureVector.begin(), design.CentrePictureVector.end(),
                    [](const QByteArray& v) { return !v.isEmpty(); });
    if (dropsVectors)
        err << "kelvane: "
            << QCoreApplication::translate("kelvane::ConvertCommand",
                                           "%1 keeps the bitmaps of the pictures opened from SVG "
                                           "or PDF, not their curves")
                   .arg(to)
            << "\n"
            << Qt::flush;
    out.flush();
    return 0;
}

} // namespace kelvane
