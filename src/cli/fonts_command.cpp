// kelvane fonts: what the commands keep of the font configuration's answers, and the
// helper that answers for them (platform/font_answer_store.h).
#include "cli/command_line.h"
#include "platform/font_answer_store.h"
#include "platform/glyph_font.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTextStream>
#include <cstdio>

namespace kelvane {

namespace {

// The questions a helper is given at most.
constexpr qint64 kMaxQuestionBytes = 1024 * 1024;

int answerQuestions(QTextStream& out) {
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return 2;
    const QByteArray questions = in.read(kMaxQuestionBytes);
    out.flush();
    const QByteArray answers = answerFontQuestions(questions, &answerFontQuestion);
    saveRememberedFonts();
    QFile stdOut;
    if (!stdOut.open(stdout, QIODevice::WriteOnly) || stdOut.write(answers) != answers.size())
        return 2;
    return 0;
}

} // namespace

int runFontsCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    if (isFontAnswersHelper(args))
        return answerQuestions(out);
    const QString file = defaultFontAnswersFile();
    if (args.size() == 2 && args[1] == QLatin1String("--forget")) {
        if (QFile::exists(file) && !QFile::remove(file)) {
            err << QCoreApplication::translate("kelvane::FontsCommand", "kelvane: cannot remove %1")
                       .arg(file)
                << "\n";
            return 2;
        }
        out << QCoreApplication::translate("kelvane::FontsCommand", "Forgotten: %1").arg(file)
            << "\n";
        return 0;
    }
    if (args.size() != 1) {
        err << QCoreApplication::translate("kelvane::FontsCommand",
                                           "kelvane fonts takes no arguments but --forget")
            << "\n";
        return 2;
    }
    QFile in(file);
    const std::optional<FontAnswers> kept =
        in.open(QIODevice::ReadOnly) ? parseFontAnswers(in.read(kMaxFontAnswersBytes + 1))
                                     : std::nullopt;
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
