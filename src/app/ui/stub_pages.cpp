// TEMPORARY: empty pages until each subsystem's page is built. Each function moves to
// its subsystem's ui/ folder.
#include "app/ui/page_factory.h"

namespace kelvane {

DesignPage* createLinesSettingsPage(DesignContext& ctx, QWidget* parent) {
    return new DesignPage(ctx, parent);
}
DesignPage* createShapePage(DesignContext& ctx, QWidget* parent) {
    return new DesignPage(ctx, parent);
}

} // namespace kelvane
