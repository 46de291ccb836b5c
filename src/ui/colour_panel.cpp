/*
 * Shows a caption on a raised panel whose background and text colours are kept as 24-bit values.
 */
#include "ui/colour_panel.h"

#include <QMouseEvent>

namespace kelvane {

ColourPanel::ColourPanel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    restyle();
}

void ColourPanel::setColour(Colour c) {
    // Masking keeps the low 24 bits and drops any higher byte.
    colour_ = c & 0xFFFFFF;
    restyle();
}

void ColourPanel::setFontColour(Colour c) {
    fontColour_ = c & 0xFFFFFF;
    restyle();
}

void ColourPanel::restyle() {
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(colour_));
    p.setColor(QPalette::WindowText, toQColor(fontColour_));
    setPalette(p);
}

void ColourPanel::mouseReleaseEvent(QMouseEvent* event) {
    // A release after the pointer was dragged outside the panel is not a click.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace kelvane
