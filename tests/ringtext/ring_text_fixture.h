#pragma once
// A start-up design with texts typed into its editors, and where colours landed on a
// drawing, for the ring text and centre text tests.
#include "document/seal_document.h"
#include "platform/canvas.h"

#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

namespace kelvane::test {

struct TypedText {
    QString text;
    int points = 15;
    Colour colour = 0;
    QString family = QStringLiteral("Arial");
};

// Appends pieces of text to document, each with its own size, colour and face.
inline void typeInto(QTextDocument& document, std::initializer_list<TypedText> pieces) {
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    for (const TypedText& p : pieces) {
        QTextCharFormat f;
        f.setFontFamilies({p.family});
        f.setFontPointSize(p.points);
        f.setForeground(toQColor(p.colour));
        cursor.insertText(p.text, f);
    }
}

// The start-up design, without centre pictures.
struct TextDesign {
    SealDocument doc;
    TextDesign() {
        resetToStartup(doc, QImage());
        for (auto& p : doc.CentrePictures)
            p.Shown = false;
    }
};

// Centre of the pixels of colour c, in pixels from the canvas centre; found = false when
// there is none.
struct ColourSpot {
    bool found = false;
    double x = 0, y = 0;
    int count = 0;
};
inline ColourSpot spotOf(const Canvas& canvas, Colour c) {
    ColourSpot s;
    double sx = 0, sy = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) == canvas.stored(c)) {
                sx += x;
                sy += y;
                ++s.count;
            }
    if (s.count > 0) {
        s.found = true;
        s.x = sx / s.count - canvas.width() / 2;
        s.y = sy / s.count - canvas.height() / 2;
    }
    return s;
}

constexpr Colour kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kCyan = 0xFFFF00;

} // namespace kelvane::test
