// The window module's entry: the whole window session, started by the program when it is
// run without a command.
#include "app/interface_language.h"
#include "app/module_entries.h"
#include "app/ui/main_window.h"
#include "platform/font_registry.h"

#include <QApplication>

extern "C" int kelvane_window_main(int* argc, char** argv) {
    // Anything on the command line is a design to open (a double-clicked .kvf file).
    QStringList designs;
    for (int i = 1; i < *argc; ++i)
        designs << QString::fromLocal8Bit(argv[i]);
    QApplication app(*argc, argv);
    // The program's folders: ~/.config/Kelvane/kelvane.conf (shared with the interface
    // language), ~/.local/share/Kelvane/kelvane for the recovery copy.
    QApplication::setOrganizationName(QStringLiteral("Kelvane"));
    QApplication::setApplicationName(QStringLiteral("kelvane"));
    QApplication::setApplicationVersion(QStringLiteral("1.2"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kelvane"));
    kelvane::installTranslations(app, kelvane::chooseLanguage(kelvane::currentLanguageSources()));
    kelvane::registerProgramFonts();
    return kelvane::runMainWindow(app, designs);
}
