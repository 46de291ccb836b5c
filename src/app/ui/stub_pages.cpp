// TEMPORARY: empty pages until each subsystem's page is built. Each function moves to
// its subsystem's ui/ folder.
#include "app/ui/page_factory.h"

namespace kelvane {


} // namespace kelvane
