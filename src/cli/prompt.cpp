/*
 * Asks a question on a text stream and turns the typed line into a modal result. PromptForAnswer
 * prints the question once, then repeats the choices line until a line parses through
 * AnswerFromText; end of input gives None.
 */
#include "cli/prompt.h"

#include "platform/terminal.h"

#include <QByteArray>

namespace {

constexpr char Choices[] = "[y]es, [n]o, [N]o to all, [Y]es to all: ";

// One line without its line end; false at the end of input before any character.
bool ReadLine(std::FILE *in, QByteArray &line)
{
    line.clear();
    int c;
    while ((c = std::fgetc(in)) != EOF && c != '\n')
        line += char(c);
    // A last line without a line end still counts, so false means input ended with nothing read.
    return c != EOF || !line.isEmpty();
}

}  // namespace

std::optional<TModalResult> AnswerFromText(const QString &text)
{
    const QString answer = text.trimmed();
    // Single letters are case-sensitive: y and n answer once, Y and N answer for all. Whole words
    // ignore case and extra spaces, so "Yes  To all" gives YesToAll.
    if (answer == QLatin1String("y"))
        return TModalResult::Yes;
    if (answer == QLatin1String("n"))
        return TModalResult::No;
    if (answer == QLatin1String("Y"))
        return TModalResult::YesToAll;
    if (answer == QLatin1String("N"))
        return TModalResult::NoToAll;
    const QString words = answer.simplified().toLower();
    if (words == QLatin1String("yes"))
        return TModalResult::Yes;
    if (words == QLatin1String("no"))
        return TModalResult::No;
    if (words == QLatin1String("yes to all"))
        return TModalResult::YesToAll;
    if (words == QLatin1String("no to all"))
        return TModalResult::NoToAll;
    return std::nullopt;
}

TModalResult PromptForAnswer(const QString &question, std::FILE *in, std::FILE *out)
{
    std::fputs(ForTerminal(question).constData(), out);
    std::fputc('\n', out);
    // A terminal echoes what is typed; piped answers are shown as if typed.
    const bool echo = !IsTerminal(in);
    QByteArray line;
    for (;;) {
        std::fputs(Choices, out);
        std::fflush(out);
        const bool read = ReadLine(in, line);
        // At end of input the empty line is printed too, so the choices line is still ended by a
        // line break.
        if (!read || echo) {
            std::fputs(ForTerminal(QString::fromLocal8Bit(line)).constData(), out);
            std::fputc('\n', out);
            std::fflush(out);
        }
        if (!read)
            return TModalResult::None;
        if (const std::optional<TModalResult> answer = AnswerFromText(QString::fromLocal8Bit(line)))
            return *answer;
    }
}
