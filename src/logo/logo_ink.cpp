#include "logo/logo_ink.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QTextItem>
#include <algorithm>

namespace kelvane {

namespace {

// The logo is painted this many units across its longer side. Cutting paper out of ink
// flattens curves into lines to within half a unit: a thousandth of a millimetre on a
// 100 mm logo. Shapes that need no cutting keep their curves exactly.
constexpr double kPaintUnits = 100000.0;
constexpr int kChannelMax = 255;

// What a painted shape is: ink, paper or nothing at all.
enum class Paint { None, Ink, Paper };

// A brush's colour over white at the painter's opacity; a gradient counts as the colour
// in its middle.
QColor brushColour(const QBrush& brush) {
    if (const QGradient* g = brush.gradient(); g && !g->stops().isEmpty()) {
        const auto& stops = g->stops();
        return stops[stops.size() / 2].second;
    }
    return brush.color();
}

Paint paintOf(const QBrush& brush, double opacity, int threshold) {
    if (brush.style() == Qt::NoBrush)
        return Paint::None;
    const QColor c = brushColour(brush);
    const double a = c.alphaF() * opacity;
    if (a <= 0)
        return Paint::None;
    auto over = [a](int channel) { return kChannelMax - a * (kChannelMax - channel); };
    const bool ink =
        over(c.red()) <= threshold || over(c.green()) <= threshold || over(c.blue()) <= threshold;
    return ink ? Paint::Ink : Paint::Paper;
}

// A paint engine that draws nothing and keeps every filled or stroked shape as a path in
// device coordinates, sorted into ink and paper.
class InkRecorder : public QPaintEngine {
public:
    explicit InkRecorder(int threshold)
        : QPaintEngine(QPaintEngine::AllFeatures), threshold_(threshold) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& s) override {
        const QPaintEngine::DirtyFlags f = s.state();
        if (f & DirtyTransform)
            transform_ = s.transform();
        if (f & DirtyBrush)
            brush_ = s.brush();
        if (f & DirtyPen)
            pen_ = s.pen();
        if (f & DirtyOpacity)
            opacity_ = s.opacity();
        if (f & DirtyClipEnabled)
            clipOn_ = s.isClipEnabled();
        if (f & DirtyClipPath) {
            clip_ = transform_.map(s.clipPath());
            clipOn_ = s.clipOperation() != Qt::NoClip;
        }
        if (f & DirtyClipRegion) {
            QPainterPath p;
            p.addRegion(s.clipRegion());
            clip_ = transform_.map(p);
            clipOn_ = s.clipOperation() != Qt::NoClip;
        }
    }

    void drawPath(const QPainterPath& path) override {
        add(transform_.map(path), paintOf(brush_, opacity_, threshold_));
        if (pen_.style() != Qt::NoPen && pen_.widthF() >= 0) {
            QPainterPathStroker stroker(pen_);
            if (pen_.isCosmetic() || pen_.widthF() == 0)
                // A hairline is a device pixel wide: as thin as the logo's units allow.
                stroker.setWidth(1.0 / std::max(1e-12, std::abs(transform_.m11())));
            QPainterPath outline = stroker.createStroke(path);
            outline.setFillRule(Qt::WindingFill);
            add(transform_.map(outline), paintOf(pen_.brush(), opacity_, threshold_));
        }
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPainterPath path;
        path.moveTo(points[0]);
        for (int i = 1; i < count; ++i)
            path.lineTo(points[i]);
        if (mode == PolylineMode) {
            const QBrush brush = brush_;
            brush_ = Qt::NoBrush;
            drawPath(path);
            brush_ = brush;
            return;
        }
        path.closeSubpath();
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        drawPath(path);
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        QPainterPath path;
        path.addText(p, item.font(), item.text());
        const QBrush brush = brush_;
        const QPen pen = pen_;
        brush_ = pen_.brush(); // text is painted in the pen's colour
        pen_ = Qt::NoPen;
        drawPath(path);
        brush_ = brush;
        pen_ = pen;
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { complete_ = false; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        complete_ = false;
    }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {
        complete_ = false;
    }

    std::vector<QPainterPath> takeFills() { return std::move(fills_); }
    bool complete() const { return complete_; }

private:
    void add(QPainterPath shape, Paint paint) {
        if (paint == Paint::None || shape.isEmpty())
            return;
        if (clipOn_ && !clip_.contains(shape.boundingRect()))
            shape = shape.intersected(clip_);
        if (paint == Paint::Ink) {
            fills_.push_back(std::move(shape));
            return;
        }
        // Paper over ink: the ink so far becomes one area with the paper cut out of it.
        if (fills_.empty() || !inkBounds().intersects(shape.boundingRect()))
            return;
        QPainterPath ink;
        ink.setFillRule(Qt::WindingFill);
        for (const QPainterPath& f : fills_)
            ink = ink.united(f);
        fills_ = {ink.subtracted(shape)};
    }

    QRectF inkBounds() const {
        QRectF r;
        for (const QPainterPath& f : fills_)
            r = r.united(f.boundingRect());
        return r;
    }

    int threshold_;
    QTransform transform_;
    QBrush brush_;
    QPen pen_;
    double opacity_ = 1;
    bool clipOn_ = false;
    QPainterPath clip_;
    std::vector<QPainterPath> fills_;
    bool complete_ = true;
};

// A device of the logo's painted size whose engine is the recorder.
class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(QSize size, InkRecorder& engine) : size_(size), engine_(engine) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 72;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize size_;
    InkRecorder& engine_;
};

} // namespace

LogoInk logoInk(const Logo& logo, int threshold) {
    const QSizeF size = logo.size();
    const double scale = kPaintUnits / std::max(size.width(), size.height());
    const QRectF painted(0, 0, size.width() * scale, size.height() * scale);
    InkRecorder recorder(threshold);
    RecordingDevice device(painted.size().toSize(), recorder);
    {
        QPainter painter(&device);
        logo.paint(painter, painted);
    }
    LogoInk ink;
    ink.size = size;
    ink.complete = recorder.complete();
    const QTransform back = QTransform::fromScale(1 / scale, 1 / scale);
    for (const QPainterPath& f : recorder.takeFills()) {
        QPainterPath own = back.map(f);
        own.setFillRule(f.fillRule());
        ink.fills.push_back(std::move(own));
    }
    return ink;
}

} // namespace kelvane
