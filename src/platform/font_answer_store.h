#pragma once
// How this process answers the glyph layer's font questions (`font_answers.h`).
//
// The window and the tests ask Qt's font database over the system's whole font
// configuration. A command of the command line first looks for the answers an earlier
// command kept: while no configuration file, font folder or circumstance they were given
// in has changed since, it makes current a font configuration of just the folders and
// files of the families they name, which Qt then reads in a fraction of the time and
// which draws every one of those faces exactly as the whole configuration does. A
// question the kept answers lack is put to a helper process that reads the whole
// configuration (the program itself, `kelvane fonts --answer`), and its answer is kept
// too. Without kept answers a command asks as the window does, and keeps what it asked.
#include "platform/font_answers.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace kelvane {

enum class FontAnswering {
    System,     // Qt's font database over the whole configuration
    Remember,   // the same, keeping every answer for later commands
    Remembered, // the kept answers, over a configuration of their families only
};

struct RememberedFontsSetup {
    QString answersFile;    // where the answers are kept
    QStringList helperArgs; // the program's arguments that make it the helper
};

// The file a user's commands keep their answers in.
QString defaultFontAnswersFile();

// Before the QGuiApplication is made. Answers from the kept file when it still holds
// (and returns true), otherwise keeps what this process will ask (and returns false).
bool startRememberedFonts(const RememberedFontsSetup& setup);

// Before the QGuiApplication, in the helper: asks as the window does and keeps the answers.
void keepFontAnswers(const RememberedFontsSetup& setup);

// In Remembered: the kept answer, asking the helper when there is none; nothing when the
// helper could not answer (the question is then asked of Qt here). Nothing in the other
// ways of answering.
std::optional<QString> rememberedAnswer(const FontQuestion& question);

// In Remember: keeps an answer Qt gave.
void rememberAnswer(const FontQuestion& question, const QString& answer);

// In Remember, when anything was asked: writes the kept answers, merged with any another
// process kept meanwhile. Failing to write them loses nothing but time.
void saveRememberedFonts();

// The kept answers in the file at path, or nothing when it is not a regular file of
// answers no longer than kMaxFontAnswersBytes.
std::optional<FontAnswers> readFontAnswers(const QString& path);

// The questions a helper takes at most.
constexpr qint64 kMaxFontQuestionBytes = 1024 * 1024;

// What the whole configuration says of the questions, as the helper prints it: the
// answers and the font files of the families they name. `answer` puts one question to Qt.
QByteArray answerFontQuestions(const QByteArray& questions,
                               QString (*answer)(const FontQuestion& question));

} // namespace kelvane
