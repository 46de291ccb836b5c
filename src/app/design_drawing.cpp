#include "app/design_drawing.h"

#include "app/design_loading.h"
#include "app/render_pipeline.h"
#include "platform/errors.h"
#include <QCoreApplication>

namespace kelvane {

namespace {

// Everything drawn in a colour of its own but the glyphs, turned to paper for as long as
// the object lives. The centre pictures, which move nothing else, are left out.
class TextOnlyColours {
public:
    explicit TextOnlyColours(SealDocument& doc)
        : doc_(doc), frame_(doc.FrameColour), subPicture_(doc.Controls.UseSubPicture) {
        doc.FrameColour = kWhite;
        doc.Controls.UseSubPicture = false;
        for (int i = 1; i <= kCentrePictureCount; ++i) {
            pictures_[i] = doc.CentrePictures[i].Colour;
            shown_[i] = doc.CentrePictures[i].Shown;
            doc.CentrePictures[i].Colour = kWhite;
            doc.CentrePictures[i].Shown = false;
        }
        for (int i = 1; i <= kRingLineCount; ++i) {
            underlines_[i] = doc.RingLines[i].UnderlineColour;
            doc.RingLines[i].UnderlineColour = kWhite;
        }
    }
    ~TextOnlyColours() {
        doc_.FrameColour = frame_;
        doc_.Controls.UseSubPicture = subPicture_;
        for (int i = 1; i <= kCentrePictureCount; ++i) {
            doc_.CentrePictures[i].Colour = pictures_[i];
            doc_.CentrePictures[i].Shown = shown_[i];
        }
        for (int i = 1; i <= kRingLineCount; ++i)
            doc_.RingLines[i].UnderlineColour = underlines_[i];
    }
    TextOnlyColours(const TextOnlyColours&) = delete;
    TextOnlyColours& operator=(const TextOnlyColours&) = delete;

private:
    SealDocument& doc_;
    Colour frame_;
    bool subPicture_;
    std::array<Colour, kCentrePictureCount + 1> pictures_{};
    std::array<bool, kCentrePictureCount + 1> shown_{};
    std::array<Colour, kRingLineCount + 1> underlines_{};
};

} // namespace

void loadDesignForDrawing(SealDocument& doc, const QString& path) {
    loadStartupDesign(doc);
    if (!path.isEmpty())
        loadDesignFile(doc, path);
    if (!ShapeIsDefined(doc))
        throw KelvaneError(QCoreApplication::translate("kelvane::SealRendering", "Set the shape!"));
}

Canvas drawDesign(SealDocument& doc, int size) {
    RenderState state;
    return drawDesign(doc, size, state);
}

Canvas drawDesign(SealDocument& doc, int size, RenderState& state) {
    Canvas raster = Canvas::unpainted(size, size);
    // The drawing paints the background over every pixel; without a shape it draws nothing.
    if (!preview(doc, state, raster, PreviewOptions{true, true}))
        raster.whiteness();
    return raster;
}

InkMask drawTextMask(SealDocument& doc, int size) {
    Canvas canvas = Canvas::unpainted(size, size);
    return drawTextMask(doc, canvas);
}

InkMask drawTextMask(SealDocument& doc, Canvas& canvas) {
    TextOnlyColours textOnly(doc);
    RenderState state;
    // The frame and the inner contour, in the paper's colour, would leave no pixel.
    if (!preview(doc, state, canvas, PreviewOptions{.fullResolution = true, .drawBands = false}))
        canvas.whiteness();
    return inkMaskOf(canvas.image());
}

} // namespace kelvane
