/*
 * Keeps answers to font questions across runs in a file and, on a later run, rebuilds a fontconfig
 * configuration from them instead of reading the whole system configuration. The process-wide
 * Store moves between three modes: System does nothing; Remember records answers through
 * rememberAnswer, and saveRememberedFonts writes them with the circumstances and path stamps they
 * hold under; Remembered serves kept answers. In Remembered mode, a question with no kept answer
 * goes to a helper process, the program itself run with helperArgs, whose answerFontQuestions
 * reply is merged in. startRememberedFonts or keepFontAnswers must run first to leave System mode.
 */
#include "platform/font_answer_store.h"

#include "platform/font_registry.h"
#include "platform/input_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QProcess>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <fontconfig/fontconfig.h>
#include <set>

namespace kelvane {

namespace {

// A helper that reads the whole configuration takes about as long as a cold command.
constexpr int kHelperMilliseconds = 60000;

// What the configuration reads besides its own files, and what changes its answers.
const char* const kCircumstanceVariables[] = {
    "FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "FC_LANG",       "LANG",
    "LC_ALL",          "LC_CTYPE",        "LANGUAGE",           "HOME",          "XDG_CONFIG_HOME",
    "XDG_DATA_HOME",   "XDG_CONFIG_DIRS", "XDG_DATA_DIRS",      "XDG_CACHE_HOME"};

// In System mode, the default, rememberedAnswer, rememberAnswer and saveRememberedFonts all return
// without effect.
struct Store {
    FontAnswering mode = FontAnswering::System;
    RememberedFontsSetup setup;
    FontAnswers kept;
    bool changed = false;
    QSet<QString> configuredFolders; // Remembered: the folders the configuration holds
    QSet<QString> configuredFiles;   // Remembered: files added one by one
};

// One Store per process, made on first use.
Store& store() {
    static Store s;
    return s;
}

// Qt and fontconfig versions plus the value of each listed variable, one per line; saved answers
// are reused only while this text is unchanged.
QString currentCircumstances() {
    QStringList parts{QStringLiteral("qt=") + QString::fromLatin1(qVersion()),
                      QStringLiteral("fontconfig=") + QString::number(FcGetVersion())};
    for (const char* name : kCircumstanceVariables)
        parts << QString::fromLatin1(name) + QLatin1Char('=') +
                     QString::fromLocal8Bit(qgetenv(name));
    return parts.join(QLatin1Char('\n'));
}

// An unset or empty variable falls back to home plus fallback, so "/.config" gives
// "$HOME/.config".
QString homeSubfolder(const char* variable, const QString& fallback) {
    const QString set = QString::fromLocal8Bit(qgetenv(variable));
    return set.isEmpty() ? QDir::homePath() + fallback : set;
}

// Places the configuration reads when they appear, though none is there today.
QStringList userConfigurationPlaces() {
    const QString config = homeSubfolder("XDG_CONFIG_HOME", QStringLiteral("/.config"));
    const QString data = homeSubfolder("XDG_DATA_HOME", QStringLiteral("/.local/share"));
    const QString home = QDir::homePath();
    return {config + QStringLiteral("/fontconfig/fonts.conf"),
            config + QStringLiteral("/fontconfig/conf.d"),
            config + QStringLiteral("/fontconfig"),
            home + QStringLiteral("/.fonts.conf"),
            home + QStringLiteral("/.fonts.conf.d"),
            data + QStringLiteral("/fonts"),
            home + QStringLiteral("/.fonts"),
            programFontFolder()};
}

// A null list is ignored; a non-null one is drained and then freed, so the caller must not use it
// again.
void addStrings(FcStrList* list, QStringList& out) {
    if (!list)
        return;
    while (FcChar8* s = FcStrListNext(list))
        out << QFile::decodeName(reinterpret_cast<const char*>(s));
    FcStrListDone(list);
}

// Every file and folder the current configuration was read from, with their stamps.
std::map<QString, QString> watchedNow() {
    // The map's keys merge a path that appears both among the user places and in fontconfig's
    // lists.
    QStringList paths = userConfigurationPlaces();
    addStrings(FcConfigGetConfigFiles(nullptr), paths);
    addStrings(FcConfigGetConfigDirs(nullptr), paths);
    addStrings(FcConfigGetFontDirs(nullptr), paths);
    std::map<QString, QString> watched;
    for (const QString& p : paths)
        watched[p] = pathStamp(p);
    return watched;
}

// stillHolds rejects answers whose recorded list of these is empty.
QStringList cacheFoldersNow() {
    QStringList folders;
    addStrings(FcConfigGetCacheDirs(nullptr), folders);
    return folders;
}

// The font files the current configuration holds for family, in every style.
QStringList filesOfFamily(const QString& family) {
    // Lists the current configuration's fonts matching only the family name and asks for just
    // their file paths.
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    QStringList files;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            files << QFile::decodeName(reinterpret_cast<const char*>(file));
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    files.sort();
    files.removeDuplicates();
    return files;
}

// The families the answers name, each with its files.
void addFamilyFiles(FontAnswers& answers) {
    // Installed questions and empty answers name no family; a family named by several questions is
    // looked up once.
    for (const auto& [question, answer] : answers.answers) {
        const std::optional<FontQuestion> q = FontQuestion::fromKey(question);
        if (!q || q->kind == FontQuestionKind::Installed || answer.isEmpty())
            continue;
        if (!answers.familyFiles.count(answer))
            answers.familyFiles[answer] = filesOfFamily(answer);
    }
}

bool stillHolds(const FontAnswers& answers) {
    // Fails when the circumstances differ, when no cache folders were recorded, or when any
    // watched path's stamp has changed since saving.
    if (answers.circumstances != currentCircumstances() || answers.cacheFolders.isEmpty())
        return false;
    for (const auto& [path, stamp] : answers.watched)
        if (pathStamp(path) != stamp)
            return false;
    return true;
}

bool isProgramFont(const QString& file) {
    // Only files directly in programFontFolder count; a file in a subfolder of it does not.
    return QFileInfo(file).absolutePath() == programFontFolder();
}

QByteArray xmlEscaped(const QString& text) {
    return text.toHtmlEscaped().toUtf8();
}

// Makes current a configuration of the folders of the answers' families, read from the
// configuration's own caches. The program's own fonts among them are added one by one
// when an answer first names their family, as the program adds them to the whole
// configuration (`addFamilyWhenFirstNamed`).
bool makeConfigurationOf(const FontAnswers& answers, Store& s) {
    // The set sorts and merges the folders; program fonts are left out here and added later by
    // addFamilyWhenFirstNamed.
    std::set<QString> folders;
    for (const auto& [family, files] : answers.familyFiles)
        for (const QString& f : files)
            if (!isProgramFont(f))
                folders.insert(QFileInfo(f).absolutePath());
    QByteArray xml = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
    // Each <cachedir> points at the system configuration's caches so that the new configuration
    // reads the fonts' cached data.
    for (const QString& folder : folders)
        xml += "<dir>" + xmlEscaped(folder) + "</dir>\n";
    for (const QString& cache : answers.cacheFolders)
        xml += "<cachedir>" + xmlEscaped(cache) + "</cachedir>\n";
    xml += "</fontconfig>\n";
    FcConfig* config = FcConfigCreate();
    // The chain stops at the first failing step; configuredFolders is updated only when the
    // configuration became current.
    const bool made = config &&
                      FcConfigParseAndLoadFromMemory(
                          config, reinterpret_cast<const FcChar8*>(xml.constData()), FcFalse) &&
                      FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    if (config)
        FcConfigDestroy(config); // the current configuration keeps its own reference
    if (!made)
        return false;
    for (const QString& folder : folders)
        s.configuredFolders.insert(folder);
    return true;
}

bool isConfigured(const Store& s, const QString& file) {
    // A file is held when it was added by itself or when its folder is one of the configuration's
    // <dir> entries.
    return s.configuredFiles.contains(file) ||
           s.configuredFolders.contains(QFileInfo(file).absolutePath());
}

// Gives Qt's font database the files of family the configuration does not hold.
void addFamilyWhenFirstNamed(Store& s, const QString& family) {
    const auto files = s.kept.familyFiles.find(family);
    // A family without recorded files adds nothing.
    if (files == s.kept.familyFiles.end())
        return;
    for (const QString& f : files->second) {
        if (isConfigured(s, f))
            continue;
        QFontDatabase::addApplicationFont(f); // one that cannot be read is not tried again
        // The file is recorded whether or not Qt could read it, so it is never tried twice.
        s.configuredFiles.insert(f);
    }
}

// Puts a question to the helper; its answer and its family's files join the kept ones,
// and files the configuration lacks are added to Qt's font database.
std::optional<QString> askHelper(Store& s, const FontQuestion& question) {
    // The helper's error output is discarded; its standard output carries the answer text.
    QProcess helper;
    helper.setProcessChannelMode(QProcess::SeparateChannels);
    helper.setStandardErrorFile(QProcess::nullDevice());
    helper.start(QCoreApplication::applicationFilePath(), s.setup.helperArgs);
    if (!helper.waitForStarted(kHelperMilliseconds))
        return std::nullopt;
    // The key is sent as one line and the write channel is closed, so the helper sees the end of
    // its input.
    helper.write(question.key().toUtf8() + '\n');
    helper.closeWriteChannel();
    // A helper that times out, crashes or exits with a non-zero code is killed and waited for, and
    // the question gets no answer.
    if (!helper.waitForFinished(kHelperMilliseconds) ||
        helper.exitStatus() != QProcess::NormalExit || helper.exitCode() != 0) {
        helper.kill();
        helper.waitForFinished();
        return std::nullopt;
    }
    const std::optional<FontAnswers> told = parseFontAnswers(helper.readAllStandardOutput());
    // A reply that does not parse, or that lacks the key asked, is rejected.
    if (!told || !told->answers.count(question.key()))
        return std::nullopt;
    const QString answer = told->answers.at(question.key());
    // Every family the reply lists replaces the kept file list for that family, and its files
    // become available at once.
    for (const auto& [family, files] : told->familyFiles) {
        s.kept.familyFiles[family] = files;
        addFamilyWhenFirstNamed(s, family);
    }
    // The answer is kept in memory only; changed stays unset, and saving happens only in Remember
    // mode.
    s.kept.answers[question.key()] = answer;
    return answer;
}

} // namespace

std::optional<FontAnswers> readFontAnswers(const QString& path) {
    QFile file;
    // A non-empty result from openRegularFile, or a file over kMaxFontAnswersBytes, gives no
    // answers; the read takes at most one byte beyond that limit.
    if (!openRegularFile(path, file).isEmpty() || file.size() > kMaxFontAnswersBytes)
        return std::nullopt;
    return parseFontAnswers(file.read(kMaxFontAnswersBytes + 1));
}

QString defaultFontAnswersFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/kelvane/font-answers");
}

// Starts recording without reading the file; the answers already kept stay.
void keepFontAnswers(const RememberedFontsSetup& setup) {
    store().setup = setup;
    store().mode = FontAnswering::Remember;
}

bool startRememberedFonts(const RememberedFontsSetup& setup) {
    Store& s = store();
    s.setup = setup;
    // Remember is set before any check, so a missing, stale or unusable file leaves the run
    // recording answers afresh.
    s.mode = FontAnswering::Remember;
    if (setup.answersFile.isEmpty())
        return false;
    std::optional<FontAnswers> kept = readFontAnswers(setup.answersFile);
    // kept moves into the store only after the configuration built from it is current.
    if (!kept || !stillHolds(*kept) || !makeConfigurationOf(*kept, s))
        return false;
    s.kept = std::move(*kept);
    s.mode = FontAnswering::Remembered;
    return true;
}

std::optional<QString> rememberedAnswer(const FontQuestion& question) {
    Store& s = store();
    if (s.mode != FontAnswering::Remembered)
        return std::nullopt;
    // A question without a kept answer goes to the helper.
    const auto it = s.kept.answers.find(question.key());
    if (it == s.kept.answers.end())
        return askHelper(s, question);
    addFamilyWhenFirstNamed(s, it->second);
    return it->second;
}

void rememberAnswer(const FontQuestion& question, const QString& answer) {
    Store& s = store();
    if (s.mode != FontAnswering::Remember)
        return;
    // A repeated answer with the same text leaves changed unset, so an unchanged run writes
    // nothing.
    auto [it, added] = s.kept.answers.emplace(question.key(), answer);
    if (!added && it->second == answer)
        return;
    it->second = answer;
    s.changed = true;
}

void saveRememberedFonts() {
    Store& s = store();
    if (s.mode != FontAnswering::Remember || !s.changed || s.setup.answersFile.isEmpty())
        return;
    // The circumstances, cache folders and stamps are those of this moment, with the families'
    // files looked up under the current configuration.
    FontAnswers merged = s.kept;
    merged.circumstances = currentCircumstances();
    merged.cacheFolders = cacheFoldersNow();
    merged.watched = watchedNow();
    addFamilyFiles(merged);
    // Another command may have kept answers meanwhile under the same configuration.
    if (std::optional<FontAnswers> other = readFontAnswers(s.setup.answersFile);
        other && stillHolds(*other)) {
        // Range insert keeps existing keys, so this run's answers and file lists win over the
        // other command's where both have one.
        merged.answers.insert(other->answers.begin(), other->answers.end());
        merged.familyFiles.insert(other->familyFiles.begin(), other->familyFiles.end());
        merged.watched.insert(other->watched.begin(), other->watched.end());
    }
    // When the folder cannot be made, changed stays set and the file is left as it was.
    if (!QDir().mkpath(QFileInfo(s.setup.answersFile).absolutePath()))
        return;
    QSaveFile file(s.setup.answersFile);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(fontAnswersText(merged));
        file.commit();
    }
    // changed is cleared even when the file could not be opened for writing.
    s.changed = false;
}

QByteArray answerFontQuestions(const QByteArray& questions,
                               QString (*answer)(const FontQuestion& question)) {
    FontAnswers told;
    // Only the first kMaxFontQuestionBytes bytes are read; each line is one question key, and a
    // line that is not a valid key is skipped.
    const QList<QByteArray> lines = questions.left(kMaxFontQuestionBytes).split('\n');
    for (const QByteArray& line : lines)
        if (const std::optional<FontQuestion> q = FontQuestion::fromKey(QString::fromUtf8(line)))
            told.answers[q->key()] = answer(*q);
    // The reply carries circumstances, cache folders and family files, but no watched stamps; the
    // asking side merges only its answers and family files.
    told.circumstances = currentCircumstances();
    told.cacheFolders = cacheFoldersNow();
    addFamilyFiles(told);
    return fontAnswersText(told);
}

} // namespace kelvane
