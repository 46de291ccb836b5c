#include "contour/ui/shape_page.h"

#include "contour/ui/shape_panel_box.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace kelvane {

ShapePage::ShapePage(DesignContext& ctx, QWidget* parent, const ShapePageGroups& groups)
    : DesignPage(ctx, parent) {
    setObjectName(QStringLiteral("ShapePage"));
    auto* row = new QHBoxLayout(this);
    shape_ = new ShapePanelBox(ctx, this);
    row->addWidget(shape_, 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    frame_ = groups.frameSettings(ctx, this);
    right->addWidget(frame_);
    subPicture_ = groups.subPicture(ctx, this);
    right->addWidget(subPicture_);
    right->addStretch();
    row->addLayout(right);
}

// Each group is a DesignPage of its own: the window reaches their start-up steps and
// file refreshes directly.
DesignPage* createShapePage(DesignContext& ctx, QWidget* parent, const ShapePageGroups& groups) {
    return new ShapePage(ctx, parent, groups);
}

} // namespace kelvane
