#include "app/design_loading.h"

#include "centre/centre_pictures.h"
#include "centre/emblem.h"
#include "platform/errors.h"

namespace kelvane {

void loadStartupDesign(SealDocument& doc, StartupEmblem emblem) {
    resetToStartup(doc,
                   emblem == StartupEmblem::FromFile ? centrePictureSample() : builtInEmblem());
}

} // namespace kelvane
