/*
 * Two windows are built here: a preview window that draws the seal into its own Canvas through a
 * callback and repaints from it, and a fixed-size About window. TForm2's bitmap follows the window
 * size. Each resize sets the bitmap's size and calls draw_ again, and paintEvent only copies the
 * bitmap to the screen and strokes the red marks on top. A click swaps between full screen and the
 * saved normal size, hiding and showing the window so that showEvent can place a restored window
 * beside the main window again.
 */
#include "app/ui/preview_window.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace kelvane {

// With no parent the window is top-level. The flags give it a title bar with minimise and close
// buttons but no maximise button. The 140×140 bitmap matches the first size.
TForm2::TForm2(QWidget* mainWindow, std::function<void(Canvas&)> draw)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      mainWindow_(mainWindow), draw_(std::move(draw)), bitmap_(140, 140) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Preview"));
    resize(140, 140);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Click to show the seal full screen; click again to go back"));
    placeBesideMainWindow();
}

void TForm2::placeBesideMainWindow() {
    if (!mainWindow_)
        return;
    const QRect m = mainWindow_->frameGeometry();
    // The left edge sits at the main frame's right edge, and the top is chosen so both frames
    // share a vertical centre. A main frame at y 100 that is 600 high, with a preview frame 160
    // high, gives a top of 100 + 300 − 80 = 320.
    move(m.left() + m.width(), m.top() + m.height() / 2 - frameGeometry().height() / 2);
}

void TForm2::redraw() {
    // Without a callback the bitmap keeps its old content and is only repainted.
    if (draw_)
        draw_(bitmap_);
    update();
}

void TForm2::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, bitmap_.image());
    if (marksMm_.isEmpty() || marksShapeSize_ <= 0)
        return;
    // As the drawing maps millimetres: min(width, height) pixels span the shape size,
    // around the bitmap's centre.
    const int w = bitmap_.width(), h = bitmap_.height();
    // For a 300×200 bitmap and a 40 mm seal, the scale is 200/40 = 5 pixels per mm, centred at
    // (150, 100).
    const double scale = double(std::min(w, h)) / marksShapeSize_;
    QTransform t;
    t.translate(w / 2, h / 2);
    t.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(230, 0, 0), 1.5));
    p.drawPath(t.map(marksMm_));
}

void TForm2::setMarks(const QPainterPath& marksMm, int shapeSize) {
    marksMm_ = marksMm;
    marksShapeSize_ = shapeSize;
    update();
}

void TForm2::resizeEvent(QResizeEvent*) {
    // The bitmap always fills the client area; the seal is drawn fitted and centred.
    bitmap_.setSize(std::max(width(), 1), std::max(height(), 1));
    redraw();
}

void TForm2::showEvent(QShowEvent*) {
    // In full screen the geometry is the screen's, so the window is not moved.
    if (!PreviewFullScreen)
        placeBesideMainWindow();
}

void TForm2::closeEvent(QCloseEvent*) {
    emit closed();
}

void TForm2::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        paintbox1Click();
}

void TForm2::paintbox1Click() {
    // The flag flips first, so the showEvent raised by show() below sees the new mode.
    PreviewFullScreen = !PreviewFullScreen;
    hide();
    if (PreviewFullScreen) {
        // The bounds are saved only on entering full screen. Leaving full screen restores only
        // their size; the position comes from placeBesideMainWindow in showEvent.
        PreviewSavedBounds = geometry();
        const QRect screen =
            (this->screen() ? this->screen() : QGuiApplication::primaryScreen())->geometry();
        setGeometry(screen);
    } else {
        resize(PreviewSavedBounds.size());
    }
    show(); // showEvent places a restored window beside the main window again
    redraw();
}

AboutWindow::AboutWindow(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(tr("About"));
    auto* layout = new QVBoxLayout(this);
    auto* name = new QLabel(QStringLiteral("<b>Kelvane</b>"), this);
    name->setObjectName(QStringLiteral("ProductName"));
    auto* version = new QLabel(tr("Version 1.2"), this);
    version->setObjectName(QStringLiteral("Version"));
    auto* contact =
        new QLabel(tr("Seal and stamp imprint designer.\nQuestions and ideas: the Kelvane "
                      "developers, through the project's issue tracker."),
                   this);
    contact->setWordWrap(true);
    layout->addWidget(name);
    layout->addWidget(version);
    layout->addWidget(contact);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close and Escape only hide the window, so the same object can be shown again.
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::hide);
    layout->addWidget(buttons);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::hide);
    setFixedSize(300, 170);
}

} // namespace kelvane
