/*
 * Builds the rich-text editors' popup menu and routes each command to an editor looked up by
 * object name, not to the editor that opened the menu. Each action calls its N* handler with the
 * menu's parent widget as scope. popupTarget chooses the name from the design context's flags and
 * searches below the main window, or else below the scope's window.
 */
#include "ringtext/ui/editor_popup.h"

#include <QMenu>
#include <QTextEdit>

namespace kelvane {

namespace {

// The widget below which all three editors live: the main window when there is one.
QWidget* searchRoot(const DesignContext& ctx, QWidget* scope) {
    if (ctx.window)
        return ctx.window;
    return scope ? scope->window() : nullptr;
}

} // namespace

QTextEdit* popupTarget(const DesignContext& ctx, QWidget* scope) {
    QWidget* root = searchRoot(ctx, scope);
    if (!root)
        return nullptr;
    QString name = QStringLiteral("editorc");
    // Off the centre editor, ActiveRingEditor 2 chooses Editor2 and any other value chooses
    // Editor1.
    if (!ctx.popupOnCentreEditor)
        name =
            ctx.doc.ActiveRingEditor == 2 ? QStringLiteral("Editor2") : QStringLiteral("Editor1");
    // findChild searches only descendants, so the root itself is checked first in case it is the
    // editor.
    if (root->objectName() == name)
        return qobject_cast<QTextEdit*>(root);
    return root->findChild<QTextEdit*>(name);
}

void N4Click(const DesignContext& ctx, QWidget* scope) {
    if (QTextEdit* e = popupTarget(ctx, scope))
        e->cut();
}

void N11Click(const DesignContext& ctx, QWidget* scope) {
    if (QTextEdit* e = popupTarget(ctx, scope))
        e->copy();
}

void N12Click(const DesignContext& ctx, QWidget* scope) {
    if (QTextEdit* e = popupTarget(ctx, scope))
        e->paste();
}

QMenu* attachEditorPopup(const DesignContext& ctx, QTextEdit* editor, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    const std::pair<const char*, void (*)(const DesignContext&, QWidget*)> items[] = {
        {"N4", N4Click}, {"N11", N11Click}, {"N12", N12Click}};
    const QString texts[] = {QStringLiteral("Вырезать"), QStringLiteral("Копировать"),
                             QStringLiteral("Вставить")};
    for (int i = 0; i < 3; ++i) {
        QAction* a = menu->addAction(texts[i]);
        a->setObjectName(QString::fromLatin1(items[i].first));
        const auto command = items[i].second;
        // The slot holds ctx by reference, so the context must outlive the menu; the scope passed
        // is whatever widget the menu was parented to.
        QObject::connect(a, &QAction::triggered, menu,
                         [&ctx, menu, command] { command(ctx, menu->parentWidget()); });
    }
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(editor, &QWidget::customContextMenuRequested, menu,
                     [editor, menu](const QPoint& p) { menu->popup(editor->mapToGlobal(p)); });
    return menu;
}

} // namespace kelvane
