#include "frame/frame_sample.h"

#include "platform/number_text.h"
#include "platform/rounding.h"

#include <cmath>

namespace kelvane {

void drawFrameSample(const SealDocument& doc, Canvas& sample) {
    constexpr int w = kFrameSampleWidth, h = kFrameSampleHeight;
    sample.setSize(w, h);
    sample.whiteness();
    const double t1 = doc.FrameLine1Thickness, t2 = doc.FrameLine2Thickness;
    const double gap = doc.FrameLineSpacing;
    const double total = t1 + t2 + gap;
    // A zero or non-number total leaves the sample white and avoids dividing by zero.
    if (!(total > 0))
        return;
    //   y = 0  +-----------------+
    //          |     line 1      |   rows 0..y1 (the outline takes row y1)
    //   y1     +-----------------+
    //                 gap
    //   y2     +-----------------+
    //          |     line 2      |   rows y2..30
    //   y = 31 +-----------------+
    const int y1 = roundi(h * t1 / total);
    const int y2 = roundi(h * (t1 + gap) / total);
    const Colour c = doc.FrameColour;
    const QPoint line1[4] = {{0, y1}, {0, 0}, {w, 0}, {w, y1}};
    sample.polygon(line1, 4, c, c);
    const QPoint line2[4] = {{0, y2}, {w, y2}, {w, h}, {0, h}};
    sample.polygon(line2, 4, c, c);
}

QString steppedThicknessText(const QString& text, int step) {
    // The step counts tenths, and the absolute value is taken before it is added. A step of -10 on
    // "0.4" gives -0.6, which is then raised to 0.
    double v = std::abs(textToFloat(text)) + step / 10.0;
    if (v < 0)
        v = 0;
    return floatToText(v);
}

} // namespace kelvane
