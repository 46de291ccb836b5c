#pragma once
// "The shape": the shape panel group, the frame settings and the sub-picture group.
#include "app/ui/design_page.h"

namespace kelvane {

class ShapePanelBox;
class FrameSettingsBox;

class ShapePage : public DesignPage {
    Q_OBJECT
public:
    ShapePage(DesignContext& ctx, QWidget* parent);

    ShapePanelBox* shapePanel() const { return shape_; }
    FrameSettingsBox* frameSettings() const { return frame_; }
    // The "Subpicture" group, made by the centre subsystem.
    DesignPage* subPicture() const { return subPicture_; }

private:
    ShapePanelBox* shape_ = nullptr;
    FrameSettingsBox* frame_ = nullptr;
    DesignPage* subPicture_ = nullptr;
};

} // namespace kelvane
