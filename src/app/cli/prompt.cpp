#include "cli/prompt.h"

#include "cli/clitext.h"
#include "cli/interrupt.h"
#include "cli/terminal.h"

#include <QByteArray>

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace {

// The answers are typed as answerFromText reads them, in every language.
//: The answers are typed as y, n, N and Y (or yes, no, no to all, yes to all) in every
//: language: show those letters.
constexpr char Choices[] = QT_TRANSLATE_NOOP("cli", "[y]es, [n]o, [N]o to all, [Y]es to all: ");

// One line without its line end; false at the end of input before any character, or once an
// interrupt is requested. Reads the descriptor itself, in short waits, so an interrupt arriving
// just before a wait cannot leave the prompt waiting for input that never comes.
bool readLine(int fd, QByteArray &line)
{
    line.clear();
    for (;;) {
        if (interruptRequested())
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

std::optional<Answer> answerFromText(const QString &text)
{
    struct Spelling {
        const char *letter;
        const char *words;
        Answer result;
    };
    static constexpr Spelling Answers[] = {{"y", "yes", Answer::Yes},
                                           {"n", "no", Answer::No},
                                           {"Y", "yes to all", Answer::YesToAll},
                                           {"N", "no to all", Answer::NoToAll}};
    const QString answer = text.trimmed();
    const QString words = answer.simplified().toLower();
    for (const Spelling &a : Answers) {
        if (answer == QLatin1String(a.letter) || words == QLatin1String(a.words))
            return a.result;
    }
    return std::nullopt;
}

Answer promptForAnswer(const QString &question, std::FILE *in, std::FILE *out)
{
    std::fputs(forTerminal(question).constData(), out);
    std::fputc('\n', out);
    // A terminal echoes what is typed; piped answers are shown as if typed.
    const bool echo = !isTerminal(in);
    QByteArray line;
    for (;;) {
        std::fputs(forTerminal(Cli::tr(Choices)).constData(), out);
        std::fflush(out);
        const bool read = readLine(::fileno(in), line);
        if (!read || echo) {
            std::fputs(forTerminal(QString::fromLocal8Bit(line)).constData(), out);
            std::fputc('\n', out);
            std::fflush(out);
        }
        if (!read)
            return Answer::None;
        if (const std::optional<Answer> answer = answerFromText(QString::fromLocal8Bit(line)))
            return *answer;
    }
}
