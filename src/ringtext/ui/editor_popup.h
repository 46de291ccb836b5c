#pragma once
// PopupMenu1, the popup menu of the three rich-text editors: "Вырезать" (N4, cut),
// "Копировать" (N11, copy), "Вставить" (N12, paste). A command acts on the editor the
// shown page is about: on "Lines" the ring editor that last had the focus, on any other
// page the centre editor.
#include "ui/design_context.h"

class QMenu;
class QTextEdit;
class QWidget;

namespace kelvane {

// The editor a popup command acts on, found by object name below the window of scope.
QTextEdit* popupTarget(const DesignContext& ctx, QWidget* scope);

void N4Click(const DesignContext& ctx, QWidget* scope);  // cut
void N11Click(const DesignContext& ctx, QWidget* scope); // copy
void N12Click(const DesignContext& ctx, QWidget* scope); // paste

// Builds the menu under parent and shows it for editor's context-menu requests.
QMenu* attachEditorPopup(const DesignContext& ctx, QTextEdit* editor, QWidget* parent);

} // namespace kelvane
