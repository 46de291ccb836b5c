#pragma once
// The complete description of one seal design, with its start-up values. A plain record:
// change handlers write it, the drawing reads it, the parameter file saves it.
//
// Lengths are millimetres (origin at the seal's centre, x right, y down), sheet values
// centimetres, colours 0x00BBGGRR, flags bool.
#include "platform/colour.h"

#include <QImage>
#include <QTextDocument>
#include <array>
#include <cstdint>
#include <memory>

namespace kelvane {

enum ShapeKindValue : std::uint8_t {
    kShapeNone = 0, // only while a parameter file is read
    kShapePolyline = 1,
    kShapePolygon = 2,
    kShapeEllipse = 3,
    kShapeCircle = 4,
    kShapeRectangle = 5,
};

constexpr int kMaxContourSegments = 999;
constexpr int kRingLineCount = 50;
constexpr int kCentrePictureCount = 5;

struct ContourSegment {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// Settings of a band of repeated pictures (the picture frame, a row's underline).
struct PictureBand {
    double Thickness = 0;
    std::int32_t Count = 1;
    bool Uniform = true;
    bool EachSide = false;
};

struct RingLine {
    std::uint8_t SeparatorKind = 1;
    // The four underline fields form the row's PictureBand (underlineBand()).
    double UnderlineThickness = 0.0;
    std::int32_t UnderlinePictureCount = 40;
    bool UnderlineUniform = true;
    bool UnderlineEachSide = false;
    std::int32_t CharWidthPercent = 100;
    std::int32_t CharHeightPercent = 100;
    std::int32_t Alignment = 0; // 0 bottom, 1 top, 2 centre
    double HeadYield = 0.0;
    double FootYield = 0.1;
    bool UnderlinePictured = false;
    bool Inverted = false;
    std::int32_t OffsetPercent = 0;
    Colour UnderlineColour = 0;

    PictureBand underlineBand() const {
        return {UnderlineThickness, UnderlinePictureCount, UnderlineUniform, UnderlineEachSide};
    }
};

// The largest SVG or PDF a picture keeps as its vector original.
constexpr qsizetype kMaxVectorPictureBytes = 32 * 1024 * 1024;

struct CentrePicture {
    QImage Bitmap; // one bit per pixel (QImage::Format_Mono)
    // The SVG or PDF the bitmap was drawn from, for production files to take its own
    // curves; empty for a picture opened from a bitmap. Readable designs keep it, the
    // parameter file has no place for it.
    QByteArray Vector;
    bool Shown = false;
    bool AutoSize = true;
    std::int32_t WidthPercent = 90;
    std::int32_t HeightPercent = 90;
    double OffsetX = 0.0;
    double OffsetY = 0.0;
    kelvane::Colour Colour = 0;
    kelvane::Colour OpenedColour = 0;
};

// Values whose home is a control's state (a check box, a track bar, an editor's rich
// text, a picture on the form). The drawing and the parameter file read them here; the
// window keeps them in step with its controls.
struct ControlValues {
    bool FramePictured = false;                // CheckBox1 "Pictured"
    QImage FramePicture;                       // Imageramka, one bit per pixel; never empty
    bool QuotationMarks = false;               // CheckBox14
    bool SeparatorsInCorners = false;          // CheckBox11, read by no drawing step
    int Brightness = 127;                      // TrackBar1, 0..254
    int InkRed = 0, InkGreen = 0, InkBlue = 0; // TrackBar2..4
    int RasterSize = 1000;                     // UpDown22 / Edit13, 250..2800
    int StrokeCount = 1000;                    // UpDown40 / Edit17, 1..10000
    int SmudgeGap = 3;                         // UpDown41 / Edit18, 1..20
    int ClickAction = 0;                       // ComboBox2: 0 None, 1 Fill, 2 Correction
    int RotationAngle = 0;                     // UpDown39 / Edit14, -360..360
    bool SmearedRotation = false;              // CheckBox17
    bool UseSubPicture = false;                // CheckBox18
    QImage SubPicture;                         // Image6, empty until opened
    QByteArray SubPictureVector;               // its SVG or PDF, empty for a bitmap
    int SubPictureWidthPercent = 100;          // TrackBar5, 1..200
    int SubPictureHeightPercent = 100;         // TrackBar6, 1..200
};

struct SealDocument {
    SealDocument();
    ~SealDocument();
    SealDocument(const SealDocument&) = delete;
    SealDocument& operator=(const SealDocument&) = delete;

    // Contour
    std::uint8_t ShapeKind = kShapeCircle;
    std::int32_t ShapeSize = 40;
    double ContourRadius = 19.0;
    double ContourRadiusX = 19.0;
    double ContourRadiusY = 19.0;
    std::int32_t PolygonCorners = 3;
    std::int32_t ContourSegmentCount = 0;
    std::array<ContourSegment, 1001> ContourSegments{};
    bool ShapeSet = true;
    bool PolylineDrawing = false;
    bool PolylineTrailingSegment = false;
    std::int32_t ContourRadiusPx = 71, ContourRadiusXPx = 71, ContourRadiusYPx = 71;
    std::int32_t ShapePanelMouseX = 0, ShapePanelMouseY = 0;
    double ContourInnerRadius = 0;

    // Frame
    double FrameLine1Thickness = 0.4;
    double FrameLine2Thickness = 0.2;
    double FrameLineSpacing = 0.4;
    Colour FrameColour = 0;
    PictureBand PictureFrame{1.5, 40, true, false};
    double PictureFrameThicknessShown = 1.5;
    std::int32_t PictureFrameCountShown = 40;

    // Ring rows: index 1..50 (entry 0 unused, so that row n is RingLines[n])
    std::array<RingLine, kRingLineCount + 1> RingLines{};
    std::array<QImage, kRingLineCount + 1> UnderlinePictures{};
    std::uint8_t CurrentRingRow = 1;
    std::uint8_t ActiveRingEditor = 1;
    double RingMmPerPoint = 0.2;
    double RingCharSpacing = 0.2;
    bool AutoDistribution = true;
    bool MinimalSpace = false;
    bool SplitToSides = false;

    // Centre
    double CentreMmPerPoint = 0.5;
    std::int32_t CentreCharWidthPercent = 100;
    std::int32_t CentreCharHeightPercent = 100;
    double CentreCharSpacing = 0.1;
    double CentreLineSpacing = 0.1;
    double InnerContourThickness = 0.3;
    std::array<CentrePicture, kCentrePictureCount + 1> CentrePictures{}; // 1..5
    std::int32_t CurrentCentrePicture = 1;
    double SubPictureOffsetX = 0.0, SubPictureOffsetY = 0.0;

    // Ink and editing
    Colour InkColour = 0;
    bool SmudgeMode = true;

    // Sheet placement (cm)
    double SheetWidth = 21.0;
    double SheetHeight = 29.7;
    double SheetPlaceX = 10.5;
    double SheetPlaceY = 10.0;

    // The rich text of the three editors; the window's QTextEdits show these documents.
    std::unique_ptr<QTextDocument> TopLines, BottomLines, CentreLines;

    ControlValues Controls;

    // Values only the parameter file carries.
    std::int32_t SpareInt = 0;
    bool SpareBool = false;
};

// Start-up pictures of the design, drawn by the program.
QImage defaultFramePicture();     // 50 x 20 black triangle, one bit per pixel
QImage defaultUnderlinePicture(); // the sample of every row's pictured underline

// Gives doc every start-up value (fields, editors with their Arial 15 pt typing
// attributes, pictures). Centre pictures start as centreSample.
void resetToStartup(SealDocument& doc, const QImage& centreSample);

// False when there is no contour to draw ("Set the shape!").
bool ShapeIsDefined(const SealDocument& doc);

} // namespace kelvane
