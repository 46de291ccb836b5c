/*
 * Checks every double of a read design for NaN or infinity and reports the first one as a BadValue
 * fault that names the value and its parameter-file item. One NumberCheck is passed through four
 * walkers in turn: contour segments, ring rows, document values, then centre pictures. Their call
 * order decides which fault is reported when several numbers are bad.
 */
#include "document/design_numbers.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace kelvane {

namespace {

// Walks the numbers of a design in file order and keeps the first that is not finite.
class NumberCheck {
public:
    // Only the first non-finite value is kept: once bad_ holds a message every later call is
    // ignored, so a NaN in segment 0 hides an infinity in row 1.
    void operator()(double v, const QString& name) {
        if (bad_.isEmpty() && !std::isfinite(v))
            bad_ = QCoreApplication::translate("kelvane::DesignNumbers",
                                               "%1 is %2, not a finite number")
                       .arg(name, spelled(v));
    }
    // Empty until a non-finite value has been seen; checkDesignNumbers treats empty as success.
    const QString& fault() const { return bad_; }

private:
    // Called only for non-finite values, so anything that is not NaN is an infinity and its sign
    // picks the wording.
    static QString spelled(double v) {
        if (std::isnan(v))
            return QCoreApplication::translate("kelvane::DesignNumbers", "NaN");
        return v > 0 ? QCoreApplication::translate("kelvane::DesignNumbers", "infinite")
                     : QCoreApplication::translate("kelvane::DesignNumbers", "minus infinite");
    }
    QString bad_;
};

void checkSegments(const DesignFile& d, NumberCheck& check) {
    // Only segments up to kSegmentRecordCapacity are checked; any stored beyond that count are not
    // looked at.
    const int n = std::min<int>(int(d.ContourSegments.size()), kSegmentRecordCapacity);
    for (int i = 0; i < n; ++i) {
        const ContourSegment& s = d.ContourSegments[i];
        // Segments are counted from 0, so a NaN X2 in the fourth segment reads "contour segment 3
        // (item 2) is NaN, not a finite number".
        const QString name =
            QCoreApplication::translate("kelvane::DesignNumbers", "contour segment %1 (item 2)")
                .arg(i);
        for (double v : {s.X1, s.Y1, s.X2, s.Y2})
            check(v, name);
    }
}

void checkRingLines(const DesignFile& d, NumberCheck& check) {
    // Rows run from 1 to kRingLineCount inclusive; RingLines[0] is not checked.
    for (int n = 1; n <= kRingLineCount; ++n) {
        const RingLine& r = d.RingLines[n];
        const QString row =
            QCoreApplication::translate("kelvane::DesignNumbers", "row %1 (item 15)").arg(n);
        check(r.UnderlineThickness,
              QCoreApplication::translate("kelvane::DesignNumbers", "the underline thickness of %1")
                  .arg(row));
        check(
            r.HeadYield,
            QCoreApplication::translate("kelvane::DesignNumbers", "the head yield of %1").arg(row));
        check(
            r.FootYield,
            QCoreApplication::translate("kelvane::DesignNumbers", "the foot yield of %1").arg(row));
    }
}

// Each name goes into the message as written, for example "SheetWidth (item 19) is infinite, not a
// finite number".
void checkDocumentValues(const DesignFile& d, NumberCheck& check) {
    const struct {
        const char* name;
        double value;
    } values[] = {
        {"SheetPlaceX", d.SheetPlaceX},
        {"SheetPlaceY", d.SheetPlaceY},
        {"SheetWidth", d.SheetWidth},
        {"SheetHeight", d.SheetHeight},
        {"CentreCharSpacing", d.CentreCharSpacing},
        {"CentreLineSpacing", d.CentreLineSpacing},
        {"InnerContourThickness", d.InnerContourThickness},
        {"ContourInnerRadius", d.ContourInnerRadius},
        {"CentreMmPerPoint", d.CentreMmPerPoint},
        {"RingMmPerPoint", d.RingMmPerPoint},
        {"PathLength", d.PathLength},
        {"RingCharSpacing", d.RingCharSpacing},
        {"PictureFrameThicknessShown", d.PictureFrameThicknessShown},
        {"IncrementStep", d.IncrementStep},
        {"FrameLine1Thickness", d.FrameLine1Thickness},
        {"FrameLine2Thickness", d.FrameLine2Thickness},
        {"FrameLineSpacing", d.FrameLineSpacing},
        {"ContourRadius", d.ContourRadius},
        {"ContourRadiusX", d.ContourRadiusX},
        {"ContourRadiusY", d.ContourRadiusY},
    };
    for (const auto& v : values)
        check(v.value, QCoreApplication::translate("kelvane::DesignNumbers", "%1 (item 19)")
                           .arg(QLatin1String(v.name)));
}

void checkPictures(const DesignFile& d, NumberCheck& check) {
    // All X offsets are walked before any Y offset, following items 20 and 21, so an infinite Y
    // offset of picture 1 is reported only when every X offset is finite.
    for (int i = 1; i <= kCentrePictureCount; ++i)
        check(d.Pictures[i].OffsetX,
              QCoreApplication::translate("kelvane::DesignNumbers",
                                          "the X offset of centre picture %1 (item 20)")
                  .arg(i));
    for (int i = 1; i <= kCentrePictureCount; ++i)
        check(d.Pictures[i].OffsetY,
              QCoreApplication::translate("kelvane::DesignNumbers",
                                          "the Y offset of centre picture %1 (item 21)")
                  .arg(i));
    // Checked last, so it is reported only when every earlier number in the design is finite.
    check(d.PictureFrame.Thickness,
          QCoreApplication::translate("kelvane::DesignNumbers",
                                      "the picture frame thickness (item 28)"));
}

} // namespace

DesignFileResult checkDesignNumbers(const DesignFile& design, const QString& fileName) {
    NumberCheck check;
    checkSegments(design, check);
    checkRingLines(design, check);
    checkDocumentValues(design, check);
    checkPictures(design, check);
    // No fault gives a default-constructed result, which is ok().
    if (check.fault().isEmpty())
        return {};
    return DesignFileResult::failure(DesignFileFault::BadValue, fileName, check.fault());
}

} // namespace kelvane
