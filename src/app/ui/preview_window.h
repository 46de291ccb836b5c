#pragma once
// TForm2: the small window the seal is previewed in. Its picture always fills the client
// area; a click toggles full-screen mode; closing it releases the "Preview" button.
#include "platform/canvas.h"

#include <QPainterPath>
#include <QRect>
#include <QWidget>
#include <functional>

namespace kelvane {

class TForm2 : public QWidget {
    Q_OBJECT
public:
    // mainWindow: the window it sits beside. draw: preview(target, false) of the design.
    TForm2(QWidget* mainWindow, std::function<void(Canvas&)> draw);

    Canvas& bitmap() { return bitmap_; }
    bool PreviewFullScreen = false;

    // Places the window just right of the main window, vertically centred on it.
    void placeBesideMainWindow();
    // Draws the seal at the current size.
    void redraw();
    // A click on the picture: full-screen mode on or off.
    void paintbox1Click();
    // Outlines drawn in red over the picture on screen only (never into the bitmap):
    // letters in mm from the seal's centre, y down, on a seal of shapeSize mm.
    void setMarks(const QPainterPath& marksMm, int shapeSize);
    const QPainterPath& marks() const { return marksMm_; }

signals:
    void closed();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    QWidget* mainWindow_;
    std::function<void(Canvas&)> draw_;
    Canvas bitmap_;
    QRect PreviewSavedBounds;
    QPainterPath marksMm_;
    int marksShapeSize_ = 0;
};

// The About window: the program's name, version and contact text.
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);
};

} // namespace kelvane
