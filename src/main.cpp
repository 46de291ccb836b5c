// kelvane: the window without arguments, headless commands with them.
//
// The program itself holds only what the drawing commands need; the window and the
// commands on PDF files are modules it loads when they run (app/module_entries.h).
#include "app/interface_language.h"
#include "cli/command_line.h"
#include "modules/module_loading.h"
#include "platform/font_answer_store.h"
#include "platform/font_registry.h"
#include "platform/qt_message_filter.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (!kelvane::isCommandLineRequest(args))
        return kelvane::runWindowModule(argc, argv);
    // Headless: no display is needed, whatever the session has. Qt's smallest platform
    // with its fontconfig font database draws the same glyphs as the offscreen one,
    // without loading that one's X11 and GL parts.
    qputenv("QT_QPA_PLATFORM", "minimal:enable_fonts");
    // The command line prints only its own messages.
    kelvane::dropRuntimeDirectoryNotice();
    // Reading the whole font configuration costs a small command more than its drawing:
    // a command whose texts are all glyphs answers from what earlier commands kept.
    const kelvane::RememberedFontsSetup fonts{kelvane::defaultFontAnswersFile(),
                                              kelvane::fontAnswersHelperArgs()};
    bool keptFonts = false;
    if (kelvane::isFontAnswersHelper(args))
        kelvane::keepFontAnswers(fonts);
    else if (kelvane::usesKeptFontAnswers(args))
        keptFonts = kelvane::startRememberedFonts(fonts);
    QGuiApplication app(argc, argv);
    kelvane::installTranslations(app, kelvane::chooseLanguage(kelvane::currentLanguageSources()));
    if (!keptFonts)
        kelvane::registerProgramFonts();
    const int code = kelvane::runCommandLine(args);
    kelvane::saveRememberedFonts();
    // Every file the command wrote is closed and its messages are out: taking down Qt's
    // fonts, plugins and application would cost a small command a twentieth of its time.
    std::fflush(nullptr);
    std::_Exit(code);
}
