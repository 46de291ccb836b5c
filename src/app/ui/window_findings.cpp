// TForm1, layout findings: the findings line under the pages, Fit and its undo, the short
// legal form, and the template gallery offered at the very first start.
#include "app/layout_check.h"
#include "app/ui/findings_bar.h"
#include "app/ui/main_window.h"
#include "app/ui/preview_window.h"
#include "app/ui/template_gallery.h"
#include "document/design_capture.h"
#include "layout/legal_forms.h"
#include "ui/program_settings.h"

#include <QAction>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace kelvane {

namespace {

// The findings follow the typing a moment later, as the preview does.
constexpr int kFindingsDelay = 300; // ms

// Stored as true in the program settings before the gallery shows, so declining or cancelling the
// gallery still counts as having offered it.
const char* const kFirstStartKey = "firstStartGalleryOffered";

// The document positions of line n of an editor (paragraphs and Shift+Enter breaks).
bool lineRange(const QTextDocument& editor, int n, int& from, int& to) {
    int line = 1;
    for (QTextBlock b = editor.begin(); b.isValid(); b = b.next()) {
        const QString text = b.text();
        int start = 0;
        for (int i = 0; i <= text.size(); ++i) {
            // i reaching text.size() stands for the block's end, so the last line of each block is
            // closed there too.
            if (i < text.size() && text[i] != QChar(0x2028))
                continue;
            if (line == n) {
                from = b.position() + start;
                to = b.position() + i;
                return true;
            }
            ++line;
            start = i + 1;
        }
    }
    return false;
}

// Any part that is neither ring line falls through to the centre text.
QTextDocument* editorOf(SealDocument& doc, TextPart part) {
    switch (part) {
    case TextPart::RingTop:
        return doc.TopLines.get();
    case TextPart::RingBottom:
        return doc.BottomLines.get();
    case TextPart::Centre:
        break;
    }
    return doc.CentreLines.get();
}

} // namespace

void TForm1::buildFindingsBar(QWidget* central) {
    findingsBar_ = new FindingsBar(central);
    // Single-shot, so one start gives one refresh kFindingsDelay later; the start at the end of
    // this method gives the first refresh.
    findingsTimer_.setSingleShot(true);
    findingsTimer_.setInterval(kFindingsDelay);
    connect(&findingsTimer_, &QTimer::timeout, this, &TForm1::refreshFindings);
    connect(findingsBar_, &FindingsBar::marksChanged, this, [this] {
        updateMarks();
        fitWindowHeight();
    });
    connect(findingsBar_, &FindingsBar::fitRequested, this, [this](int i) { fitFinding(i); });
    connect(findingsBar_, &FindingsBar::shortFormRequested, this,
            [this](int i) { useShortForm(i); });
    findingsTimer_.start();
}

void TForm1::refreshFindings() {
    // A direct call stops a pending delayed refresh, so the same findings are not computed twice.
    findingsTimer_.stop();
    std::vector<LayoutFinding> found;
    if (ShapeIsDefined(doc_))
        found = layoutFindings(doc_);
    // A "cannot fit" stays while its part still collides.
    std::erase_if(unmended_, [&](const LayoutFinding& u) {
        return std::none_of(found.begin(), found.end(),
                            [&](const LayoutFinding& f) { return f.subject == u.subject; });
    });
    for (const LayoutFinding& u : unmended_) {
        const auto first = std::find_if(found.begin(), found.end(), [&](const LayoutFinding& f) {
            return f.subject == u.subject;
        });
        // Put in front of the first fresh finding of its subject: found [A, B1, B2] with a kept u
        // about B gives [A, u, B1, B2].
        found.insert(first, u);
    }
    findingsBar_->setFindings(std::move(found));
}

void TForm1::updateMarks() {
    if (preview_)
        preview_->setMarks(findingsBar_->marks(), doc_.ShapeSize);
}

bool TForm1::reloadFrom(const SealDocument& fitted) {
    // Through a file, so that every control shows the fitted values as after opening.
    const QString path = TempDirectory + QStringLiteral("orlixfit");
    const DesignFileResult w = writeDesignFile(path, captureDesign(fitted));
    // When writing fails, parameters is not called and the temporary file is still removed.
    const bool ok = w.ok() && parameters(path, true);
    QFile::remove(path);
    return ok;
}

bool TForm1::fitFinding(int index) {
    const std::vector<LayoutFinding>& all = findingsBar_->findings();
    if (index < 0 || index >= int(all.size()))
        return false;
    if (TempDirectory.isEmpty()) {
        ctx_->showMessage(noTempFolderMessage());
        return false;
    }
    const LayoutFinding finding = all[std::size_t(index)];
    // Numbered by the undo stack's size, so stacked fits keep separate files: the first fit saves
    // orlixfitundo1, the second orlixfitundo2.
    const QString before =
        TempDirectory + QStringLiteral("orlixfitundo%1").arg(fitUndo_.size() + 1);
    // The design before the fit is saved first; kelvane::fitFinding then changes doc_ in place.
    if (!parameters(before, false))
        return false;
    const FitOutcome outcome = kelvane::fitFinding(doc_, finding);
    if (outcome.changes.isEmpty() || !reloadFrom(doc_)) {
        // Nothing changed (or the fitted design did not reach the controls): the design
        // stays as it was.
        parameters(before, true);
        QFile::remove(before);
    } else {
        fitUndo_.push_back(before);
        undoFit_->setEnabled(true);
        designState_.markChanged();
        statusBar()->showMessage(outcome.changes.join(QStringLiteral("; ")));
    }
    // Kept whether or not anything changed, so refreshFindings can show them next to their
    // subject.
    for (const LayoutFinding& u : outcome.unmended)
        unmended_.push_back(u);
    showr();
    refreshFindings();
    return !outcome.changes.isEmpty();
}

bool TForm1::undoFit() {
    if (fitUndo_.empty())
        return false;
    // Undo goes last fit first; the file is deleted even when reading it back fails.
    const QString before = fitUndo_.back();
    fitUndo_.pop_back();
    const bool ok = parameters(before, true);
    QFile::remove(before);
    undoFit_->setEnabled(!fitUndo_.empty());
    // All kept "cannot fit" findings are dropped; the refresh then lists only what the restored
    // design shows.
    unmended_.clear();
    designState_.markChanged();
    showr();
    refreshFindings();
    return ok;
}

bool TForm1::useShortForm(int index) {
    const std::vector<LayoutFinding>& all = findingsBar_->findings();
    if (index < 0 || index >= int(all.size()) || all[std::size_t(index)].suggestion.isEmpty())
        return false;
    const LayoutFinding& f = all[std::size_t(index)];
    QTextDocument* editor = editorOf(doc_, f.subject.part);
    int from = 0, to = 0;
    if (!editor || !lineRange(*editor, f.subject.row, from, to))
        return false;
    QTextCursor c(editor);
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    const QString line = c.selectedText();
    const QString shorter = shortLegalForm(line);
    if (shorter.isEmpty())
        return false;
    // Only the long form is replaced, typed in the style of its first letter; the rest of
    // the line (the common ending of both texts) keeps its own styles.
    int common = 0;
    // Counts the matching characters from the end: line "xLongy" and shorter "xSy" give common 1,
    // so "xLong" becomes "xS" and "y" keeps its styles.
    while (common < line.size() && common < shorter.size() &&
           line[line.size() - 1 - common] == shorter[shorter.size() - 1 - common])
        ++common;
    QTextCursor head(editor);
    head.setPosition(from);
    head.setPosition(to - common, QTextCursor::KeepAnchor);
    QTextCursor style(editor);
    // A cursor's char format is that of the character before it, so from+1 takes the format of the
    // line's first letter.
    style.setPosition(from + 1);
    head.insertText(shorter.left(shorter.size() - common), style.charFormat());
    // The line has changed, so any kept finding about it is dropped.
    unmended_.erase(std::remove_if(unmended_.begin(), unmended_.end(),
                                   [&](const LayoutFinding& u) { return u.subject == f.subject; }),
                    unmended_.end());
    ctx_->showr();
    refreshFindings();
    return true;
}

bool TForm1::offerFirstStartGallery(bool firstStart) {
    if (!firstStart)
        return false;
    programSettings().setValue(QString::fromLatin1(kFirstStartKey), true);
    QString chosen;
    // When set, this function replaces the gallery. Unlike runTemplateGallery, no unsaved-changes
    // question is asked before the template opens.
    if (chooseFirstTemplate_) {
        chosen = chooseFirstTemplate_();
    } else {
        TemplateGallery gallery(this);
        gallery.setWindowTitle(tr("Start from a template"));
        if (gallery.exec() == QDialog::Accepted)
            chosen = gallery.chosenTemplate();
    }
    if (chosen.isEmpty() || !openTemplateInWindow(*this, chosen))
        return false;
    showPreview();
    refreshFindings();
    return true;
}

} // namespace kelvane
