/*
 * Sets up a seal design's start-up state. The constructor gives each of the three editors its own
 * document with Arial 15 pt and no undo history. resetToStartup writes the contour, frame,
 * ring-row, centre, ink, sheet and control values back to their start values. The program-drawn
 * triangle serves both as the frame picture and as every row's underline sample. ShapeIsDefined
 * tells whether the contour has anything to draw.
 */
#include "document/seal_document.h"

#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>

namespace kelvane {

namespace {

// A rich-text editor's document with the typing attributes the editors start with.
std::unique_ptr<QTextDocument> newEditorDocument() {
    auto doc = std::make_unique<QTextDocument>();
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(15);
    doc->setDefaultFont(f);
    doc->setUndoRedoEnabled(false);
    return doc;
}

} // namespace

SealDocument::SealDocument()
    : TopLines(newEditorDocument()), BottomLines(newEditorDocument()),
      CentreLines(newEditorDocument()) {}

SealDocument::~SealDocument() = default;

QImage defaultFramePicture() {
    // 50 x 20, white with a black triangle: apex the single pixel in column 25 of the
    // top row, base the whole bottom row.
    QImage img(50, 20, QImage::Format_Mono);
    img.setColor(0, 0xFF000000u); // index 0 black
    img.setColor(1, 0xFFFFFFFFu); // index 1 white
    // Fill with index 1 so the whole bitmap starts white before the triangle is set in index 0.
    img.fill(1);
    for (int y = 0; y < 20; ++y) {
        // half-width grows linearly from 0 at the top to 25 at the bottom
        const double half = 25.0 * y / 19.0;
        // At y = 19 half is 25, so every x from 0 to 49 passes and the bottom row is solid; at y =
        // 0 only x = 25 passes.
        for (int x = 0; x < 50; ++x)
            if (std::abs(x - 25) <= half)
                img.setPixel(x, y, 0);
    }
    return img;
}

QImage defaultUnderlinePicture() {
    return defaultFramePicture();
}

void resetToStartup(SealDocument& doc, const QImage& centreSample) {
    doc.ShapeKind = kShapeCircle;
    doc.ShapeSize = 40;
    doc.ContourRadius = doc.ContourRadiusX = doc.ContourRadiusY = 19.0;
    doc.PolygonCorners = 3;
    doc.ContourSegmentCount = 0;
    // Clears all 1001 segment slots, not only the first ContourSegmentCount, so no stale points
    // survive.
    doc.ContourSegments.fill(ContourSegment{});
    doc.ShapeSet = true;
    doc.PolylineDrawing = doc.PolylineTrailingSegment = false;
    doc.ContourRadiusPx = doc.ContourRadiusXPx = doc.ContourRadiusYPx = 71;
    doc.ShapePanelMouseX = doc.ShapePanelMouseY = 0;
    doc.ContourInnerRadius = 0;

    doc.FrameLine1Thickness = 0.4;
    doc.FrameLine2Thickness = 0.2;
    doc.FrameLineSpacing = 0.4;
    doc.FrameColour = 0;
    doc.PictureFrame = PictureBand{1.5, 40, true, false};
    doc.PictureFrameThicknessShown = 1.5;
    doc.PictureFrameCountShown = 40;

    const QImage underline = defaultUnderlinePicture();
    // Rows run 1..kRingLineCount; entry 0 is left as it is because row n lives at RingLines[n].
    for (int i = 1; i <= kRingLineCount; ++i) {
        doc.RingLines[i] = RingLine{};
        doc.UnderlinePictures[i] = underline;
    }
    // Only row 1 starts with a head yield of 0.2; every other row keeps RingLine's 0.0.
    doc.RingLines[1].HeadYield = 0.2;
    doc.CurrentRingRow = 1;
    doc.ActiveRingEditor = 1;
    doc.RingMmPerPoint = 0.2;
    doc.RingCharSpacing = 0.2;
    doc.AutoDistribution = true;
    doc.MinimalSpace = false;
    doc.SplitToSides = false;

    doc.CentreMmPerPoint = 0.5;
    doc.CentreCharWidthPercent = doc.CentreCharHeightPercent = 100;
    doc.CentreCharSpacing = doc.CentreLineSpacing = 0.1;
    doc.InnerContourThickness = 0.3;
    for (int i = 1; i <= kCentrePictureCount; ++i) {
        doc.CentrePictures[i] = CentrePicture{};
        // Each centre picture gets its own one-bit copy of the sample, whatever format the sample
        // arrives in.
        doc.CentrePictures[i].Bitmap = centreSample.convertToFormat(QImage::Format_Mono);
    }
    doc.CentrePictures[1].Shown = true;
    doc.CurrentCentrePicture = 1;
    doc.SubPictureOffsetX = doc.SubPictureOffsetY = 0.0;

    doc.InkColour = 0;
    doc.SmudgeMode = true;
    doc.SheetWidth = 21.0;
    doc.SheetHeight = 29.7;
    doc.SheetPlaceX = 10.5;
    doc.SheetPlaceY = 10.0;

    // Only the text is emptied; the documents themselves are kept, so the editors showing them
    // stay attached.
    for (QTextDocument* t : {doc.TopLines.get(), doc.BottomLines.get(), doc.CentreLines.get()})
        t->clear();

    doc.Controls = ControlValues{};
    // ControlValues{} leaves FramePicture empty, but it must never be empty, so it is set right
    // after.
    doc.Controls.FramePicture = defaultFramePicture();
    doc.SpareInt = 0;
    doc.SpareBool = false;
}

bool ShapeIsDefined(const SealDocument& doc) {
    // A polygon, ellipse, circle or rectangle fails only when ShapeSet is false; a polyline or
    // kShapeNone passes this test.
    if (!doc.ShapeSet && doc.ShapeKind > kShapePolyline)
        return false;
    // A polyline needs one segment, or two while PolylineDrawing is on: count 1 while drawing
    // gives false, count 1 afterwards gives true.
    if (doc.ShapeKind == kShapePolyline &&
        (doc.ContourSegmentCount == 0 || (doc.PolylineDrawing && doc.ContourSegmentCount == 1)))
        return false;
    return true;
}

} // namespace kelvane
