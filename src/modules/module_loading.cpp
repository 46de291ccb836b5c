#include "modules/module_loading.h"

#include "platform/errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <dlfcn.h>

namespace kelvane {

namespace {

// The folder that holds the program itself, whatever the current folder and however it
// was started.
QString programFolder() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QString moduleFileName(const char* module) {
    return QStringLiteral("libkelvane-%1.so").arg(QLatin1String(module));
}

// Where the modules may be, in order: beside the program (the build tree), then the
// modules' folder of an installed program, found from the program's own folder so that
// an installation under any prefix finds its modules.
QStringList moduleFolders() {
    const QString folder = programFolder();
    return {folder, QDir::cleanPath(folder + QStringLiteral("/" KELVANE_MODULE_DIR_FROM_PROGRAM))};
}

QString cannotLoad(const char* module, const QString& reason) {
    return QCoreApplication::translate("kelvane::Modules", "cannot load %1: %2")
        .arg(moduleFileName(module), reason);
}

void* openModule(const char* module) {
    QString reason;
    for (const QString& folder : moduleFolders()) {
        const QString path = folder + QLatin1Char('/') + moduleFileName(module);
        if (!QFileInfo::exists(path))
            continue;
        // Every symbol bound now: a module that does not fit the program fails here, with
        // the loader's reason, not in the middle of its work.
        if (void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL))
            return handle;
        reason = QString::fromLocal8Bit(dlerror());
    }
    if (reason.isEmpty())
        reason = QCoreApplication::translate("kelvane::Modules", "not found in %1")
                     .arg(moduleFolders().join(QStringLiteral(", ")));
    throw KelvaneError(cannotLoad(module, reason));
}

} // namespace

void* moduleSymbol(const ModuleEntry& entry) {
    void* handle = openModule(entry.module);
    void* symbol = dlsym(handle, entry.symbol);
    if (!symbol)
        throw KelvaneError(cannotLoad(entry.module, QString::fromLocal8Bit(dlerror())));
    return symbol;
}

int runWindowModule(int& argc, char** argv) {
    try {
        const auto run =
            reinterpret_cast<decltype(&kelvane_window_main)>(moduleSymbol(kWindowEntry));
        return run(&argc, argv);
    } catch (const KelvaneError& e) {
        std::fprintf(stderr, "kelvane: %s\n", e.message().toLocal8Bit().constData());
        return 2;
    }
}

} // namespace kelvane
