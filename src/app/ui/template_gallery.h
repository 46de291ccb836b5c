#pragma once
// "File -> New from template...": the templates shipped with the program as a gallery of
// their pictures, drawn by the program; the chosen one opens as a new, untitled design.
#include <QDialog>

class QListWidget;

namespace kelvane {

class TForm1;

class TemplateGallery : public QDialog {
    Q_OBJECT
public:
    explicit TemplateGallery(QWidget* parent = nullptr);

    // The chosen template's name; empty while none is selected.
    QString chosenTemplate() const;
    QListWidget* list() const { return list_; }

private:
    QListWidget* list_;
};

// Puts the template into the window as "Open settings" would put a file, without a file
// name of its own: saving asks where.
bool openTemplateInWindow(TForm1& window, const QString& name);

// Shows the gallery and opens the chosen template.
void runTemplateGallery(TForm1& window);

} // namespace kelvane
