// kelvane fonts: what the commands keep of the font configuration's answers, and the
// helper that answers for them (platform/font_answer_store.h).
#include "cli/check_exit.h"
#include "cli/command_line.h"
#include "platform/font_answer_store.h"
#include "platform/glyph_font.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

namespace kelvane {

namespace {

// The helper's answers are kept by the program once the command is done, as any
// command's are.
int answerQuestions() {
    // Standard input is read through a QFile opened on the C stream, so the helper gets the raw
    // bytes of the questions.
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return kExitCannotRun;
    // At most kMaxFontQuestionBytes are read, and each question is answered through
    // answerFontQuestion.
    const QByteArray answers =
        answerFontQuestions(in.read(kMaxFontQuestionBytes), &answerFontQuestion);
    QFile stdOut;
    // A write shorter than the answers counts as a failure, just like a failed open.
    if (!stdOut.open(stdout, QIODevice::WriteOnly) || stdOut.write(answers) != answers.size())
        return kExitCannotRun;
    return 0;
}

} // namespace

int runFontsCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    // Helper mode is checked before anything else, so its arguments never reach the usage checks
    // below.
    if (isFontAnswersHelper(args))
        return answerQuestions();
    const QString file = defaultFontAnswersFile();
    // With --forget, a file that does not exist still counts as forgotten. Only a failed removal
    // of an existing file is an error.
    if (args.size() == 2 && args[1] == QLatin1String("--forget")) {
        if (QFile::exists(file) && !QFile::remove(file)) {
            err << QCoreApplication::translate("kelvane::FontsCommand", "kelvane: cannot remove %1")
                       .arg(file)
                << "\n";
            return kExitCannotRun;
        }
        out << QCoreApplication::translate("kelvane::FontsCommand", "Forgotten: %1").arg(file)
            << "\n";
        return 0;
    }
    // Any other argument, or more than one, is refused with kExitCannotRun.
    if (args.size() != 1) {
        err << QCoreApplication::translate("kelvane::FontsCommand",
                                           "kelvane fonts takes no arguments but --forget")
            << "\n";
        return kExitCannotRun;
    }
    const std::optional<FontAnswers> kept = readFontAnswers(file);
    // Having no kept answers is not an error: the file's path is printed and the command exits
    // with 0.
    if (!kept) {
        out << QCoreApplication::translate("kelvane::FontsCommand",
                                           "No font answers are kept yet: %1")
                   .arg(file)
            << "\n";
        return 0;
    }
    out << QCoreApplication::translate("kelvane::FontsCommand", "Font answers: %1").arg(file)
        << "\n";
    for (const auto& [question, answer] : kept->answers) {
        // Keys that do not parse, questions that are not about a face, and empty answers are all
        // left out of the list.
        const std::optional<FontQuestion> q = FontQuestion::fromKey(question);
        if (q && q->kind == FontQuestionKind::Face && !answer.isEmpty())
            out << "  " << q->family
                << (q->bold ? QCoreApplication::translate("kelvane::FontsCommand", " bold")
                            : QString())
                << (q->italic ? QCoreApplication::translate("kelvane::FontsCommand", " italic")
                              : QString())
                << " -> " << answer << "\n";
    }
    return 0;
}

} // namespace kelvane
