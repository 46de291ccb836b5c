// TEMPORARY: replaced by the centre pictures and the centre text.
#include "centre/centre_pictures.h"
#include "centre/centre_text.h"
namespace kelvane {
void putpicture(SealDocument&, RenderState&, Canvas&) {}
void putsubpicture(SealDocument&, RenderState&, Canvas&) {}
QImage centrePictureSample() {
    QImage img(200, 200, QImage::Format_Mono);
    img.fill(1);
    return img;
}
void putcenlines(SealDocument&, RenderState&, Canvas&) {}
} // namespace kelvane
