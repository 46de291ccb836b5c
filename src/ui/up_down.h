#pragma once
// UpDown: a pair of small arrow buttons with a position, optionally tied to an edit.
//
//   [ 40    ][▲]      click ▲: position + increment (pinned to max), the tied edit shows
//            [▼]      the new position, then clicked(true) is emitted.
//
// Setting the position from code (setPosition) updates the tied edit's text — whose own
// change handler then runs if the text differs — but emits no clicked(): an up-down's
// handler runs only for a real click. Decimal steppers (the fields that step by 0.1)
// leave the edit untied and do their stepping in their clicked() handler.
// The position is a 16-bit signed value, as the parameter file stores it.
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace kelvane {

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Vertical);

    // With a tied edit, the number the edit shows (the user may have typed it), pinned
    // to the range; a text that is no whole number leaves the last position in force.
    int position() const;
    void setPosition(int position);
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    void setRange(int min, int max);
    void setIncrement(int step) { increment_ = step; }
    // Ties the up-down to an edit that shows its position ("Associate").
    void setAssociate(QLineEdit* edit);
    QLineEdit* associate() const { return associate_; }
    // Whether the position wraps from max to min and back.
    void setWrap(bool wrap) { wrap_ = wrap; }

    // A user click: moves the position and emits clicked(). Tests call it directly.
    void click(bool up);

signals:
    // up: the "next" (up or right) button.
    void clicked(bool up);

private:
    void showPosition();

    int position_ = 0, min_ = 0, max_ = 100, increment_ = 1;
    bool wrap_ = false;
    QLineEdit* associate_ = nullptr;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
};

} // namespace kelvane
