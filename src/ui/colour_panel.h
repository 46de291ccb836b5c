#pragma once
// ColourPanel: a flat panel that shows a colour with a caption in a font colour of its
// own (the colour choosers "Choose", Panel3/4/5 and the sheet Panel7). clicked() on a
// mouse release inside it.
#include "platform/colour.h"

#include <QLabel>

namespace kelvane {

class ColourPanel : public QLabel {
    Q_OBJECT
public:
    explicit ColourPanel(const QString& caption = QString(), QWidget* parent = nullptr);

    Colour colour() const { return colour_; }
    Colour fontColour() const { return fontColour_; }
    void setColour(Colour c);
    void setFontColour(Colour c);
    // Colour c with its inverse as the caption colour (255 minus each channel).
    void setColourWithInverseCaption(Colour c) {
        setColour(c);
        setFontColour(inverseColour(c));
    }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void restyle();
    Colour colour_ = 0xFFFFFF, fontColour_ = 0;
};

} // namespace kelvane
