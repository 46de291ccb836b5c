/*
 * Dispatches the headless commands. isCommandLineRequest decides by the first argument whether a
 * command was asked for, and runCommandLine hands it to the matching run*Command hook together
 * with the shared stdout and stderr streams. Any other first argument, an empty list included,
 * prints the usage text and the render options and returns 0. A KelvaneError thrown by any command
 * becomes a one-line message on stderr and exit code 1.
 */
#include "app/command_line.h"

#include "app/render_options.h"
#include "platform/errors.h"

#include <QTextStream>

namespace kelvane {

namespace {

// These are function-local statics, so each stream is built on first use and every command writes
// through the same buffered stream.
QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}
QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

const char* const kHelp =
    "Usage:\n"
    "  kelvane                         open the window\n"
    "  kelvane render [design.kvf] -o seal.png [options]\n"
    "                                  render a design (the start-up design when none is\n"
    "                                  given); PNG, BMP or JPEG by the output's extension\n"
    "  kelvane info design.kvf         print the main values of a saved design\n"
    "  kelvane check design.kvf        read a saved design; exit 1 with the reason if it is bad\n"
    "  kelvane convert FROM TO         a design as .kvf or readable .json, by the extensions\n"
    "  kelvane batch template.kvf data.csv -o outdir/ [--name COLUMN] [--format png|bmp|jpg]\n"
    "                [-j N] [--save-designs] [options]\n"
    "                                  one seal per row, {{column}} in the texts filled in\n"
    "  kelvane templates               list the templates shipped with the program\n"
    "  kelvane new TEMPLATE design.kvf write a template out as a design to start from\n"
    "  kelvane --help                  this text\n";

} // namespace

bool isCommandLineRequest(const QStringList& args) {
    if (args.isEmpty())
        return false;
    // help, --help and -h are listed so they count as requests; runCommandLine answers them by
    // falling through to the usage text.
    static const QStringList commands{"render",    "info", "check",  "convert", "batch",
                                      "templates", "new",  "--help", "-h",      "help"};
    // Only the first argument is checked: {"render", "-o", "x.png"} counts as a request, but
    // {"x.kvf", "render"} does not.
    return commands.contains(args.first());
}

// Hooks for the commands that read saved designs; defined with the parameter file.
int runInfoCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int runCheckCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int runRenderCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int runConvertCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int runBatchCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int runTemplatesCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int runNewCommand(const QStringList& args, QTextStream& out, QTextStream& err);

int runCommandLine(const QStringList& args) {
    try {
        const QString cmd = args.isEmpty() ? QString() : args.first();
        if (cmd == QLatin1String("render"))
            return runRenderCommand(args, out(), err());
        if (cmd == QLatin1String("info"))
            return runInfoCommand(args, out(), err());
        if (cmd == QLatin1String("check"))
            return runCheckCommand(args, out(), err());
        if (cmd == QLatin1String("convert"))
            return runConvertCommand(args, out(), err());
        if (cmd == QLatin1String("batch"))
            return runBatchCommand(args, out(), err());
        if (cmd == QLatin1String("templates"))
            return runTemplatesCommand(args, out(), err());
        if (cmd == QLatin1String("new"))
            return runNewCommand(args, out(), err());
        // This is reached by help, --help and -h, and also by an unknown or missing command, which
        // still exits with 0.
        out() << kHelp << "Options of render and batch:\n" << kRenderOptionsHelp;
        return 0;
    } catch (const KelvaneError& e) {
        // The stream is flushed so the message is written out before the exit code is returned.
        err() << "kelvane: " << e.message() << "\n";
        err().flush();
        return 1;
    }
}

} // namespace kelvane
