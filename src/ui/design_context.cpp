#include "ui/design_context.h"

#include "platform/errors.h"

namespace kelvane {

void DesignContext::guard(const std::function<void()>& body) const {
    try {
        body();
    } catch (const KelvaneError& e) {
        if (showError)
            showError(e.message());
    } catch (const std::exception& e) {
        if (showError)
            showError(QString::fromLocal8Bit(e.what()));
    }
}

} // namespace kelvane
