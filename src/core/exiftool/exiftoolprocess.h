#pragma once

#include "platform/childprocess.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

// The one ExifTool process, kept running in stay-open mode, and its command protocol: a block
// of argument lines closed by "-execute", answered by output that ends with "{ready}".
// Not a thread: every call blocks the caller until its step is done.
//
// Calling order: Execute, then CheckPipe or CheckPipeStream until it returns true, then read
// Output or the stream. While ExifTool is not running every poll returns true at once with an
// empty answer, so no caller ever waits for nothing.
class TETThread {
public:
    static constexpr int DefaultTimeLimit = 5000;  // milliseconds per answer

    // An empty program means the installed ExifTool (FindExifTool).
    explicit TETThread(int timeLimit = DefaultTimeLimit, const QString &program = {});
    ~TETThread();
    TETThread(const TETThread &) = delete;
    TETThread &operator=(const TETThread &) = delete;

    // Args holds argument lines joined by "\n", already in the ANSI encoding; the file name,
    // when given, becomes the last line. False when nothing was written: ExifTool is not
    // running, the answer of an earlier command that ran out of time has not ended yet, or the
    // file name cannot be handed over safely.
    bool Execute(const QString &filename, const QByteArray &args);
    // One poll: appends newly arrived answer bytes to the stream. True when the answer is
    // complete (the marker is then cut off) or the time limit has passed (the stream keeps
    // what arrived). Blocks for at most the time left when nothing has arrived.
    bool CheckPipeStream(QByteArray &stream);
    // A poll into the bridge's own stream; on true, Output holds the answer's lines.
    bool CheckPipe();
    bool CheckProcess();

    bool Ready() const { return FReady; }
    bool Busy() const { return FBusy; }
    const QStringList &Output() const { return FOut; }
    const QString &Filename() const { return FFilename; }

private:
    enum class Poll { Nothing, Arrived, Closed };

    bool WaitForPipe();
    Poll ReadOutput(QByteArray &into);
    void DiscardErrors();
    void ClosePipes();
    qint64 TimeLeft() const;

    bool FReady = false;
    bool FBusy = false;
    // The answer of the last command written is still to be collected.
    bool FAnswerPending = false;
    // An answer that ran out of time has since shown its marker: nothing of it is still to come.
    bool FLateAnswerEnded = false;
    // The last bytes of an answer that ran out of time, to find its marker across reads.
    QByteArray FLateTail;
    QStringList FOut;
    QByteArray FStream;
    QElapsedTimer FTimeOut;
    const int FTimeLimit;
    QString FFilename;
    ChildProcess FProcess;
};

// The ExifTool to run: the one beside this program, else the first on PATH; empty when neither.
QString FindExifTool();

// The argument line that names a file: the name in the ANSI encoding (there are no short names
// here, so characters it cannot hold are lost). A name holding a line break is written in
// ExifTool's C-string form, so it stays one argument line; empty when that form cannot carry
// the name (it also holds "$" or "@").
QByteArray FileNameForPipe(const QString &filename);

// An answer's lines, decoded in the ANSI encoding unless a byte-order mark names another.
QStringList AnswerLines(const QByteArray &answer);
