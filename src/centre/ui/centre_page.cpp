/*
 * Builds the centre page as one column with no margins or spacing: the centre text box on top,
 * then a sunken horizontal rule, then the centre picture box. The constructor puts in only the
 * rule and the picture box; createCentrePage then hands the page its text box through setTextBox,
 * which puts it in front of both.
 */
#include "centre/ui/centre_page.h"

#include "centre/ui/centre_picture_box.h"
#include "centre/ui/centre_text_box.h"
#include "ui/page_factory.h"

#include <QFrame>
#include <QVBoxLayout>

namespace kelvane {

CentrePage::CentrePage(DesignContext& ctx, QWidget* parent) : DesignPage(ctx, parent) {
    setObjectName(QStringLiteral("CentrePage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    pictureBox_ = new CentrePictureBox(ctx, this);
    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    column->addWidget(rule);
    column->addWidget(pictureBox_);
}

void CentrePage::setTextBox(QWidget* box) {
    auto* column = static_cast<QVBoxLayout*>(layout());
    if (textBox_) {
        column->removeWidget(textBox_);
        // The old box is deleted later rather than at once, so it may still be running its own
        // code when it is replaced.
        textBox_->deleteLater();
    }
    textBox_ = box;
    if (box) {
        box->setParent(this);
        // Index 0 puts the box above the rule, and stretch 1 gives it the page's spare height.
        column->insertWidget(0, box, 1);
    }
}

DesignPage* createCentrePage(DesignContext& ctx, QWidget* parent) {
    auto* page = new CentrePage(ctx, parent);
    page->setTextBox(createCentreTextBox(ctx, page));
    return page;
}

} // namespace kelvane
