#include "app/design_loading.h"

#include "centre/centre_pictures.h"
#include "platform/errors.h"

namespace kelvane {

void loadStartupDesign(SealDocument& doc) {
    resetToStartup(doc, centrePictureSample());
}

} // namespace kelvane
