#pragma once
// The question a design with unsaved changes gets before anything replaces it or the
// program ends: "Save changes to <name>?" with Save, Discard and Cancel.
#include <QString>

class QWidget;

namespace kelvane {

enum class UnsavedChoice { Save, Discard, Cancel };

QString unsavedChangesQuestion(const QString& designName);

// Asks with a message box; closing the box is Cancel.
UnsavedChoice askUnsavedChanges(QWidget* parent, const QString& question);

} // namespace kelvane
