// kelvane: the window without arguments, headless commands with them.
#include "app/interface_language.h"
#include "app/ui/main_window.h"
#include "cli/command_line.h"
#include "platform/font_registry.h"
#include "platform/qt_message_filter.h"

#include <QApplication>
#include <QGuiApplication>

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (kelvane::isCommandLineRequest(args)) {
        // Headless: no display is needed, whatever the session has.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The command line prints only its own messages.
        kelvane::dropRuntimeDirectoryNotice();
        QGuiApplication app(argc, argv);
        kelvane::installTranslations(app,
                                     kelvane::chooseLanguage(kelvane::currentLanguageSources()));
        kelvane::registerProgramFonts();
        return kelvane::runCommandLine(args);
    }
    QApplication app(argc, argv);
    // The program's folders: ~/.config/Kelvane/kelvane.conf (shared with the interface
    // language), ~/.local/share/Kelvane/kelvane for the recovery copy.
    QApplication::setOrganizationName(QStringLiteral("Kelvane"));
    QApplication::setApplicationName(QStringLiteral("kelvane"));
    QApplication::setApplicationVersion(QStringLiteral("1.2"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kelvane"));
    kelvane::installTranslations(app, kelvane::chooseLanguage(kelvane::currentLanguageSources()));
    kelvane::registerProgramFonts();
    // Anything else on the command line is a design to open (a double-clicked .kvf file).
    return kelvane::runMainWindow(app, args);
}
