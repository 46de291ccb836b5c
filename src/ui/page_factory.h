#pragma once
// The five pages of the notebook and the groups that one subsystem places on another's
// page. Each is defined in its subsystem's ui/ folder; the main window puts them
// together, so that no subsystem's page reaches up into another subsystem's widgets.
#include "ui/design_page.h"

namespace kelvane {

// Makes a group inside the page that hosts it.
using GroupMaker = DesignPage* (*)(DesignContext& ctx, QWidget* parent);

// The groups "The shape" hosts beside its shape panel, made by other subsystems.
struct ShapePageGroups {
    GroupMaker frameSettings = nullptr; // "Frame settings" (frame)
    GroupMaker subPicture = nullptr;    // "Subpicture" (centre)
};

DesignPage* createLinesPage(DesignContext& ctx, QWidget* parent);         // "Lines"
DesignPage* createLinesSettingsPage(DesignContext& ctx, QWidget* parent); // "Lines settings"
DesignPage* createCentrePage(DesignContext& ctx, QWidget* parent);        // "Center of the seal"
DesignPage* createShapePage(DesignContext& ctx, QWidget* parent,
                            const ShapePageGroups& groups);            // "The shape"
DesignPage* createEditCreatePage(DesignContext& ctx, QWidget* parent); // "Edit and Create"

// Groups hosted by another subsystem's page.
DesignPage* createFrameSettingsBox(DesignContext& ctx, QWidget* parent); // on "The shape"
DesignPage* createSubPictureBox(DesignContext& ctx, QWidget* parent);    // on "The shape"

} // namespace kelvane
