#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// A child program with its standard input, output and error on pipes of ours. The output ends
// never block; writing blocks until the child has taken everything. The child is told to end
// when this process dies, so it can never outlive the program. It runs in a process group of
// its own, so the terminal's signals (Ctrl-C, a hang-up) reach only the program.
class ChildProcess {
public:
    enum class Channel { Output, Errors };

    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    // False when the program could not be run; nothing stays open then.
    bool start(const QString &program, const QStringList &arguments);
    // Reaps the child once it has ended; false from then on, and after Close.
    bool isRunning();

    // Appends what the channel holds now, at most chunk bytes per read call. False once the
    // child has closed its end and everything has been read; the end is closed then.
    bool readAvailable(Channel channel, QByteArray &into, int chunk);
    bool writeAll(const QByteArray &bytes);
    // Blocks until either output channel has something to read or is closed, or the time is up.
    void waitForOutput(int milliseconds);

    // Closes every pipe end; the child is neither waited for nor stopped.
    void close();
    // Ends the child for good: offers it the last input (without waiting for a child that no
    // longer reads), closes the pipes, and signals it when it has not ended within the grace
    // time. Returns once it has ended.
    void stop(const QByteArray &lastInput, int graceMilliseconds);

private:
    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    int m_errors = -1;
};
