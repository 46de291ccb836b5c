/*
 * Wraps the Qt file and colour dialogs that pages ask the user with, so tests can replace them.
 * The file dialog opens in the folder last remembered for the filter's file kind. Cancelling gives
 * an empty path or no colour.
 */
#include "ui/choice_dialogs.h"

#include "ui/program_settings.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QRegularExpression>

namespace kelvane {

// Only the patterns inside brackets are kept, with every non-alphanumeric stripped: "Pictures
// (*.bmp *.jpg);;All (*.*)" becomes "bmpjpg".
QString fileKindOfFilter(const QString& filter) {
    static const QRegularExpression patterns(QStringLiteral("\\(([^)]*)\\)"));
    QString kind;
    for (auto it = patterns.globalMatch(filter); it.hasNext();)
        kind += it.next().captured(1);
    kind.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
    return kind;
}

QString askFileToOpen(QWidget* window, const QString& filter) {
    // Files of one filter are one kind: the dialog opens where the last one was chosen.
    const QString kind = fileKindOfFilter(filter);
    const QString chosen =
        QFileDialog::getOpenFileName(window, QString(), lastFolder(kind), filter);
    rememberFolder(kind, chosen);
    return chosen;
}

std::optional<Colour> askColour(QWidget* window, Colour current) {
    // An invalid colour from the dialog means it was cancelled.
    const QColor c = QColorDialog::getColor(toQColor(current), window);
    if (!c.isValid())
        return std::nullopt;
    return fromQColor(c);
}

} // namespace kelvane
