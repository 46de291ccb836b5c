/*
 * Draws the shipped templates as images. templatePicture loads the startup design into a fresh
 * document, lays the named template over it, renders it through renderSeal with no ink, effects or
 * seed, then scales it. templateContactSheet calls templatePicture for each entry of
 * designTemplates in turn and paints the pictures, each with its title beneath, into a grid
 * kTemplateSheetColumns wide on a white sheet.
 */
#include "app/template_pictures.h"

#include "app/design_loading.h"
#include "app/design_templates.h"
#include "app/seal_rendering.h"
#include "app/template_titles.h"
#include "export/image_export.h"

#include <QPainter>

namespace kelvane {

QImage templatePicture(const QString& name, int raster, int side) {
    SealDocument doc;
    loadStartupDesign(doc);
    loadTemplate(doc, name);
    SealRenderRequest request;
    request.size = raster;
    const Canvas drawn = renderSeal(doc, request);
    return sealImage(drawn).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage templateContactSheet(int raster, int side) {
    // Room round each picture and for a title of two lines, in proportion to the picture.
    const int margin = side / 30, letters = std::max(1, side / 16), titleHeight = 3 * letters;
    const int cellWidth = side + 2 * margin, cellHeight = side + 2 * margin + titleHeight;
    const std::vector<DesignTemplate> templates = designTemplates();
    const int count = int(templates.size());
    const int rows = (count + kTemplateSheetColumns - 1) / kTemplateSheetColumns;
    QImage sheet(cellWidth * std::min(count, kTemplateSheetColumns), cellHeight * rows,
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(letters);
    p.setFont(font);
    for (int i = 0; i < count; ++i) {
        const QPoint corner((i % kTemplateSheetColumns) * cellWidth,
                            (i / kTemplateSheetColumns) * cellHeight);
        const QImage picture = templatePicture(templates[std::size_t(i)].name, raster, side);
        // A picture that came out smaller than side on one axis is centred in its cell.
        p.drawImage(corner + QPoint(margin + (side - picture.width()) / 2,
                                    margin + (side - picture.height()) / 2),
                    picture);
        p.drawText(QRect(corner.x(), corner.y() + side + 2 * margin, cellWidth, titleHeight),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                   templateTitle(templates[std::size_t(i)].title));
    }
    return sheet;
}

} // namespace kelvane
