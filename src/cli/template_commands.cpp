// kelvane templates / kelvane new: the templates shipped with the program, listed and
// written out as a design to start from.
#include "app/design_templates.h"
#include "cli/output_target.h"
#include "document/design_json.h"
#include "platform/errors.h"
#include "platform/output_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>

namespace kelvane {

// Declared beside the command dispatcher (command_line.cpp).
int runTemplatesCommand(const QStringList& args, QTextStream& out, QTextStream&) {
    // args[0] is the command word; any argument after it is refused.
    if (args.size() != 1)
        throw KelvaneError(QCoreApplication::translate("kelvane::TemplateCommands",
                                                       "templates takes no arguments"));
    // One template name per line, in the order designTemplates gives them.
    for (const DesignTemplate& t : designTemplates())
        out << t.name << "\n";
    out.flush();
    return 0;
}

int runNewCommand(const QStringList& args, QTextStream& out, QTextStream&) {
    // Exactly the command word, a template name and a destination path.
    if (args.size() != 3)
        throw KelvaneError(
            QCoreApplication::translate("kelvane::TemplateCommands",
                                        "new needs a template and a file: kelvane new "
                                        "company-round design.kvf (kelvane templates lists them)"));
    const QString& path = args[2];
    // The destination is checked before the template is looked up or decoded.
    checkOutputTarget(path, {});
    const QByteArray bytes = templateFileBytes(args[1]);
    DesignFile design;
    // The template name labels decode errors. A failed decode skips the write, and a failure of
    // either step is thrown as FileError.
    DesignFileResult r = decodeDesignFile(bytes, args[1], design);
    if (r.ok())
        r = writeDesignAnyFormat(path, design);
    if (!r.ok())
        throw FileError(r.message);
    // When the path is standard output the design itself went there, so no message is added.
    if (!isStandardOutput(path))
        out << QCoreApplication::translate("kelvane::TemplateCommands", "Wrote %1").arg(path)
            << "\n";
    out.flush();
    return 0;
}

} // namespace kelvane
