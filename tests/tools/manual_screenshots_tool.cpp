// kelvane_manual_screenshots <folder> [design.kvf | --long-name]: shows the real main
// window, opens the design (the start-up seal when none is given; with --long-name the
// small personal template with a real company name too long for its ring, in the
// interface's language) and saves a picture of each page, of the created seal's page and
// of the preview window into folder, for the user manual; when the design has layout
// findings, also of the opened findings line and the outlined preview; with the start-up
// seal, also of the template gallery.
// scripts/update-manual runs it under Xvfb. KELVANE_LANG=ru takes the pictures of the
// Russian interface, for the Russian manual; nothing else chooses the language here.
#include "app/interface_language.h"
#include "app/ui/findings_bar.h"
#include "app/ui/main_window.h"
#include "app/ui/preview_window.h"
#include "app/ui/template_gallery.h"
#include "long_company_name.h"
#include "platform/font_registry.h"
#include "platform/text_charset.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>
#include <QThread>

namespace {

// Lets the window lay out, draw and finish its delayed redraws.
void settle(int ms = 1500) {
    const auto until = QDateTime::currentMSecsSinceEpoch() + ms;
    while (QDateTime::currentMSecsSinceEpoch() < until) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
}

bool save(QWidget* w, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    const bool ok = w->grab().save(path);
    QTextStream(stdout) << (ok ? "wrote " : "could not write ") << path << "\n";
    return ok;
}

// Top line 1 retyped with a company name as long as real ones are, in the style of its
// first letter (Cyrillic letters in the Cyrillic character set).
void typeLongName(kelvane::TForm1& w, bool russian) {
    const QString name = russian ? QString::fromUtf8(kelvane::test::kLongCompanyName)
                                 : QStringLiteral("NORTH-WESTERN TRADING COMPANY LIMITED "
                                                  "LIABILITY COMPANY OF SAINT PETERSBURG");
    QTextCursor c(w.document().TopLines.get());
    c.setPosition(1);
    QTextCharFormat f = c.charFormat();
    if (russian)
        kelvane::setCharset(f, kelvane::kRussianCharset);
    c.setPosition(0);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.insertText(name, f);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The tool leaves the user's settings and recovery copies alone.
    QStandardPaths::setTestModeEnabled(true);
    kelvane::registerProgramFonts();
    kelvane::installTranslations(app, kelvane::chooseLanguage({qEnvironmentVariable("KELVANE_LANG"),
                                                               QString(), QStringLiteral("C")}));
    if (argc < 2) {
        QTextStream(stderr)
            << "usage: kelvane_manual_screenshots <folder> [design.kvf | --long-name]\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());

    kelvane::TForm1 w;
    w.setQuietDialogs(true);
    w.show();
    if (argc > 2 && QByteArray(argv[2]) == "--long-name") {
        if (!kelvane::openTemplateInWindow(w, QStringLiteral("personal-small")))
            return 1;
        typeLongName(w, kelvane::installedLanguage() == kelvane::InterfaceLanguage::Russian);
    } else if (argc > 2 && !w.openDesignFile(QString::fromLocal8Bit(argv[2]))) {
        return 1;
    }
    settle();

    const char* const pages[] = {"page-lines", "page-lines-settings", "page-centre", "page-shape",
                                 "page-edit-create"};
    bool ok = true;
    for (int i = 0; i < w.notebook()->count() && i < 5; ++i) {
        w.notebook()->setCurrentIndex(i);
        settle(600);
        ok &= save(&w, folder, QString::fromLatin1(pages[i]));
    }
    // "Create" draws the seal into the page's viewport.
    if (auto* create = w.findChild<QAbstractButton*>(QStringLiteral("SpeedButton3"))) {
        create->click();
        settle();
        ok &= save(&w, folder, QStringLiteral("page-edit-create-created"));
    }
    if (auto* preview = w.findChild<QAbstractButton*>(QStringLiteral("SpeedButton35"))) {
        preview->click();
        settle();
        ok &= save(w.previewWindow(), folder, QStringLiteral("preview-window"));
    }
    // A design with layout findings: the line under the pages opened, the letters it
    // names outlined in the preview.
    w.refreshFindings();
    if (!w.findingsBar()->findings().empty()) {
        w.notebook()->setCurrentIndex(0);
        w.findingsBar()->setOpen(true);
        settle();
        ok &= save(&w, folder, QStringLiteral("findings-line"));
        ok &= save(w.previewWindow(), folder, QStringLiteral("preview-findings"));
    }
    // The start-up seal's run also shows File -> New from template.
    if (argc < 3) {
        kelvane::TemplateGallery gallery(&w);
        gallery.show();
        settle();
        ok &= save(&gallery, folder, QStringLiteral("template-gallery"));
    }
    return ok ? 0 : 1;
}
