/*
 * Decides whether the program's arguments name a headless command and runs it. kCommands ties each
 * command word to its usage lines and its routine, so one table feeds both the lookup
 * (findCommand) and the usage text (usageText). runCommandLine hands the arguments to the matching
 * routine with the shared stdout and stderr streams, and answers help requests and unknown words
 * itself. A KelvaneError that escapes any routine becomes a message and kExitCannotRun. The
 * font-answer functions only compare the first argument, or the whole list, against fixed words.
 */
#include "cli/command_line.h"

#include "cli/check_exit.h"

#include "cli/module_commands.h"
#include "cli/render_options.h"
#include "platform/errors.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace kelvane {

// The commands' routines, each defined in the file of its command.
int runInfoCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int runCheckCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int runRenderCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int runConvertCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int runBatchCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int runTemplatesCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int runNewCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int runExportCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int runCheckArtCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int runFitCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int runFontsCommand(const QStringList& args, QTextStream& out, QTextStream& err);

namespace {

// Both streams are function-local statics, built on first use and shared by the dispatcher and
// every command. Text waits in the stream's buffer until it is flushed, which is why each return
// path below flushes before handing back the code.
QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}
QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

// The commands, one line each: name, what --help says of it, the routine. A command
// added to the program adds its line here; a command that reads or writes PDF files runs
// in the PDF module (runPdfCommand, cli/module_commands.h).
struct Command {
    // Matched exactly and case-sensitively against the first argument, and the first entry with
    // that name wins.
    const char* name;
    const char* help; // its lines of the usage text, translated when shown
    // Receives the whole argument list, with the command's name at args[0], and returns the
    // process exit code.
    int (*run)(const QStringList& args, QTextStream& out, QTextStream& err);
};

// The order here is the order of the usage text. stamp, sign and verify all point at
// runPdfCommand, which receives the command's name as args[0] like every other routine.
const Command kCommands[] = {
    {"render",
     QT_TRANSLATE_NOOP(
         "kelvane::CommandLine",
         "  kelvane render [design.kvf] -o seal.png [options]\n"
         "                                  render a design (the start-up design when none is\n"
         "                                  given); PNG, BMP or JPEG by the output's extension,\n"
         "                                  with the resolution of the seal's true size\n"),
     runRenderCommand},
    {"info",
     QT_TRANSLATE_NOOP(
         "kelvane::CommandLine",
         "  kelvane info design.kvf         print the main values of a saved design\n"),
     runInfoCommand},
    {"check",
     QT_TRANSLATE_NOOP(
         "kelvane::CommandLine",
         "  kelvane check design.kvf [--json]\n"
         "                                  read a saved design and list its problems and\n"
         "                                  where its texts collide or are cut off; exit 0\n"
         "                                  nothing found, 1 findings, 2 cannot run\n"),
     runCheckCommand},
    {"fit",
     QT_TRANSLATE_NOOP(
         "kelvane::CommandLine",
         "  kelvane fit design.kvf -o fitted.kvf\n"
         "                                  narrow or shrink the rows that collide, split\n"
         "                                  polygon rows by sides, enlarge a cut-off shape;\n"
         "                                  prints each change; exit 0 when nothing is left\n"),
     runFitCommand},
    {"convert",
     QT_TRANSLATE_NOOP("kelvane::CommandLine", "  kelvane convert FROM TO         a design as .kvf "
                                               "or readable .json, by the extensions\n"),
     runConvertCommand},
    {"batch",
     QT_TRANSLATE_NOOP(
         "kelvane::CommandLine",
         "  kelvane batch template.kvf data.csv -o outdir/ [--name COLUMN] [-j N] "
         "[--save-designs]\n"
         "                [--format png|bmp|jpg|svg|pdf|eps|dxf|tif] [--dpi N] [--fit] [options]\n"
         "                                  one seal per row, {{column}} in the texts filled in;\n"
         "                                  svg ... tif are made as export makes them; --fit\n"
         "                                  fits each filled-in design as fit does\n"),
     runBatchCommand},
    {"templates",
     QT_TRANSLATE_NOOP(
         "kelvane::CommandLine",
         "  kelvane templates               list the templates shipped with the program\n"),
     runTemplatesCommand},
    {"new",
     QT_TRANSLATE_NOOP(
         "kelvane::CommandLine",
         "  kelvane new TEMPLATE design.kvf write a template out as a design to start from\n"),
     runNewCommand},
    {"export",
     QT_TRANSLATE_NOOP(
         "kelvane::CommandLine",
         "  kelvane export [design.kvf] -o seal.svg|.pdf|.eps|.dxf|.tif|.png [--dpi N]\n"
         "                 [--colour as-designed|black|separations] [--page fit|square|a4]\n"
         "                 [--margin MM] [--mirror] [--negative] [--cut-line MM] [--marks]\n"
         "                                  artwork for production at true size: curves (SVG,\n"
         "                                  PDF, EPS, DXF) or one bit per pixel at N dpi (TIFF\n"
         "                                  Group 4, PNG; default 1200); the page the outline's\n"
         "                                  box plus the margin (default 2 mm), the shape size's\n"
         "                                  square, or for PDF A4 with the seal at the sheet\n"
         "                                  place; separations: PDF and EPS inks as spot colours;\n"
         "                                  --cut-line: the outline MM further out, a hairline in\n"
         "                                  the spot colour CutContour; --marks: crop and\n"
         "                                  registration marks, trim and bleed boxes\n"),
     runExportCommand},
    {"check-art",
     QT_TRANSLATE_NOOP(
         "kelvane::CommandLine",
         "  kelvane check-art [design.kvf] [--min-line 0.3] [--min-gap 0.3] [--min-text 1.5]\n"
         "                                  list lines, gaps and capitals (mm) too small to\n"
         "                                  engrave; exit 1 when anything is found, 2 when it\n"
         "                                  cannot run\n"),
     runCheckArtCommand},
    {"fonts",
     QT_TRANSLATE_NOOP(
         "kelvane::CommandLine",
         "  kelvane fonts [--forget]        print where the commands keep what the font\n"
         "                                  configuration answered them, and the families it\n"
         "                                  named; --forget: drop it, to be asked again\n"),
     runFontsCommand},
    {"stamp",
     QT_TRANSLATE_NOOP(
         "kelvane::CommandLine",
         "  kelvane stamp input.pdf [-o output.pdf] [--design d.kvf] [--page N|all|1,3-5]\n"
         "                [--at X,Y] [--rotate DEG] [--raster] [--force]\n"
         "                                  put the seal on pages of a PDF at its true size, "
         "centred\n"
         "                                  X,Y cm from the page's top-left corner (default: the\n"
         "                                  design's sheet place, page 1, output "
         "<input>-stamped.pdf);\n"
         "                                  --force stamps a signed PDF or replaces the input;\n"
         "                                  the seal is traced into outlines, --raster puts the\n"
         "                                  drawn picture instead\n"
         "                [--at-text TEXT [--offset X,Y] [--occurrence first|last|all]]\n"
         "                                  centre the seal on the words TEXT (moved X,Y mm),\n"
         "                                  looked for on every page unless --page names some\n"
         "                [--across [PAGES] [--edge right|left|top|bottom] [--slices-max N]]\n"
         "                                  one slice of the seal per page at the edge (default\n"
         "                                  all pages, right, at most 20 slices a seal); the\n"
         "                                  pages fanned out show the whole seal\n"
         "                [--jitter DEG] [--ink-effect LEVEL] [--seed S]\n"
         "                                  each page's seal turned within +-DEG and shifted\n"
         "                                  within 0.5 mm; ink pressed unevenly (0..100, a\n"
         "                                  picture of at least 600 dpi)\n"
         "  kelvane stamp a.pdf b.pdf ...|folder -o outdir/ [-j N] [options]\n"
         "                                  many PDFs sealed the same way into outdir; an\n"
         "                                  existing file there is replaced only with --force\n"),
     runPdfCommand},
    {"sign",
     QT_TRANSLATE_NOOP(
         "kelvane::CommandLine",
         "  kelvane sign input.pdf [-o output.pdf] (--cert company.p12 |\n"
         "               --nss-dir DIR --nick NAME [--pkcs11-module LIB])\n"
         "               [--password-file F | --password-env VAR] [--design d.kvf] [--page N]\n"
         "               [--at X,Y | --at-text TEXT [--offset X,Y] [--occurrence first|last]]\n"
         "               [--reason TEXT] [--location TEXT]\n"
         "               [--name FIELD] [--label] [--pades] [--allow-expired]\n"
         "                                  sign a PDF with the certificate; the seal at its true\n"
         "                                  size is the signature's appearance (default output\n"
         "                                  <input>-signed.pdf); without a password option the\n"
         "                                  password is asked for on the terminal; --at-text puts\n"
         "                                  the seal on the text's first (or last) place, on\n"
         "                                  --page when given, moved by --offset (mm)\n"),
     runPdfCommand},
    {"verify",
     QT_TRANSLATE_NOOP(
         "kelvane::CommandLine",
         "  kelvane verify input.pdf [--trust ca.pem]\n"
         "                                  check each signature of a PDF; exit 0 all valid,\n"
         "                                  1 any invalid or changed, 2 unreadable\n"),
     runPdfCommand},
};

// QT_TRANSLATE_NOOP only marks the text for translation under the kelvane::CommandLine context.
// translated() looks the text up when it is shown, so the context string must stay identical in
// both places.
const char* const kHelpHead = QT_TRANSLATE_NOOP(
    "kelvane::CommandLine", "Usage:\n"
                            "  kelvane                         open the window\n"
                            "  kelvane design.kvf              open the window with that design\n");
const char* const kHelpTail =
    QT_TRANSLATE_NOOP("kelvane::CommandLine", "  kelvane --help                  this text\n");

// What a request for help may look like.
bool isHelpRequest(const QString& word) {
    // Compared whole and case-sensitively, so "HELP" is not a help request. As a bare word it is
    // then usually answered as an unknown command by looksLikeCommand.
    return word == QLatin1String("--help") || word == QLatin1String("-h") ||
           word == QLatin1String("help");
}

// Linear scan of the small table. Returns nullptr for any word not listed, including the empty
// string.
const Command* findCommand(const QString& word) {
    for (const Command& c : kCommands)
        if (word == QLatin1String(c.name))
            return &c;
    return nullptr;
}

// A first argument that can only be meant as a command: a bare word, not an option for
// the window (Qt's "-style fusion") nor a file to open in it.
bool looksLikeCommand(const QString& word) {
    // Anything starting with '-' is left to the window, where Qt reads options such as -style.
    if (word.isEmpty() || word.startsWith(QLatin1Char('-')))
        return false;
    // A dot or a path separator marks a file name, so "design.kvf" or "out/seal" opens the window
    // even when no such file exists.
    for (QChar c : word)
        if (c == QLatin1Char('.') || c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return false;
    // A bare word naming an existing file in the current directory opens that file. Otherwise, for
    // example "rendr", it is taken as a mistyped command and answered as unknown instead of
    // opening the window.
    return !QFileInfo::exists(word);
}

// Every text of this file is looked up in the one context it was marked with.
QString translated(const char* text) {
    return QCoreApplication::translate("kelvane::CommandLine", text);
}

// Joins the head, then each command's lines in table order, then the tail. Each part already ends
// in a newline, so they join without separators.
QString usageText() {
    QString text = translated(kHelpHead);
    for (const Command& c : kCommands)
        text += translated(c.help);
    return text + translated(kHelpTail);
}

// Lines of the usage text an unknown command is answered with.
constexpr int kUnknownCommandHelpLines = 4;

int unknownCommand(const QString& word, QTextStream& err) {
    err << QCoreApplication::translate("kelvane::CommandLine", "kelvane: unknown command \"%1\"")
               .arg(word)
        << "\n";
    // In the untranslated text the first four lines are "Usage:", the two lines that open the
    // window, and the first line of render's entry. The short answer therefore shows how to open
    // the window and what a command looks like.
    const QStringList lines = usageText().split(QLatin1Char('\n'));
    // Also bounded by the line count, in case a translation makes the usage text shorter than four
    // lines.
    for (int i = 0; i < kUnknownCommandHelpLines && i < lines.size(); ++i)
        err << lines[i] << "\n";
    err << QCoreApplication::translate("kelvane::CommandLine",
                                       "Run \"kelvane --help\" for every command.\n");
    err.flush();
    // kExitUnknownCommand is 2, the same value as kExitCannotRun, so a script sees a mistyped
    // command as a command that could not run.
    return kExitUnknownCommand;
}

// Commands that draw no text but through the glyph layer: pictures opened from SVG or
// PDF (export, check-art) and the PDF commands' own labels draw through Qt's text.
const char* const kKeptFontAnswerCommands[] = {"render", "info",    "check",
                                               "fit",    "convert", "batch"};

} // namespace

bool usesKeptFontAnswers(const QStringList& args) {
    // Only the first argument is compared, and an empty list uses no kept answers. Commands
    // outside the list, such as export, check-art and the PDF commands, get false.
    for (const char* name : kKeptFontAnswerCommands)
        if (!args.isEmpty() && args.first() == QLatin1String(name))
            return true;
    return false;
}

QStringList fontAnswersHelperArgs() {
    // The helper is the fonts command with the single option --answer. isFontAnswersHelper
    // compares against this same list, so the two always agree.
    return {QStringLiteral("fonts"), QStringLiteral("--answer")};
}

bool isFontAnswersHelper(const QStringList& args) {
    // The whole list must match, so "fonts --answer --forget" or a lone "fonts" is not the helper.
    return args == fontAnswersHelperArgs();
}

bool isCommandLineRequest(const QStringList& args) {
    // No arguments at all opens the window.
    if (args.isEmpty())
        return false;
    const QString& first = args.first();
    // isHelpRequest and findCommand are tried before looksLikeCommand. This keeps "-h", which
    // starts with '-', headless, and keeps a command name headless even when a file of that name
    // exists in the current directory.
    return isHelpRequest(first) || findCommand(first) || looksLikeCommand(first);
}

namespace {

int runCommand(const QStringList& args) {
    // An empty list gives an empty word. findCommand never matches it, so it falls through to the
    // full usage text.
    const QString word = args.isEmpty() ? QString() : args.first();
    try {
        if (const Command* c = findCommand(word)) {
            // Only out is flushed here; runCommandLine flushes both streams again on the way out.
            const int code = c->run(args, out(), err());
            out().flush();
            return code;
        }
        // Help words and the empty word print the full usage and exit 0. Any other word gets the
        // short unknown-command answer on err.
        if (!word.isEmpty() && !isHelpRequest(word))
            return unknownCommand(word, err());
        // The full help adds the render options after the command list, under their own heading.
        out() << usageText()
              << QCoreApplication::translate("kelvane::CommandLine",
                                             "Options of render and batch:\n")
              << translated(kRenderOptionsHelp);
        out().flush();
        return 0;
    } catch (const KelvaneError& e) {
        // Whatever the command wrote before failing is flushed first, so on a shared terminal it
        // appears before the error line.
        out().flush();
        err() << "kelvane: " << e.message() << "\n";
        err().flush();
        // A KelvaneError that no routine caught, for example one thrown by CommandArgs for a bad
        // option, ends here with the same code runFinding gives.
        return kExitCannotRun;
    }
}

} // namespace

int runCommandLine(const QStringList& args) {
    const int code = runCommand(args);
    // Flushing both streams again covers the paths that wrote to one stream without flushing the
    // other, so all output is out before the code is returned.
    out().flush();
    err().flush();
    return code;
}

} // namespace kelvane
