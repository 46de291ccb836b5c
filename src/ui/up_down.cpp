/*
 * An arrow pair that holds a position within its range and mirrors it into an optional tied edit.
 * The arrows auto-repeat and take no focus, so typing stays in the edit. A click steps from the
 * edit's number, writes the result back and then emits clicked.
 */
#include "ui/up_down.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

namespace kelvane {

UpDown::UpDown(QWidget* parent, Qt::Orientation orientation) : QWidget(parent) {
    auto* layout = orientation == Qt::Vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(this))
                                               : static_cast<QBoxLayout*>(new QHBoxLayout(this));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    up_->setArrowType(orientation == Qt::Vertical ? Qt::UpArrow : Qt::RightArrow);
    down_->setArrowType(orientation == Qt::Vertical ? Qt::DownArrow : Qt::LeftArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(orientation == Qt::Vertical ? QSize(15, 10) : QSize(12, 18));
    }
    if (orientation == Qt::Vertical) {
        layout->addWidget(up_);
        layout->addWidget(down_);
    } else {
        // Horizontally the left (down) arrow comes first, so the next button sits on the right.
        layout->addWidget(down_);
        layout->addWidget(up_);
    }
    connect(up_, &QToolButton::clicked, this, [this] { click(true); });
    connect(down_, &QToolButton::clicked, this, [this] { click(false); });
    setFixedSize(layout->sizeHint());
}

int UpDown::position() const {
    if (associate_) {
        bool ok = false;
        // With range 0..100, an edit showing " 250 " gives 100; one showing "abc" gives the stored
        // position.
        const int typed = associate_->text().trimmed().toInt(&ok);
        if (ok)
            return std::clamp(typed, min_, max_);
    }
    return position_;
}

void UpDown::setRange(int min, int max) {
    min_ = min;
    // A max below min is raised to min, so the range is never empty and std::clamp's precondition
    // holds.
    max_ = std::max(min, max);
    position_ = std::clamp(position_, min_, max_);
}

void UpDown::setPosition(int position) {
    // The control keeps a 16-bit position within its range.
    position = std::clamp(int(qint16(position)), min_, max_);
    position_ = position;
    showPosition();
}

void UpDown::setAssociate(QLineEdit* edit) {
    associate_ = edit;
    showPosition();
}

void UpDown::showPosition() {
    if (associate_)
        associate_->setText(QString::number(position_));
}

void UpDown::click(bool up) {
    // A click steps from what the tied edit shows, not from the last click's value.
    int p = position() + (up ? increment_ : -increment_);
    // Past an end, the position stops there, or with wrap jumps to the other end; the overshoot is
    // not carried over.
    if (p > max_)
        p = wrap_ ? min_ : max_;
    if (p < min_)
        p = wrap_ ? max_ : min_;
    position_ = p;
    showPosition();
    emit clicked(up);
}

} // namespace kelvane
