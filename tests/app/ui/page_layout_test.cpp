// The pages as the user sees them in the fixed 504 x 408 window: every control readable,
// none lying over another, nothing outside the page. Only widgets with their own box are
// compared (labels, edits, buttons, spin boxes, sliders, the shape panel, the samples);
// group boxes and plain containers hold others and may not be compared with them.
// Every check runs in both interface languages: the Russian captions are longer.
#include "app/interface_language.h"
#include "app/ui/main_window.h"
#include "test_helpers.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QTranslator>

namespace kelvane {
namespace {

bool isLeafControl(const QWidget* w) {
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) ||
        qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QTextEdit*>(w))
        return true;
    return w->objectName() == QStringLiteral("sform");
}

// A control's rectangle in the page's coordinates; empty when it is not on screen.
QRect onPage(const QWidget* w, const QWidget* page) {
    if (!w->isVisibleTo(page))
        return {};
    return QRect(w->mapTo(page, QPoint(0, 0)), w->size());
}

QString describe(const QWidget* w) {
    QString text;
    if (auto* l = qobject_cast<const QLabel*>(w))
        text = l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text();
    return QStringLiteral("%1 '%2' %3").arg(w->metaObject()->className(), w->objectName(), text);
}

// The controls of a page that a user sees, in a state set up by the caller.
std::vector<QWidget*> visibleControls(QWidget* page) {
    std::vector<QWidget*> out;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!isLeafControl(w) || onPage(w, page).isEmpty())
            continue;
        // Parts of a composite control (the spin box's own line edit) belong to it.
        bool inner = false;
        for (QWidget* p = w->parentWidget(); p && p != page; p = p->parentWidget())
            inner = inner || isLeafControl(p);
        if (!inner)
            out.push_back(w);
    }
    return out;
}

void expectReadableAndApart(QWidget* page) {
    const std::vector<QWidget*> controls = visibleControls(page);
    ASSERT_FALSE(controls.empty());
    const QRect area = page->rect();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QWidget* a = controls[i];
        const QRect ra = onPage(a, page);
        EXPECT_TRUE(area.contains(ra)) << describe(a).toStdString() << " leaves the page";
        // A caption narrower than its text is cut off (picture boxes are labels too).
        auto* caption = qobject_cast<QLabel*>(a);
        bool cutOff = qobject_cast<QCheckBox*>(a) && a->width() < a->sizeHint().width();
        if (caption && !caption->text().isEmpty())
            cutOff = caption->wordWrap() ? a->height() < a->heightForWidth(a->width())
                                         : a->width() < a->sizeHint().width();
        EXPECT_FALSE(cutOff) << describe(a).toStdString() << " is cut off";
        // A crowded page squeezes fields and buttons flat before anything else (controls
        // made smaller on purpose, like the arrows of an up-down, are left out).
        const int wanted = std::min(a->minimumSizeHint().height(), a->maximumHeight());
        if (!qobject_cast<QComboBox*>(a->parentWidget())) { // a combo box sizes its own edit
            EXPECT_GE(a->height(), wanted) << describe(a).toStdString() << " is squeezed";
        }
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            QWidget* b = controls[j];
            EXPECT_FALSE(ra.intersects(onPage(b, page)))
                << describe(a).toStdString() << " overlaps " << describe(b).toStdString();
        }
    }
}

// The interface language of one test, installed as the program installs it, before any
// window is made; the translators go again at the end so the next test starts in English.
class ScopedInterfaceLanguage {
public:
    explicit ScopedInterfaceLanguage(InterfaceLanguage language) {
        const QList<QTranslator*> before = qApp->findChildren<QTranslator*>();
        installTranslations(*qApp, language);
        for (QTranslator* t : qApp->findChildren<QTranslator*>())
            if (!before.contains(t))
                installed_.push_back(t);
    }
    ~ScopedInterfaceLanguage() {
        for (QTranslator* t : installed_) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        installTranslations(*qApp, InterfaceLanguage::English); // the language it reports
    }
    ScopedInterfaceLanguage(const ScopedInterfaceLanguage&) = delete;
    ScopedInterfaceLanguage& operator=(const ScopedInterfaceLanguage&) = delete;

private:
    std::vector<QTranslator*> installed_;
};

struct PageLayout : ::testing::TestWithParam<InterfaceLanguage> {
    test::ScopedLocale locale{QLocale::c()};
    ScopedInterfaceLanguage language{GetParam()};
    TForm1 window;

    void SetUp() override {
        window.setQuietDialogs(true);
        window.show();
        QApplication::processEvents();
    }
    // The page by its object name: the tab titles change with the language.
    QWidget* open(const char* page) {
        QTabWidget* tabs = window.notebook();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->objectName() == QLatin1String(page))
                tabs->setCurrentIndex(i);
        QApplication::processEvents();
        return tabs->currentWidget();
    }
    void click(const char* name) {
        window.findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
        settle();
    }
    // A control shown or hidden asks its layout to run again; each nested layout posts
    // its own request to the next, so one pass of the event loop is not enough.
    static void settle() {
        for (int pass = 0; pass < 5; ++pass)
            QApplication::processEvents();
    }
};

// Each contour kind shows its own fields; the polyline shows the most.
TEST_P(PageLayout, ShapePageIsReadableForEveryKindAndFrame) {
    QWidget* page = open("ShapePage");
    for (const char* kind :
         {"SpeedButton7", "SpeedButton4", "SpeedButton5", "SpeedButton6", "SpeedButton8"}) {
        SCOPED_TRACE(kind);
        click(kind);
        expectReadableAndApart(page);
    }
    click("CheckBox1"); // the picture frame's fields in the line fields' place
    expectReadableAndApart(page);
}

TEST_P(PageLayout, CentrePageIsReadableWithAndWithoutPictureControls) {
    QWidget* page = open("CentrePage");
    expectReadableAndApart(page);
    click("CheckBox12");
    expectReadableAndApart(page);
}

// Unchecking "Picture N in center" hides the other picture controls; the check box and the
// picture arrows must stay under the mouse so the user can switch the picture back on.
TEST_P(PageLayout, CentrePictureSwitchStaysInPlaceWhenControlsHide) {
    QWidget* page = open("CentrePage");
    auto where = [&](const char* name) {
        QWidget* w = page->findChild<QWidget*>(QString::fromLatin1(name));
        return w->mapTo(page, QPoint(0, 0));
    };
    const QPoint box = where("CheckBox12");
    const QPoint arrows = where("UpDown32");
    click("CheckBox12");
    ASSERT_FALSE(page->findChild<QWidget*>(QStringLiteral("Image4"))->isVisible());
    EXPECT_EQ(where("CheckBox12"), box);
    EXPECT_EQ(where("UpDown32"), arrows);
    click("CheckBox12");
    EXPECT_EQ(where("CheckBox12"), box);
}

TEST_P(PageLayout, LinesPagesAreReadableWithEveryOptionalControl) {
    expectReadableAndApart(open("LinesPage"));
    QWidget* page = open("LinesSettingsPage");
    expectReadableAndApart(page);
    click("CheckBox4"); // "Space between symbols" with its field and arrows
    click("CheckBox6"); // the pictured underline's count, "Load" and the picture
    expectReadableAndApart(page);
}

// The viewport appears at the first "Create"; "+" adds its scroll bars and "C", and the
// first stroke shows "Undo": the page must keep all of them apart.
TEST_P(PageLayout, EditAndCreatePageIsReadableBeforeAndAfterCreate) {
    QWidget* page = open("EditCreatePage");
    expectReadableAndApart(page);
    click("SpeedButton3");
    expectReadableAndApart(page);
    click("SpeedButton17");
    click("SpeedButton22");
    expectReadableAndApart(page);
}

// The colour bars R, G and B fill the height the "Edit the seal" group leaves them, so
// that one step of a bar is not a fraction of a pixel.
TEST_P(PageLayout, ColourBarsTakeTheRestOfTheEditGroup) {
    QWidget* page = open("EditCreatePage");
    QWidget* group = page->findChild<QWidget*>(QStringLiteral("GroupBox6"));
    const QRect inside = group->contentsRect();
    for (const char* name : {"TrackBar2", "TrackBar3", "TrackBar4"}) {
        QWidget* bar = group->findChild<QWidget*>(QString::fromLatin1(name));
        const QRect r(bar->mapTo(group, QPoint(0, 0)), bar->size());
        EXPECT_GT(r.height(), 40) << name; // the height they had before they grew
        EXPECT_GE(r.bottom(), inside.bottom() - 6) << name << " stops short of the group's end";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PageLayout,
                         ::testing::Values(InterfaceLanguage::English, InterfaceLanguage::Russian),
                         [](const ::testing::TestParamInfo<InterfaceLanguage>& info) {
                             return languageCode(info.param).toStdString();
                         });

} // namespace
} // namespace kelvane
