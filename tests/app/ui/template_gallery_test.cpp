// "File -> New from template...": the gallery shows every template with its picture, and
// the chosen one opens in the window as the design being edited.
#include "app/design_templates.h"
#include "app/ui/main_window.h"
#include "app/ui/template_gallery.h"
#include "test_helpers.h"

#include <QAction>
#include <QListWidget>
#include <QTextDocument>

namespace kelvane {
namespace {

// The list holds one item per template, in the order designTemplates returns them, each with the
// template's title and a picture.
TEST(TemplateGallery, ShowsEveryTemplateWithItsPicture) {
    TemplateGallery gallery;
    const std::vector<DesignTemplate> templates = designTemplates();
    ASSERT_EQ(gallery.list()->count(), int(templates.size()));
    for (int i = 0; i < gallery.list()->count(); ++i) {
        const QListWidgetItem* item = gallery.list()->item(i);
        EXPECT_EQ(item->text(), templates[std::size_t(i)].title);
        EXPECT_FALSE(item->icon().isNull()) << item->text().toStdString();
    }
    // Choosing a row yields that template's name rather than its title; row 2 needs at least three
    // templates.
    gallery.list()->setCurrentRow(2);
    EXPECT_EQ(gallery.chosenTemplate(), templates[2].name);
}

TEST(TemplateGallery, ChosenTemplateOpensInTheWindow) {
    TForm1 w;
    w.setQuietDialogs(true);
    EXPECT_NE(w.findChild<QAction*>("NewFromTemplate"), nullptr);
    // Templates open by name. An unknown name returns false and, like the known ones, shows no
    // message.
    ASSERT_TRUE(openTemplateInWindow(w, "oval"));
    EXPECT_EQ(w.document().ShapeKind, kShapeEllipse);
    EXPECT_TRUE(w.document().CentreLines->toPlainText().contains("SHIPPING"));
    ASSERT_TRUE(openTemplateInWindow(w, "received-stamp"));
    EXPECT_EQ(w.document().ShapeKind, kShapeRectangle);
    EXPECT_FALSE(openTemplateInWindow(w, "no-such-template"));
    EXPECT_TRUE(w.shownMessages().isEmpty()) << w.shownMessages().join('\n').toStdString();
}

} // namespace
} // namespace kelvane
