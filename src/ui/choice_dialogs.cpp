#include "ui/choice_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>

namespace kelvane {

QString askFileToOpen(QWidget* window, const QString& filter) {
    return QFileDialog::getOpenFileName(window, QString(), QString(), filter);
}

std::optional<Colour> askColour(QWidget* window, Colour current) {
    const QColor c = QColorDialog::getColor(toQColor(current), window);
    if (!c.isValid())
        return std::nullopt;
    return fromQColor(c);
}

} // namespace kelvane
