#include "platform/childprocess.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

bool makePipe(int (&ends)[2])
{
    return ::pipe2(ends, O_CLOEXEC) == 0;
}

// Writing to a child that has ended must not kill the program; the failed write is reported
// instead.
// Reaps the child if it ends within the time; true once it has.
bool waitForEnd(pid_t pid, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const pid_t result = ::waitpid(pid, nullptr, WNOHANG);
        if (result == pid || (result < 0 && errno != EINTR))
            return true;
        if (timer.elapsed() >= milliseconds)
            return false;
        ::usleep(5000);
    }
}

void ignoreBrokenPipes()
{
    static const bool done = [] {
        std::signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    Q_UNUSED(done);
}

}  // namespace

ChildProcess::~ChildProcess()
{
    close();
    isRunning();  // reaps a child that has already ended
}

bool ChildProcess::start(const QString &program, const QStringList &arguments)
{
    close();
    ignoreBrokenPipes();

    std::vector<QByteArray> encoded;
    encoded.push_back(QFile::encodeName(program));
    for (const QString &argument : arguments)
        encoded.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int input[2], output[2], errors[2], status[2];
    if (!makePipe(input))
        return false;
    if (!makePipe(output)) {
        ::close(input[0]), ::close(input[1]);
        return false;
    }
    if (!makePipe(errors)) {
        for (int fd : {input[0], input[1], output[0], output[1]})
            ::close(fd);
        return false;
    }
    if (!makePipe(status)) {
        for (int fd : {input[0], input[1], output[0], output[1], errors[0], errors[1]})
            ::close(fd);
        return false;
    }

    const pid_t parent = ::getpid();
    // vfork borrows our memory until exec instead of copying its page tables: with a large track
    // loaded, a fork made every thread of ours fault on the pages it touched next.
    const pid_t pid = ::vfork();
    if (pid == 0) {
        // Only system calls on what was prepared above from here to exec: the memory is ours.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(127);
        // A group of its own: Ctrl-C or a hang-up at the terminal reaches the program, which
        // lets the writes under way finish, and not the child in the middle of one.
        ::setpgid(0, 0);
        std::signal(SIGPIPE, SIG_DFL);
        ::dup2(input[0], STDIN_FILENO);
        ::dup2(output[1], STDOUT_FILENO);
        ::dup2(errors[1], STDERR_FILENO);
        ::execv(argv[0], argv.data());
        const int error = errno;
        [[maybe_unused]] ssize_t ignored = ::write(status[1], &error, sizeof error);
        ::_exit(127);
    }

    for (int fd : {input[0], output[1], errors[1], status[1]})
        ::close(fd);
    bool started = pid > 0;
    if (started) {
        // The status pipe closes unread when exec succeeds; an errno arrives when it fails.
        int error = 0;
        ssize_t got;
        do
            got = ::read(status[0], &error, sizeof error);
        while (got < 0 && errno == EINTR);
        if (got > 0) {
            ::waitpid(pid, nullptr, 0);
            started = false;
        }
    }
    ::close(status[0]);
    if (!started) {
        for (int fd : {input[1], output[0], errors[0]})
            ::close(fd);
        return false;
    }

    m_pid = pid;
    m_input = input[1];
    m_output = output[0];
    m_errors = errors[0];
    ::fcntl(m_output, F_SETFL, ::fcntl(m_output, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_errors, F_SETFL, ::fcntl(m_errors, F_GETFL) | O_NONBLOCK);
    return true;
}

bool ChildProcess::isRunning()
{
    if (m_pid <= 0)
        return false;
    pid_t result;
    do
        result = ::waitpid(m_pid, nullptr, WNOHANG);
    while (result < 0 && errno == EINTR);
    if (result == 0)
        return true;
    m_pid = -1;
    return false;
}

bool ChildProcess::readAvailable(Channel channel, QByteArray &into, int chunk)
{
    const int fd = channel == Channel::Output ? m_output : m_errors;
    if (fd < 0)
        return false;
    std::vector<char> buffer(chunk);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got > 0) {
            into.append(buffer.data(), got);
        } else if (got == 0) {
            // The child closed its end: nothing more can come, and polling it would never block.
            closeFd(channel == Channel::Output ? m_output : m_errors);
            return false;
        } else if (errno != EINTR) {
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
    }
}

bool ChildProcess::writeAll(const QByteArray &bytes)
{
    if (m_input < 0)
        return false;
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_input, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

void ChildProcess::waitForOutput(int milliseconds)
{
    pollfd fds[2] = {{m_output, POLLIN, 0}, {m_errors, POLLIN, 0}};
    ::poll(fds, 2, milliseconds < 0 ? 0 : milliseconds);
}

void ChildProcess::close()
{
    closeFd(m_input);
    closeFd(m_output);
    closeFd(m_errors);
}

void ChildProcess::stop(const QByteArray &lastInput, int graceMilliseconds)
{
    if (m_input >= 0 && !lastInput.isEmpty()) {
        // One try: a child that no longer reads may have left the pipe full.
        ::fcntl(m_input, F_SETFL, ::fcntl(m_input, F_GETFL) | O_NONBLOCK);
        [[maybe_unused]] const ssize_t ignored =
            ::write(m_input, lastInput.constData(), size_t(lastInput.size()));
    }
    close();
    if (m_pid <= 0)
        return;
    if (!waitForEnd(m_pid, graceMilliseconds)) {
        ::kill(m_pid, SIGTERM);
        if (!waitForEnd(m_pid, graceMilliseconds)) {
            ::kill(m_pid, SIGKILL);
            while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) { }
        }
    }
    m_pid = -1;
}
