#pragma once
// "The shape": the shape panel group, the frame settings and the sub-picture group.
#include "ui/page_factory.h"

namespace kelvane {

class ShapePanelBox;

class ShapePage : public DesignPage {
    Q_OBJECT
public:
    ShapePage(DesignContext& ctx, QWidget* parent, const ShapePageGroups& groups);

    ShapePanelBox* shapePanel() const { return shape_; }
    // The "Frame settings" and "Subpicture" groups, made by their subsystems.
    DesignPage* frameSettings() const { return frame_; }
    DesignPage* subPicture() const { return subPicture_; }

private:
    ShapePanelBox* shape_ = nullptr;
    DesignPage* frame_ = nullptr;
    DesignPage* subPicture_ = nullptr;
};

} // namespace kelvane
