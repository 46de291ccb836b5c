#include "app/ui/template_gallery.h"

#include "app/design_templates.h"
#include "app/seal_rendering.h"
#include "app/template_pictures.h"
#include "app/template_titles.h"
#include "app/ui/main_window.h"
#include "platform/errors.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace kelvane {

namespace {

constexpr int kIconSide = 180;

// Drawn at three times the icon's size and scaled down: at the icon's own size the thin
// letters of small texts lose whole strokes.
constexpr int kIconRaster = std::clamp(3 * kIconSide, kMinRasterSize, kMaxRasterSize);

// The template drawn as "Create" would draw it: the picture the contact sheet of the
// documentation shows.
QIcon templateIcon(const QString& name) {
    return QIcon(QPixmap::fromImage(templatePicture(name, kIconRaster, kIconSide)));
}

} // namespace

TemplateGallery::TemplateGallery(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("New from template"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("TemplateList"));
    list_->setViewMode(QListView::IconMode);
    list_->setIconSize(QSize(kIconSide, kIconSide));
    list_->setGridSize(QSize(kIconSide + 24, kIconSide + 40));
    list_->setResizeMode(QListView::Adjust);
    list_->setMovement(QListView::Static);
    list_->setWordWrap(true);
    list_->setMinimumSize((kIconSide + 24) * kTemplateSheetColumns + 24, (kIconSide + 40) * 2 + 8);
    for (const DesignTemplate& t : designTemplates()) {
        auto* item = new QListWidgetItem(templateTitle(t.title), list_);
        item->setData(Qt::UserRole, t.name);
        item->setToolTip(t.name);
        try {
            item->setIcon(templateIcon(t.name));
        } catch (const KelvaneError&) {
            // A template that cannot be drawn is still listed; opening it says why.
        }
    }
    if (list_->count() > 0)
        list_->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
}

QString TemplateGallery::chosenTemplate() const {
    const QListWidgetItem* item = list_->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

bool openTemplateInWindow(TForm1& window, const QString& name) {
    // Through a file in the private temporary folder, so that the template reaches the
    // controls exactly as an opened design does.
    const QString path = window.TempDirectory + QStringLiteral("orlixtemplate");
    QFile f(path);
    try {
        const QByteArray bytes = templateFileBytes(name);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return false;
    } catch (const KelvaneError&) {
        return false;
    }
    f.close();
    const bool ok = window.openAsUntitled(path);
    QFile::remove(path);
    return ok;
}

void runTemplateGallery(TForm1& window) {
    TemplateGallery gallery(&window);
    // A template replaces the design, so unsaved changes are offered for saving first.
    if (gallery.exec() == QDialog::Accepted && !gallery.chosenTemplate().isEmpty() &&
        window.maySetDesignAside())
        openTemplateInWindow(window, gallery.chosenTemplate());
}

} // namespace kelvane
