#pragma once
// The headless commands: kelvane render / info / check / --help.
#include <QStringList>

namespace kelvane {

// Exit code of a command the program does not know.
constexpr int kExitUnknownCommand = 2;

// True when args (without the program name) ask for a headless command: a known command,
// a request for help, or a bare word that can only be meant as a command (it is answered
// as unknown instead of opening the window). Options for the window and file names open
// the window.
bool isCommandLineRequest(const QStringList& args);

// True when the command draws every text through the glyph layer, so that it may answer
// its font questions from the answers earlier commands kept (platform/font_answer_store.h).
bool usesKeptFontAnswers(const QStringList& args);

// True for the helper that answers font questions for the other commands.
bool isFontAnswersHelper(const QStringList& args);

// The helper's arguments.
QStringList fontAnswersHelperArgs();

// Runs the command; returns the process exit code. Messages go to stdout / stderr.
int runCommandLine(const QStringList& args);

} // namespace kelvane
