#include "app/ui/program_shortcuts.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>

namespace kelvane {

ProgramShortcuts::ProgramShortcuts(QList<QAction*> actions, QObject* parent)
    : QObject(parent), actions_(std::move(actions)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool ProgramShortcuts::eventFilter(QObject* watched, QEvent* event) {
    // A focused widget accepts ShortcutOverride to keep a key for itself; refusing the
    // override lets the shortcut map run the program's action instead.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* a : actions_)
            if (a->isEnabled() && a->shortcut() == pressed) {
                event->ignore();
                return true;
            }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kelvane
