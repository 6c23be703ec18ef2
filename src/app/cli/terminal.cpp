/*
 * POSIX helpers for standard streams: whether one is a terminal, its width, and text stripped of
 * control characters.
 */
#include "cli/terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

bool isTerminal(std::FILE *stream)
{
    return ::isatty(::fileno(stream)) == 1;
}

int terminalColumns(std::FILE *stream)
{
    winsize size {};
    if (::ioctl(::fileno(stream), TIOCGWINSZ, &size) != 0)
        return 0;
    return size.ws_col;
}

QByteArray forTerminal(const QString &text)
{
    QString shown = text;
    for (QChar &c : shown) {
        const char16_t u = c.unicode();
        // Covers C0 controls, DEL and C1 controls (0x7f to 0x9f).
        if (u < 0x20 || (u >= 0x7f && u < 0xa0))
            c = u'?';
    }
    return shown.toLocal8Bit();
}
