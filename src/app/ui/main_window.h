#pragma once
// TForm1: the main window. It owns the document, the render state, the creation raster
// and the private temporary folder, and only connects things: each notebook page is a
// class of its own subsystem (page_factory.h), the preview window is TForm2.
#include "app/design_state.h"
#include "app/redraw_timers.h"
#include "app/ui/unsaved_changes.h"
#include "document/render_state.h"
#include "document/seal_document.h"
#include "layout/layout_finding.h"
#include "ui/design_context.h"

#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <vector>

class QAction;
class QApplication;
class QMenu;
class QStatusBar;
class QTabWidget;
class QToolButton;

namespace kelvane {

struct DesignFile;
class DesignPage;
class TForm2;
class AboutWindow;
class FindingsBar;
class RecoveryFile;

// A QTimer seen through the redraw scheduler's interface.
class QtSwitchableTimer : public SwitchableTimer {
public:
    QtSwitchableTimer(QTimer& timer) : timer_(timer) {}
    void setEnabled(bool on) override;
    bool isEnabled() const override { return timer_.isActive(); }

private:
    QTimer& timer_;
};

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    SealDocument& document() { return doc_; }
    RenderState& renderState() { return state_; }
    DesignContext& context() { return *ctx_; }
    TForm2* previewWindow() { return preview_.get(); }
    QTabWidget* notebook() { return notebook_; }
    const std::vector<DesignPage*>& pages() const { return pages_; }
    QString statusText() const;

    // Tests: message and error boxes are recorded instead of shown.
    void setQuietDialogs(bool quiet) { quietDialogs_ = quiet; }
    const QStringList& shownMessages() const { return shownMessages_; }

    // The redraw request of every change handler.
    void showr() { scheduler_->showr(); }
    QTimer& timer1() { return Timer1; }
    QTimer& timer2() { return Timer2; }

    bool PreviewWindowOn = false;
    // Values obtained at start-up; TempDirectory is empty when the private folder could
    // not be made.
    QString CurrentDirectory, TempDirectory, DecimalSample;

    // Writes the design to fileName or reads it back (all or nothing); a failure shows
    // the error box. Returns whether it succeeded.
    bool parameters(const QString& fileName, bool reading);
    // Tests: answers the open (true) or save (false) file dialogs.
    void setFileChooser(std::function<QString(bool open)> chooser) {
        chooseFile_ = std::move(chooser);
    }
    // Tests: answers "overwrite this file?" (quiet windows otherwise answer no).
    void setOverwriteQuestion(std::function<bool(const QString&)> ask) {
        askOverwrite_ = std::move(ask);
    }
    QWidget* control(const QString& name) const;

    // Unsaved changes (unsaved_changes.cpp). Whether the design differs from what was last
    // saved, opened or started, and under which file name.
    const DesignState& designState() const { return designState_; }
    // Before the design is replaced or the program ends: a design with changes gets the
    // question "Save changes to <name>?". True when it may go (saved or discarded).
    bool maySetDesignAside();
    // Tests: answers the question (quiet windows otherwise answer Discard).
    void setUnsavedQuestion(std::function<UnsavedChoice(const QString&)> ask) {
        askUnsaved_ = std::move(ask);
    }
    // Reads fileName into the window (no question); false when it could not be read.
    bool openDesignFile(const QString& fileName);
    // Writes the design to fileName; false (after the error box) when it failed.
    bool saveDesignTo(const QString& fileName);
    // Reads a template's file into the window as a new design without a name, so that
    // saving it asks where; false when it could not be read.
    bool openAsUntitled(const QString& fileName);

    // Recent designs (recent_files.cpp): the last eight saved or opened, newest first.
    QStringList recentFiles() const;
    void openRecentFile(const QString& fileName);

    // Recovery (recovery.cpp): the copy written every kRecoveryInterval while the design
    // has changes, in the user's data folder.
    static constexpr int kRecoveryInterval = 60'000; // ms
    void setRecoveryFolder(const QString& folder);
    bool writeRecoveryCopy();
    // At start: a copy left behind by a run that ended without saving is offered back.
    // Returns whether it was restored.
    bool offerRecovery();
    // Tests: answers "Restore it?" (quiet windows otherwise answer no).
    void setRestoreQuestion(std::function<bool(const QString&)> ask) {
        askRestore_ = std::move(ask);
    }

    // The preview window shows exactly while the "Preview" button is down.
    void syncPreviewWindow();
    // "Preview" pressed: the window shown with the seal drawn.
    void showPreview();

    // Layout findings (window_findings.cpp): the line under the pages, kept up to date a
    // moment after every change; Fit applies the fix of one finding, "Undo fit" (Ctrl+Z)
    // takes the last fit back.
    FindingsBar* findingsBar() const { return findingsBar_; }
    void refreshFindings();
    bool fitFinding(int index);
    bool undoFit();
    bool useShortForm(int index);
    // At the very first start (no settings yet) the template gallery is offered; a chosen
    // template opens with the preview shown. Returns whether one was opened.
    bool offerFirstStartGallery(bool firstStart);
    // Tests: answers the first-start gallery with a template name (empty: Cancel).
    void setFirstStartChooser(std::function<QString()> choose) {
        chooseFirstTemplate_ = std::move(choose);
    }

public slots:
    void N1Click();            // "Save settings"
    void N3Click();            // "Open settings"
    void SpeedButton41Click(); // "Create new seal"
    void SpeedButton35Click(); // "Preview" toggle
    void TabbedNotebook1Change(int index);
    void N6Click();  // "Exit"
    void N9Click();  // "Documentation"
    void N10Click(); // "About"

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void ApplyEnglishTexts();
    void buildToolBar(QWidget* panel);
    void buildMenus();
    void Timer2Draw();
    void FormClose();
    void showMessageBox(const QString& text, bool error);
    // Why "Create new seal" and undo are refused when the private folder is missing.
    QString noTempFolderMessage() const;
    void takeControlItems(DesignFile& f) const;
    void applyControlItems(const DesignFile& f);

    SealDocument doc_;
    RenderState state_;
    Canvas raster_;
    QTemporaryDir tempDir_;
    std::unique_ptr<DesignContext> ctx_;
    QTimer Timer1, Timer2;
    QtSwitchableTimer timer1Adapter_{Timer1}, timer2Adapter_{Timer2};
    std::unique_ptr<RedrawScheduler> scheduler_;
    QTabWidget* notebook_ = nullptr;
    QToolButton* previewToggle_ = nullptr;
    std::vector<DesignPage*> pages_;
    std::unique_ptr<TForm2> preview_;
    std::unique_ptr<AboutWindow> about7_, about3_;
    bool quietDialogs_ = false;
    QStringList shownMessages_;
    bool closed_ = false;
    std::function<QString(bool)> chooseFile_;
    std::function<bool(const QString&)> askOverwrite_;
    QString chooseSettingsFile(bool open);
    bool mayOverwrite(const QString& chosen, const QString& name);

    bool saveDesignAskingName();
    // Once a session: a .kvf file drops the SVG or PDF originals of pictures.
    void tellKvfKeepsBitmaps(const QString& fileName);
    bool toldKvfKeepsBitmaps_ = false;
    void designReplaced(const QString& fileName);
    void updateWindowTitle();
    void addRecentFile(const QString& fileName);
    void rebuildRecentMenu();
    void startRecovery();
    DesignState designState_;
    bool trackingChanges_ = false;
    std::function<UnsavedChoice(const QString&)> askUnsaved_;
    std::function<bool(const QString&)> askRestore_;
    QMenu* recentMenu_ = nullptr;
    FindingsBar* findingsBar_ = nullptr;
    QTimer findingsTimer_;
    QAction* undoFit_ = nullptr;
    std::vector<QString> fitUndo_;        // files of the design before each fit
    std::vector<LayoutFinding> unmended_; // "cannot fit", while their part still collides
    std::function<QString()> chooseFirstTemplate_;
    void buildFindingsBar(QWidget* central);
    void fitWindowHeight();
    void updateMarks();
    bool reloadFrom(const SealDocument& fitted);
    std::unique_ptr<RecoveryFile> recovery_;
    QTimer recoveryTimer_;
};

// The window; designs named on the command line are opened in it, after a design left
// behind by a crash has been offered back.
int runMainWindow(QApplication& app, const QStringList& designFiles = {});

// The name a settings file is saved or opened under: ".kvf" appended unless the chosen
// name contains ".kvf" anywhere (case-sensitive).
QString settingsFileName(const QString& chosen);

} // namespace kelvane
