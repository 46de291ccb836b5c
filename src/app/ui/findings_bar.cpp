/*
 * A collapsible bar of layout findings: a toggle with the count, a one-line summary of the chosen
 * finding, Fit and short-form buttons, and a list shown only when open. setFindings, the toggle
 * and the list's selection all lead to updateControls, which sets every control's text and
 * visibility from findings_, the open state and the chosen row. fitListHeight then sizes the
 * visible list, and marksChanged tells the owner to fetch marks() again.
 */
#include "app/ui/findings_bar.h"

#include "app/layout_check.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace kelvane {

namespace {

// The open list shows up to this many findings whole, within this many lines of text;
// more scroll.
constexpr int kListRows = 4;
constexpr int kListLines = 8;

} // namespace

// The chosen finding in one line: cut with an ellipsis where the line ends, never in the
// middle of a letter.
class ElidingLabel : public QLabel {
public:
    using QLabel::QLabel;
    void setFullText(const QString& text) {
        full_ = text;
        elide();
    }
    // A width of 1 lets the layout shrink the label below its text; elide then cuts the text to
    // whatever width the label gets.
    QSize minimumSizeHint() const override { return {1, QLabel::minimumSizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QLabel::resizeEvent(e);
        elide();
    }

private:
    void elide() {
        setText(fontMetrics().elidedText(full_, Qt::ElideRight, contentsRect().width()));
    }
    QString full_;
};

FindingsBar::FindingsBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FindingsBar"));
    toggle_ = new QToolButton(this);
    toggle_->setObjectName(QStringLiteral("FindingsToggle"));
    toggle_->setCheckable(true);
    toggle_->setAutoRaise(true);
    toggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    summary_ = new ElidingLabel(this);
    summary_->setObjectName(QStringLiteral("FindingsSummary"));
    summary_->setTextFormat(Qt::PlainText);
    fit_ = new QPushButton(tr("Fit"), this);
    fit_->setObjectName(QStringLiteral("FitButton"));
    fit_->setToolTip(tr("Narrow or shrink the letters of this part until they keep apart "
                        "(Ctrl+Z takes it back)"));
    shortForm_ = new QPushButton(this);
    shortForm_->setObjectName(QStringLiteral("ShortFormButton"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("FindingsList"));
    list_->setWordWrap(true);
    // A finding wraps to as many lines as the width leaves it: the list is as high as
    // the findings it shows whole (fitListHeight), and scrolls smoothly past them.
    list_->setResizeMode(QListView::Adjust);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    auto* line = new QHBoxLayout;
    line->setContentsMargins(2, 0, 2, 0);
    line->addWidget(toggle_);
    line->addWidget(summary_, 1);
    line->addWidget(shortForm_);
    line->addWidget(fit_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(line);
    layout->addWidget(list_);

    // updateControls runs first because it is what shows the list, and fitListHeight does nothing
    // while the list is hidden.
    connect(toggle_, &QToolButton::toggled, this, [this] {
        updateControls();
        fitListHeight();
        emit marksChanged();
    });
    connect(list_, &QListWidget::currentRowChanged, this, [this] { updateControls(); });
    connect(fit_, &QPushButton::clicked, this, [this] {
        if (chosenFinding() >= 0)
            emit fitRequested(chosenFinding());
    });
    connect(shortForm_, &QPushButton::clicked, this, [this] {
        if (chosenFinding() >= 0)
            emit shortFormRequested(chosenFinding());
    });
    updateControls();
}

void FindingsBar::setFindings(std::vector<LayoutFinding> findings) {
    const int row = list_->currentRow();
    findings_ = std::move(findings);
    {
        // clear and addItem would fire currentRowChanged midway through the rebuild; with signals
        // blocked, updateControls runs once afterwards. The old row is kept where it still exists:
        // row 5 with three new findings becomes row 2, and no selection (-1) becomes row 0.
        const QSignalBlocker quiet(list_);
        list_->clear();
        for (const LayoutFinding& f : findings_)
            list_->addItem(f.text);
        if (!findings_.empty())
            list_->setCurrentRow(std::clamp(row, 0, int(findings_.size()) - 1));
    }
    updateControls();
    fitListHeight();
    emit marksChanged();
}

void FindingsBar::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    fitListHeight();
}

void FindingsBar::fitListHeight() {
    if (!list_->isVisible())
        return;
    list_->doItemsLayout(); // the rows wrapped at the list's present width
    const int most = list_->fontMetrics().height() * kListLines;
    int height = 0;
    // Adds up to kListRows rows until the next one would pass kListLines text lines; the first row
    // always counts. With 16-pixel text (a 128 limit) and rows of 40, 40 and 60, the list is 80
    // high and the third row scrolls.
    for (int i = 0; i < std::min(list_->count(), kListRows); ++i) {
        const int row = list_->visualItemRect(list_->item(i)).height();
        if (i > 0 && height + row > most)
            break;
        height += row;
    }
    // At least one text line high, even with no rows.
    height = std::max(height, list_->fontMetrics().height());
    list_->setFixedHeight(height + 2 * list_->frameWidth());
}

bool FindingsBar::isOpen() const {
    return toggle_->isChecked();
}

void FindingsBar::setOpen(bool open) {
    toggle_->setChecked(open);
}

int FindingsBar::chosenFinding() const {
    const int row = list_->currentRow();
    if (row >= 0 && row < int(findings_.size()))
        return row;
    // With no valid current row, the first finding is chosen; -1 only when there are no findings.
    return findings_.empty() ? -1 : 0;
}

QPainterPath FindingsBar::marks() const {
    QPainterPath all;
    if (!isOpen())
        return all;
    for (const LayoutFinding& f : findings_)
        all.addPath(f.marksMm);
    return all;
}

void FindingsBar::updateControls() {
    const int n = int(findings_.size());
    toggle_->setText(n == 0 ? tr("Layout: no findings") : tr("Layout: %n finding(s)", nullptr, n));
    toggle_->setArrowType(isOpen() ? Qt::DownArrow : Qt::RightArrow);
    // Stays enabled while open even with no findings, so an emptied bar can still be closed.
    toggle_->setEnabled(n > 0 || isOpen());
    const int chosen = chosenFinding();
    const LayoutFinding* f = chosen >= 0 ? &findings_[std::size_t(chosen)] : nullptr;
    // The summary is blank while the list is open, as the list shows the findings itself; the
    // tooltip keeps the full text either way.
    summary_->setFullText(f && !isOpen() ? f->text : QString());
    summary_->setToolTip(f ? f->text : QString());
    fit_->setVisible(f && fitCanMend(*f));
    shortForm_->setVisible(f && !f->suggestion.isEmpty());
    if (f && !f->suggestion.isEmpty())
        shortForm_->setText(tr("Use \"%1\"").arg(f->suggestion.left(24)));
    list_->setVisible(isOpen() && n > 0);
}

} // namespace kelvane
