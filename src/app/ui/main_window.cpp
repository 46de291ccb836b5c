/*
 * Builds the main window and wires its parts together. The constructor loads the start-up design,
 * drives the two redraw timers through a RedrawScheduler, and creates the DesignContext through
 * which pages request redraws, set the status line and show messages. It then builds the toolbar,
 * the menus and the five notebook pages before FormCreate runs the start-up steps. Menu and button
 * texts are created empty and are filled by object name in ApplyEnglishTexts. Closing asks about
 * unsaved changes, removes the recovery copy, and runs FormClose once, guarded by closed_, to stop
 * the timers and delete the private folder.
 */
#include "app/ui/main_window.h"

#include "app/design_loading.h"
#include "app/interface_language.h"
#include "app/recovery_file.h"
#include "app/render_pipeline.h"
#include "app/ui/documentation.h"
#include "app/ui/engraving_check_window.h"
#include "app/ui/findings_bar.h"
#include "app/ui/language_menu.h"
#include "app/ui/preview_window.h"
#include "app/ui/production_export_dialog.h"
#include "app/ui/program_shortcuts.h"
#include "app/ui/sign_pdf_dialog.h"
#include "app/ui/stamp_pdf_dialog.h"
#include "app/ui/template_gallery.h"
#include "platform/number_text.h"
#include "ui/page_factory.h"
#include "ui/program_settings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QKeySequence>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace kelvane {

// Maps the scheduler's on/off switch onto QTimer start and stop. isEnabled reads isActive, so the
// two always agree.
void QtSwitchableTimer::setEnabled(bool on) {
    // Enabling a running timer keeps its interval going; only a stopped one restarts.
    if (on && !timer_.isActive())
        timer_.start();
    else if (!on)
        timer_.stop();
}

namespace {

// "The shape" hosts the frame settings and the sub-picture group of other subsystems.
DesignPage* makeShapePage(DesignContext& ctx, QWidget* parent) {
    return createShapePage(ctx, parent, {createFrameSettingsBox, createSubPictureBox});
}
// The fixed client size in pixels. The toolbar panel takes this width, and fitWindowHeight adds
// the menu bar and findings bar heights to this height.
constexpr int kClientWidth = 504;
constexpr int kClientHeight = 408;
} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    // The form's font: MS Sans Serif 8 pt (registered from the Wine fonts at start).
    QFont formFont(QStringLiteral("MS Sans Serif"), 8);
    formFont.setStyleHint(QFont::SansSerif);
    setFont(formFont);
    // Loaded before the context and pages below exist. trackingChanges_ is still false, so nothing
    // counts as an unsaved change yet.
    loadStartupDesign(doc_, StartupEmblem::FromFile);
    raster_.setSize(1000, 1000);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(RedrawScheduler::kTimer1Interval);
    Timer2.setObjectName(QStringLiteral("Timer2"));
    Timer2.setInterval(RedrawScheduler::kTimer2Interval);
    // The adapters are declared after Timer1 and Timer2, so the timer references they hold are
    // valid here. Timer2Draw is the scheduler's draw callback.
    scheduler_ =
        std::make_unique<RedrawScheduler>(timer1Adapter_, timer2Adapter_, [this] { Timer2Draw(); });
    connect(&Timer1, &QTimer::timeout, this, [this] { scheduler_->Timer1Timer(); });
    connect(&Timer2, &QTimer::timeout, this, [this] { scheduler_->Timer2Timer(); });
    Timer2.start(); // enabled in the form; start-up's own request moves it to Timer1

    // The temporary files live in a private owner-only folder of this process inside
    // the system's temporary folder, never under fixed names in the shared one: without
    // that folder TempDirectory stays empty and the editing that needs it is refused.
    if (tempDir_.isValid())
        TempDirectory = tempDir_.path() + QLatin1Char('/');

    // Made only after TempDirectory is set, because the context is built from it.
    ctx_ = std::unique_ptr<DesignContext>(
        new DesignContext{doc_, state_, raster_, TempDirectory, this});
    // Every edit of the design ends in this redraw request: the one place that learns the
    // design changed. Reading a file and the start-up steps change it too, but leave
    // nothing unsaved.
    ctx_->showr = [this] {
        // An edit counts as unsaved only after the constructor has finished, and never while the
        // parameters are being loaded.
        if (trackingChanges_ && !ctx_->loadingParameters)
            designState_.markChanged();
        showr();
        // QTimer::start restarts a running timer, so a burst of edits keeps pushing the findings
        // refresh back.
        findingsTimer_.start();
    };
    ctx_->setStatus = [this](const QString& s) { statusBar()->showMessage(s); };
    ctx_->showMessage = [this](const QString& s) { showMessageBox(s, false); };
    ctx_->showError = [this](const QString& s) { showMessageBox(s, true); };
    // A full-resolution drawing always sets the second option. Otherwise that option follows
    // whether the preview window is visible.
    ctx_->draw = [this](Canvas& target, bool fullRes) {
        const bool visible = preview_ && preview_->isVisible();
        return preview(doc_, state_, target, PreviewOptions{fullRes, visible || fullRes});
    };
    state_.statusText = [this](const QString& s) {
        statusBar()->showMessage(s);
        statusBar()->repaint(); // progress shows during a drawing without an event loop
    };

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The toolbar strip is 504 by 32 pixels, the same width as the fixed client area.
    auto* panel6 = new QWidget(central);
    panel6->setObjectName(QStringLiteral("Panel6"));
    panel6->setFixedSize(kClientWidth, 32);
    buildToolBar(panel6);
    layout->addWidget(panel6);
    notebook_ = new QTabWidget(central);
    notebook_->setObjectName(QStringLiteral("TabbedNotebook1"));
    // A stretch factor of 1 gives the notebook all the spare height, leaving the toolbar and the
    // findings line at their own sizes.
    layout->addWidget(notebook_, 1);
    buildFindingsBar(central);
    layout->addWidget(findingsBar_);
    setCentralWidget(central);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(false);
    buildMenus();

    // QT_TR_NOOP only marks the titles for translation; tr(title) translates them as each tab is
    // added. This order fixes the tab indices 0 to 4, which ApplyEnglishTexts and
    // TabbedNotebook1Change depend on.
    const std::pair<DesignPage* (*)(DesignContext&, QWidget*), const char*> pageMakers[] = {
        {createLinesPage, QT_TR_NOOP("Lines")},
        {createLinesSettingsPage, QT_TR_NOOP("Lines settings")},
        {createCentrePage, QT_TR_NOOP("Center of the seal")},
        {makeShapePage, QT_TR_NOOP("The shape")},
        {createEditCreatePage, QT_TR_NOOP("Edit and Create")},
    };
    for (const auto& [make, title] : pageMakers) {
        DesignPage* page = make(*ctx_, notebook_);
        pages_.push_back(page);
        notebook_->addTab(page, tr(title));
    }
    // Connected after the tabs exist, so the currentChanged signal fired by adding the first tab
    // does not reach TabbedNotebook1Change.
    connect(notebook_, &QTabWidget::currentChanged, this, &TForm1::TabbedNotebook1Change);

    // preview_ is still null while the window is being constructed, so the callback checks it
    // before asking about visibility.
    preview_ = std::make_unique<TForm2>(this, [this](Canvas& c) {
        preview(doc_, state_, c, PreviewOptions{false, preview_ && preview_->isVisible()});
    });
    // setChecked emits toggled, not clicked, so SpeedButton35Click does not run and only the
    // button's state follows the closed window.
    connect(preview_.get(), &TForm2::closed, this, [this] {
        if (previewToggle_)
            previewToggle_->setChecked(false);
    });
    about7_ = std::make_unique<AboutWindow>(this);
    about3_ = std::make_unique<AboutWindow>(this);

    // FormCreate needs ctx_, the pages and preview_ to exist, because it draws and calls startup
    // on every page.
    FormCreate();

    // Title updates begin here. designReplaced with an empty name starts an untitled design, and
    // only after that are edits tracked and recovery started.
    designState_.changed = [this] { updateWindowTitle(); };
    designReplaced(QString());
    trackingChanges_ = true;
    startRecovery();
}

TForm1::~TForm1() {
    // FormClose returns at once if closeEvent has already run it.
    FormClose();
}

void TForm1::buildToolBar(QWidget* panel) {
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(1);
    struct Button {
        const char* name;
        QStyle::StandardPixmap icon;
        const char* text;
    };
    const Button buttons[] = {
        {"SpeedButton41", QStyle::SP_FileIcon, nullptr},
        {"SpeedButton39", QStyle::SP_DialogOpenButton, nullptr},
        {"SpeedButton36", QStyle::SP_DialogSaveButton, nullptr},
        {"SpeedButton37", QStyle::SP_DriveFDIcon, nullptr},
        {"SpeedButton38", QStyle::SP_FileDialogDetailedView, nullptr},
        {"SpeedButton35", QStyle::SP_FileDialogContentsView, nullptr},
        {"SpeedButton42", QStyle::SP_CustomBase, "W"},
    };
    for (const Button& b : buttons) {
        auto* tb = new QToolButton(panel);
        tb->setObjectName(QString::fromLatin1(b.name));
        tb->setAutoRaise(true);
        tb->setFixedSize(28, 28);
        if (b.text)
            tb->setText(QString::fromLatin1(b.text));
        else
            tb->setIcon(style()->standardIcon(b.icon));
        row->addWidget(tb);
    }
    row->addStretch(1);
    // findChild looks the buttons up by the names in the table above, so a renamed entry would
    // yield a null pointer here.
    connect(panel->findChild<QToolButton*>(QStringLiteral("SpeedButton41")), &QToolButton::clicked,
            this, &TForm1::SpeedButton41Click);
    connect(panel->findChild<QToolButton*>(QStringLiteral("SpeedButton39")), &QToolButton::clicked,
            this, &TForm1::N3Click);
    connect(panel->findChild<QToolButton*>(QStringLiteral("SpeedButton36")), &QToolButton::clicked,
            this, &TForm1::N1Click);
    // SpeedButton35 becomes the checkable "Preview" toggle that the preview window and
    // syncPreviewWindow keep in step.
    previewToggle_ = panel->findChild<QToolButton*>(QStringLiteral("SpeedButton35"));
    previewToggle_->setCheckable(true);
    connect(previewToggle_, &QToolButton::clicked, this, &TForm1::SpeedButton35Click);
}

void TForm1::buildMenus() {
    // Titles and item texts stay empty until ApplyEnglishTexts finds them by object name.
    QMenu* file = menuBar()->addMenu(QString());
    file->setObjectName(QStringLiteral("File1"));
    for (const char* name : {"N5", "N1", "N3", "N2"}) {
        QAction* a = file->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
    }
    // The usual keys of a document program.
    findChild<QAction*>(QStringLiteral("N5"))->setShortcut(QKeySequence::New);
    findChild<QAction*>(QStringLiteral("N1"))->setShortcut(QKeySequence::Save);
    findChild<QAction*>(QStringLiteral("N3"))->setShortcut(QKeySequence::Open);
    findChild<QAction*>(QStringLiteral("N2"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
    connect(findChild<QAction*>(QStringLiteral("N5")), &QAction::triggered, this,
            &TForm1::SpeedButton41Click);
    connect(findChild<QAction*>(QStringLiteral("N1")), &QAction::triggered, this, &TForm1::N1Click);
    connect(findChild<QAction*>(QStringLiteral("N3")), &QAction::triggered, this, &TForm1::N3Click);
    auto* fromTemplate = new QAction(tr("New from template..."), file);
    fromTemplate->setObjectName(QStringLiteral("NewFromTemplate"));
    // Inserting before N1 places "New from template..." between "Create new seal" and "Save
    // settings".
    file->insertAction(findChild<QAction*>(QStringLiteral("N1")), fromTemplate);
    connect(fromTemplate, &QAction::triggered, this, [this] { runTemplateGallery(*this); });
    QAction* production = file->addAction(tr("Export for production..."));
    production->setObjectName(QStringLiteral("ExportForProduction"));
    connect(production, &QAction::triggered, this, [this] { runProductionExport(*ctx_); });
    undoFit_ = file->addAction(tr("Undo fit"));
    undoFit_->setObjectName(QStringLiteral("UndoFit"));
    undoFit_->setShortcut(QKeySequence::Undo);
    undoFit_->setEnabled(false);
    connect(undoFit_, &QAction::triggered, this, [this] { undoFit(); });
    QAction* engraving = file->addAction(tr("Check for engraving"));
    engraving->setObjectName(QStringLiteral("CheckForEngraving"));
    connect(engraving, &QAction::triggered, this, [this] {
        // Each trigger creates a new check window, which deletes itself when closed.
        auto* w = new EngravingCheckWindow(*ctx_, this);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        w->check();
    });
    recentMenu_ = file->addMenu(QString());
    recentMenu_->setObjectName(QStringLiteral("RecentFilesMenu"));
    rebuildRecentMenu();
    // The "Edit and Create" page prints; the menu offers it beside the file commands.
    QAction* print = file->addAction(QString());
    print->setObjectName(QStringLiteral("PrintItem"));
    print->setShortcut(QKeySequence::Print);
    QAction* stampPdf = file->addAction(QString());
    stampPdf->setObjectName(QStringLiteral("StampPdf1"));
    connect(stampPdf, &QAction::triggered, this, [this] { openStampPdfDialog(*this); });
    QAction* signPdf = file->addAction(QString());
    signPdf->setObjectName(QStringLiteral("SignPdf1"));
    connect(signPdf, &QAction::triggered, this, [this] { openSignPdfDialog(*this); });
    file->addSeparator();
    QAction* exit = file->addAction(QString());
    exit->setObjectName(QStringLiteral("N6"));
    connect(exit, &QAction::triggered, this, &TForm1::N6Click);
    QMenu* help = menuBar()->addMenu(QString());
    help->setObjectName(QStringLiteral("N8"));
    QAction* doc = help->addAction(QString());
    doc->setObjectName(QStringLiteral("N9"));
    connect(doc, &QAction::triggered, this, &TForm1::N9Click);
    QAction* about = help->addAction(QString());
    about->setObjectName(QStringLiteral("N10"));
    connect(about, &QAction::triggered, this, &TForm1::N10Click);
    // Routing the notice through the context means quiet test windows record it instead of showing
    // a box.
    addLanguageMenu(help, [this](const QString& s) { ctx_->showMessage(s); });
    // The program's keys work from each of its windows (the preview too), and a field
    // that has an editing key of the same combination does not take it.
    QList<QAction*> keyed;
    // Collects every action that has a shortcut at this point, including those in the language
    // menu. Actions created later are not included.
    for (QAction* a : findChildren<QAction*>())
        if (!a->shortcut().isEmpty()) {
            a->setShortcutContext(Qt::ApplicationShortcut);
            keyed << a;
        }
    new ProgramShortcuts(keyed, this);
}

void TForm1::ApplyEnglishTexts() {
    const QString tabs[] = {tr("Lines"), tr("Lines settings"), tr("Center of the seal"),
                            tr("The shape"), tr("Edit and Create")};
    // The bound of 5 keeps the index inside tabs[] even if the notebook has more tabs.
    for (int i = 0; i < notebook_->count() && i < 5; ++i)
        notebook_->setTabText(i, tabs[i]);
    // A name may belong to a menu, such as "File1", or to an action, such as "N5". Both lookups
    // are tried, and a name that matches neither is ignored.
    auto setMenu = [this](const char* name, const QString& text) {
        if (auto* m = findChild<QMenu*>(QString::fromLatin1(name)))
            m->setTitle(text);
        if (auto* a = findChild<QAction*>(QString::fromLatin1(name)))
            a->setText(text);
    };
    setMenu("File1", tr("File"));
    setMenu("N5", tr("Create new seal"));
    setMenu("N1", tr("Save settings"));
    setMenu("N3", tr("Open settings"));
    setMenu("N2", tr("Save seal picture"));
    setMenu("RecentFilesMenu", tr("Recent designs"));
    setMenu("PrintItem", tr("Print..."));
    setMenu("StampPdf1", tr("Stamp a PDF..."));
    setMenu("SignPdf1", tr("Sign a PDF..."));
    setMenu("N6", tr("Exit"));
    setMenu("N8", tr("Help"));
    setMenu("N9", tr("Documentation"));
    setMenu("N10", tr("About"));
    const std::pair<const char*, QString> hints[] = {
        {"SpeedButton41", tr("Create new seal")},
        {"SpeedButton39", tr("Load seal settings")},
        {"SpeedButton36", tr("Save seal settings")},
        {"SpeedButton37", tr("Save artwork")},
        {"SpeedButton38", tr("Print")},
        {"SpeedButton35", tr("Preview")},
    };
    for (const auto& [name, hint] : hints)
        if (auto* b = findChild<QToolButton*>(QString::fromLatin1(name)))
            b->setToolTip(hint);
}

void TForm1::FormCreate() {
    // For each step the window does its own part first, then every DesignPage child runs the same
    // step, so pages see what the window has just set.
    for (StartupStep step : kStartupSteps) {
        switch (step) {
        case StartupStep::DecimalSeparator:
            // The text floatToText gives for 0.1, kept as a sample of its number format.
            DecimalSample = floatToText(0.1);
            break;
        case StartupStep::CurrentFolder:
            CurrentDirectory = QDir::currentPath();
            break;
        case StartupStep::EnglishTexts:
            ApplyEnglishTexts();
            break;
        case StartupStep::VersionCaption:
            setWindowTitle(QStringLiteral("Kelvane 1.2"));
            break;
        case StartupStep::LoadingAndShapeKind:
            ctx_->loadingParameters = false;
            doc_.ShapeKind = kShapeCircle;
            break;
        case StartupStep::PictureFrameAndPreview:
            PreviewWindowOn = false;
            break;
        // Uses the frame size at this moment, before adjustSize at the end. For example, a
        // 1920-pixel-wide screen and a 520-pixel-wide frame give x = 960 - 260 = 700.
        case StartupStep::WindowPosition: {
            // Centre on the screen (halves rounded toward zero).
            const QScreen* screen = QGuiApplication::primaryScreen();
            if (screen) {
                const QRect s = screen->geometry();
                move(s.width() / 2 - frameGeometry().width() / 2,
                     s.height() / 2 - frameGeometry().height() / 2);
            }
            break;
        }
        case StartupStep::FirstDrawing:
            showr(); // the start-up design's first drawing
            break;
        case StartupStep::StatusAndSheetSample:
            statusBar()->clearMessage();
            break;
        // The window's part of this step is the parameters call after the loop, so the pages
        // finish their own step first.
        case StartupStep::StartupDesignFile:
            break; // after the pages' own steps: see below
        default:
            break;
        }
        for (DesignPage* page : findChildren<DesignPage*>())
            page->startup(step);
    }
    // The start-up design, as "Create new seal" restores it.
    if (!TempDirectory.isEmpty())
        parameters(TempDirectory + QStringLiteral("orlixnew"), false);
    else
        statusBar()->showMessage(noTempFolderMessage());
    // Fixed client area: not resizable.
    adjustSize();
    // adjustSize settles the layout first, then the size is fixed so the window cannot be resized.
    fitWindowHeight();
}

// For example, a 22-pixel menu bar and a 24-pixel findings bar give 408 + 22 + 24 = 454.
void TForm1::fitWindowHeight() {
    // The pages keep their height; the findings line (and its list, opened) adds to it.
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height() +
                                   (findingsBar_ ? findingsBar_->sizeHint().height() : 0));
}

QString TForm1::noTempFolderMessage() const {
    // errorString gives the reason QTemporaryDir could not make the folder.
    return tr("The private temporary folder could not be made (%1): \"Create new "
              "seal\" and undoing the effects are not available.")
        .arg(tempDir_.errorString());
}

QString TForm1::statusText() const {
    return statusBar()->currentMessage();
}

void TForm1::showMessageBox(const QString& text, bool error) {
    // Every message is recorded, even when it is shown, so tests can read them either way.
    shownMessages_ << text;
    if (quietDialogs_)
        return;
    if (error)
        QMessageBox::critical(this, QStringLiteral("Kelvane 1.2"), text);
    else
        QMessageBox::information(this, QStringLiteral("Kelvane 1.2"), text);
}

// Called by the scheduler. The preview is redrawn only while it is switched on and visible.
void TForm1::Timer2Draw() {
    if (PreviewWindowOn && preview_ && preview_->isVisible())
        preview_->redraw();
}

void TForm1::syncPreviewWindow() {
    // The preview stays off while no shape is defined, even if the button is down.
    PreviewWindowOn = previewToggle_->isChecked() && ShapeIsDefined(doc_);
    if (!PreviewWindowOn) {
        // Blocks the button's signals while it is unchecked, so the change does not notify
        // anything.
        const QSignalBlocker quiet(previewToggle_);
        previewToggle_->setChecked(false);
        preview_->hide();
        return;
    }
    preview_->show();
    preview_->redraw();
}

void TForm1::showPreview() {
    // Does nothing when no shape is defined, leaving both the button and the window as they were.
    if (!ShapeIsDefined(doc_))
        return;
    previewToggle_->setChecked(true);
    PreviewWindowOn = true;
    preview_->show();
    preview_->redraw();
}

void TForm1::SpeedButton35Click() {
    if (!ShapeIsDefined(doc_)) {
        ctx_->showMessage(tr("Set the shape!"));
        return;
    }
    // clicked arrives after the button has toggled, so isChecked already holds the new state.
    PreviewWindowOn = previewToggle_->isChecked();
    if (PreviewWindowOn) {
        preview_->show();
        preview_->redraw();
    } else {
        preview_->hide();
    }
}

void TForm1::TabbedNotebook1Change(int index) {
    // True on every tab except the first, "Lines".
    ctx_->popupOnCentreEditor = index > 0;
    statusBar()->clearMessage();
    for (DesignPage* page : pages_)
        page->pageShown(index);
}

void TForm1::changeEvent(QEvent* event) {
    // FormActivate: the About windows hide whenever the main window becomes active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // The main About window hides only when it is not itself the active window. about3_ is
        // hidden whenever the main window activates.
        if (about7_ && about7_->isVisible() && !about7_->isActiveWindow())
            about7_->hide();
        if (about3_)
            about3_->hide();
    }
    QMainWindow::changeEvent(event);
}

void TForm1::N6Click() {
    close();
}

void TForm1::N9Click() {
    // The search takes the installed language into account. An empty path means no place held the
    // manual, and every place searched is listed in the error.
    const QString path = findDocumentation(documentationPlaces(), installedLanguage());
    if (path.isEmpty()) {
        ctx_->showError(tr("The user manual \"documentation.htm\" was not found "
                           "(looked in %1).")
                            .arg(documentationPlaces().join(QStringLiteral(", "))));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        ctx_->showError(tr("No program could open %1.").arg(path));
}

void TForm1::N10Click() {
    // Over the middle of the main window, as a dialog of it opens.
    about7_->move(frameGeometry().center() - about7_->rect().center());
    about7_->show();
    about7_->raise();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // After FormClose has already run, no question is asked again.
    if (!closed_ && !maySetDesignAside()) {
        event->ignore();
        return;
    }
    // Saved or discarded: nothing is left to recover.
    if (recovery_)
        recovery_->remove();
    FormClose();
    event->accept();
    // Ends app.exec even while the preview or About windows are still open.
    QApplication::quit();
}

void TForm1::FormClose() {
    // Runs at most once, whether reached from closeEvent or from the destructor.
    if (closed_)
        return;
    closed_ = true;
    Timer1.stop();
    Timer2.stop();
    recoveryTimer_.stop();
    if (preview_)
        preview_->hide();
    // The temporary files go with their private folder.
    if (tempDir_.isValid())
        tempDir_.remove();
}

int runMainWindow(QApplication& app, const QStringList& designFiles) {
    // Read before the window writes any setting of its own.
    const bool firstStart = programSettings().allKeys().isEmpty();
    TForm1 w;
    w.show();
    // A restored recovery copy takes priority over the first-start gallery.
    const bool recovered = w.offerRecovery();
    if (designFiles.isEmpty() && !recovered)
        w.offerFirstStartGallery(firstStart);
    // One design at a time: the last one named is the one left on screen.
    for (const QString& file : designFiles)
        if (w.maySetDesignAside())
            w.openDesignFile(file);
    return app.exec();
}

} // namespace kelvane
