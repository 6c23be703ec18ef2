#pragma once

#include "exiftool/pipeencoding.h"
#include "platform/childprocess.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The one ExifTool process, kept running in stay-open mode, and its command protocol: a block
// of argument lines closed by "-executeN", answered by output that ends with "{readyN}", where
// N is drawn at random for each command.
// Not a thread: every call blocks the caller until its step is done. While ExifTool is not
// running every answer is empty at once, so no caller ever waits for nothing.
class ExifToolProcess {
public:
    static constexpr int DefaultTimeLimit = 5000;  // milliseconds per answer

    // An empty program means the installed ExifTool (findExifTool).
    explicit ExifToolProcess(int timeLimit = DefaultTimeLimit, const QString &program = {},
                             const PipeEncoding &encoding = {});
    ~ExifToolProcess();
    ExifToolProcess(const ExifToolProcess &) = delete;
    ExifToolProcess &operator=(const ExifToolProcess &) = delete;

    bool isRunning();
    // Args holds argument lines joined by "\n", already in the pipe's encoding; the file name,
    // when given, becomes the last line. Waits for the whole answer: the bytes before the
    // marker, or what arrived within the time limit (timedOut() then says so). Empty when the
    // command could not be written: ExifTool is not running, the answer of an earlier command
    // that ran out of time has not ended within the time limit, or the file name cannot be
    // handed over safely.
    QByteArray run(const QString &filename, const QByteArray &args);

    // Runs the commands (argument lines in the pipe's encoding, the file's line last) written
    // all at once, each closed by its own numbered "-executeN" so that its answer's end is
    // known; the round trip is paid once for all of them. Returns the answers complete, in
    // order: fewer than the commands when one ran out of time (timedOut() is then true; each
    // answer has the time limit to itself), or when ExifTool is not running or ended. Nothing
    // may be pending.
    QList<QByteArray> runBatch(const QList<QByteArray> &commands);

    // The last command's answer ran out of time.
    bool timedOut() const { return m_timedOut; }
    // The last command got no whole answer because ExifTool had ended or ended on it (killed,
    // say), rather than being stopped.
    bool ended() const { return m_ended; }
    // ExifTool ended without being told to, and no fresh one runs since.
    bool lost() const { return m_lost; }
    // What ExifTool wrote to its error output while it answered the last run(), in the pipe's
    // encoding; at most a few kilobytes.
    const QByteArray &errorOutput() const { return m_errors; }
    // After a runBatch that ran out of time or saw ExifTool end: what had arrived of the answer
    // it was cut short in.
    const QByteArray &cutAnswer() const { return m_cutAnswer; }
    // Ends this ExifTool (the stop text, then a signal when it does not go) and starts a fresh
    // one, so that a hung one costs no more than the command it hung on. Whatever it still owed
    // is gone with it. False when the fresh one could not be started.
    bool restart();
    // Ends this ExifTool as restart does, and waits until it has gone; nothing is started.
    void stop();

    // The pipe's encoding, which ExifTool is also told as its character set for tag values.
    const PipeEncoding &encoding() const { return m_encoding; }

    // Another process of the same program (the installed ExifTool found afresh when this one
    // is), time limit and encoding.
    std::unique_ptr<ExifToolProcess> sibling() const;

private:
    enum class Poll { Nothing, Arrived, Closed };

    // Writes the command; false when nothing was written (see run).
    bool execute(const QString &filename, const QByteArray &args);
    // One poll: appends newly arrived answer bytes to the stream. True when the answer is
    // complete (the marker is then cut off) or the time limit has passed (the stream keeps
    // what arrived). Blocks for at most the time left when nothing has arrived.
    bool pollAnswer(QByteArray &stream);

    void start();
    bool waitForPipe();
    Poll readOutput(QByteArray &into);
    void readErrors(QByteArray &into);
    void closePipes();
    // Closes the pipes of an ExifTool that ended on its own.
    void lose();
    qint64 timeLeft() const;

    bool m_ready = false;
    bool m_busy = false;
    bool m_timedOut = false;
    bool m_ended = false;
    bool m_lost = false;
    // The answer of the last command written is still to be collected.
    bool m_answerPending = false;
    // An answer that ran out of time has since shown its marker: nothing of it is still to come.
    bool m_lateAnswerEnded = false;
    // The last bytes of an answer that ran out of time, to find its marker across reads.
    QByteArray m_lateTail;
    QByteArray m_cutAnswer;
    QByteArray m_errors;
    // The marker that ends the answer of the last command run.
    QByteArray m_marker;
    QElapsedTimer m_timeOut;
    const int m_timeLimit;
    const PipeEncoding m_encoding;
    const QString m_program;
    const bool m_installed;
    ChildProcess m_child;
};

// The ExifTool to run: the one beside this program, else the first on PATH; empty when neither.
QString findExifTool();

// The argument line that names a file: the name in the pipe's encoding (there are no short
// names here, so characters it cannot hold are lost). A name holding a line break is written in
// ExifTool's C-string form, so it stays one argument line; empty when that form cannot carry
// the name (it also holds "$" or "@").
QByteArray fileNameForPipe(const QString &filename, const PipeEncoding &encoding = {});

// An answer's lines, decoded in the pipe's encoding unless a byte-order mark names another.
QStringList answerLines(const QByteArray &answer, const PipeEncoding &encoding = {});
