/*
 * Copies a read DesignFile into the SealDocument. The full applyDesign moves the decoded pictures
 * in, replaces the three text documents' content, clamps the control values and copies the plain
 * values last. The variant with a file name decodes the content first and leaves the document
 * untouched when decoding fails. applyDocumentItems copies only the plain values, so pictures,
 * texts and controls keep what they held.
 */
#include "document/design_apply.h"

#include <QTextCursor>
#include <QTextDocumentFragment>
#include <algorithm>

namespace kelvane {

namespace {

// Each value is clamped to its control's range, so a file holding, say, TrackBar[1] = 300 sets
// Brightness to 254 instead of putting the control outside its range.
void applyControlValues(const DesignFile& f, ControlValues& cv) {
    cv.FramePictured = f.CheckBox[1];
    cv.SeparatorsInCorners = f.CheckBox[11];
    cv.QuotationMarks = f.CheckBox[14];
    cv.Brightness = std::clamp(f.TrackBar[1], 0, 254);
    cv.InkRed = std::clamp(f.TrackBar[2], 0, 255);
    cv.InkGreen = std::clamp(f.TrackBar[3], 0, 255);
    cv.InkBlue = std::clamp(f.TrackBar[4], 0, 255);
    cv.RasterSize = std::clamp<int>(f.UpDown[22], 250, 2800);
    cv.RotationAngle = std::clamp<int>(f.UpDown[39], -360, 360);
    cv.StrokeCount = std::clamp<int>(f.UpDown[40], 1, 10000);
    cv.SmudgeGap = std::clamp<int>(f.UpDown[41], 1, 20);
}

void applyValues(const DesignFile& f, SealDocument& doc) {
    // Only records 0 .. N+4 are read; the rest of the array keeps what it held.
    doc.ContourSegmentCount = f.ContourSegmentCount;
    std::copy(f.ContourSegments.begin(), f.ContourSegments.end(), doc.ContourSegments.begin());

    doc.RingLines = f.RingLines;
    doc.CurrentRingRow = f.CurrentRingRow;
    // ShapeSet and the polyline flags come back as saved, which lets parametersRead restore the
    // cross cursor for a shape that was not yet fixed.
    doc.ShapeKind = f.ShapeKind;
    doc.ActiveRingEditor = f.ActiveRingEditor;

    doc.InkColour = Colour(f.InkColour);
    doc.CentreCharHeightPercent = f.CentreCharHeightPercent;
    doc.CentreCharWidthPercent = f.CentreCharWidthPercent;
    doc.SpareInt = f.SpareInt;
    doc.PictureFrameCountShown = f.PictureFrameCountShown;
    doc.FrameColour = Colour(f.FrameColour);
    doc.PolygonCorners = f.PolygonCorners;
    doc.ContourRadiusXPx = f.ContourRadiusXPx;
    doc.ContourRadiusYPx = f.ContourRadiusYPx;
    doc.ContourRadiusPx = f.ContourRadiusPx;
    doc.ShapeSize = f.ShapeSize;
    doc.CurrentCentrePicture = f.CurrentCentrePicture;
    doc.ShapePanelMouseX = f.ShapePanelMouseX;
    doc.ShapePanelMouseY = f.ShapePanelMouseY;

    doc.AutoDistribution = f.AutoDistribution;
    doc.MinimalSpace = f.MinimalSpace;
    doc.SpareBool = f.SpareBool;
    doc.PolylineTrailingSegment = f.PolylineTrailingSegment;
    doc.PolylineDrawing = f.PolylineDrawing;
    doc.ShapeSet = f.ShapeSet;
    doc.SplitToSides = f.SplitToSides;
    doc.SmudgeMode = f.SmudgeMode;

    doc.SheetPlaceX = f.SheetPlaceX;
    doc.SheetPlaceY = f.SheetPlaceY;
    doc.SheetWidth = f.SheetWidth;
    doc.SheetHeight = f.SheetHeight;
    doc.CentreCharSpacing = f.CentreCharSpacing;
    doc.CentreLineSpacing = f.CentreLineSpacing;
    doc.InnerContourThickness = f.InnerContourThickness;
    doc.ContourInnerRadius = f.ContourInnerRadius;
    doc.CentreMmPerPoint = f.CentreMmPerPoint;
    doc.RingMmPerPoint = f.RingMmPerPoint;
    doc.RingCharSpacing = f.RingCharSpacing;
    doc.PictureFrameThicknessShown = f.PictureFrameThicknessShown;
    doc.FrameLine1Thickness = f.FrameLine1Thickness;
    doc.FrameLine2Thickness = f.FrameLine2Thickness;
    doc.FrameLineSpacing = f.FrameLineSpacing;
    doc.ContourRadius = f.ContourRadius;
    doc.ContourRadiusX = f.ContourRadiusX;
    doc.ContourRadiusY = f.ContourRadiusY;

    // Pictures are numbered from 1, and index 0 is never written. Bitmap and Vector are set only
    // by applyDesign, so applyDocumentItems leaves them as they were.
    for (int i = 1; i <= kCentrePictureCount; ++i) {
        const CentrePictureValues& v = f.Pictures[i];
        CentrePicture& p = doc.CentrePictures[i];
        p.OffsetX = v.OffsetX;
        p.OffsetY = v.OffsetY;
        p.Colour = Colour(v.Colour);
        p.OpenedColour = Colour(v.OpenedColour);
        p.WidthPercent = v.WidthPercent;
        p.HeightPercent = v.HeightPercent;
        p.Shown = v.Shown;
        p.AutoSize = v.AutoSize;
    }
    doc.PictureFrame = f.PictureFrame;
}

// The window's editors show the document's text objects, so their content is replaced
// rather than the objects. The target keeps its default font (the editors' Arial 15
// typing attributes): the RTF reader's document carries Qt's default font, and text
// without attributes of its own is not found in an RTF document.
void replaceText(QTextDocument& target, const QTextDocument& source) {
    // Clearing first and then inserting a fragment of the whole source replaces the content while
    // the target object, and so the editors showing it, stays the same.
    target.clear();
    QTextCursor(&target).insertFragment(QTextDocumentFragment(&source));
}

} // namespace

// content's pictures are moved out and left moved-from. The plain values come last, after the
// texts and controls.
void applyDesign(const DesignFile& design, DesignContent&& content, SealDocument& doc) {
    for (int i = 1; i <= kCentrePictureCount; ++i)
        doc.CentrePictures[i].Bitmap = std::move(content.CentrePictures[i]);
    for (int i = 1; i <= kCentrePictureCount; ++i)
        doc.CentrePictures[i].Vector = design.CentrePictureVector[i];
    for (int i = 1; i <= kRingLineCount; ++i)
        doc.UnderlinePictures[i] = std::move(content.UnderlinePictures[i]);
    replaceText(*doc.TopLines, *content.TopLines);
    replaceText(*doc.BottomLines, *content.BottomLines);
    replaceText(*doc.CentreLines, *content.CentreLines);
    applyControlValues(design, doc.Controls);
    applyValues(design, doc);
}

DesignFileResult applyDesign(const DesignFile& design, const QString& fileName, SealDocument& doc) {
    DesignContent content;
    // A failed decode returns its result without applying anything, so the caller can report it
    // with the document unchanged.
    DesignFileResult r = decodeDesignContent(design, fileName, content);
    if (r.ok())
        applyDesign(design, std::move(content), doc);
    return r;
}

void applyDocumentItems(const DesignFile& design, SealDocument& doc) {
    applyValues(design, doc);
}

} // namespace kelvane
