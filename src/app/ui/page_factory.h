#pragma once
// The five pages of the notebook and the groups that one subsystem places on another's
// page. Each is defined in its subsystem's ui/ folder.
#include "app/ui/design_page.h"

namespace kelvane {

DesignPage* createLinesPage(DesignContext& ctx, QWidget* parent);         // "Lines"
DesignPage* createLinesSettingsPage(DesignContext& ctx, QWidget* parent); // "Lines settings"
DesignPage* createCentrePage(DesignContext& ctx, QWidget* parent);        // "Center of the seal"
DesignPage* createShapePage(DesignContext& ctx, QWidget* parent);         // "The shape"
DesignPage* createEditCreatePage(DesignContext& ctx, QWidget* parent);    // "Edit and Create"

// Groups hosted by another subsystem's page.
DesignPage* createCentreTextBox(DesignContext& ctx, QWidget* parent); // on "Center of the seal"
DesignPage* createSubPictureBox(DesignContext& ctx, QWidget* parent); // on "The shape"

} // namespace kelvane
