#include "cli/prompt.h"

#include "cli/interrupt.h"
#include "cli/terminal.h"

#include <QByteArray>

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr char Choices[] = "[y]es, [n]o, [N]o to all, [Y]es to all: ";

// One line without its line end; false at the end of input before any character, or once an
// interrupt is requested. Reads the descriptor itself, in short waits, so an interrupt arriving
// just before a wait cannot leave the prompt waiting for input that never comes.
bool ReadLine(int fd, QByteArray &line)
{
    line.clear();
    for (;;) {
        if (InterruptRequested())
            return false;
        pollfd ready {fd, POLLIN, 0};
        if (::poll(&ready, 1, 100) <= 0)
            continue;
        char c;
        const ssize_t got = ::read(fd, &c, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return !line.isEmpty();
        if (c == '\n')
            return true;
        line += c;
    }
}

}  // namespace

std::optional<TModalResult> AnswerFromText(const QString &text)
{
    struct Answer {
        const char *letter;
        const char *words;
        TModalResult result;
    };
    static constexpr Answer Answers[] = {{"y", "yes", TModalResult::Yes},
                                         {"n", "no", TModalResult::No},
                                         {"Y", "yes to all", TModalResult::YesToAll},
                                         {"N", "no to all", TModalResult::NoToAll}};
    const QString answer = text.trimmed();
    const QString words = answer.simplified().toLower();
    for (const Answer &a : Answers) {
        if (answer == QLatin1String(a.letter) || words == QLatin1String(a.words))
            return a.result;
    }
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
        const bool read = ReadLine(::fileno(in), line);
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
