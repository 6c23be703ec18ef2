#include "exiftool/exiftoolprocess.h"

#include "exiftool/pipeencoding.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringDecoder>

namespace {

const QStringList CommandLineArguments = {
    QStringLiteral("-config"), QStringLiteral("exiftool.cfg"), QStringLiteral("-stay_open"),
    QStringLiteral("true"),    QStringLiteral("-@"),           QStringLiteral("-")};
constexpr char ExecuteLine[] = "-execute";
constexpr char StopText[] = "-stay_open\nfalse\n";
constexpr char ReadyMarker[] = "{ready}";
constexpr qsizetype ReadyMarkerLength = sizeof ReadyMarker - 1;
constexpr int ReadChunk = 1023;
// Enough of an answer's end to hold "\n{ready}\r" while its last byte is still to come.
constexpr qsizetype LateTailLength = ReadyMarkerLength + 3;

// The marker counts only as a line of its own: at the start of the answer or after a line feed,
// ended by a line feed (here) or carriage return and line feed (ExifTool on Windows).
// Returns the number of bytes the marker line takes at the end of the answer, 0 when it is not
// there.
qsizetype MarkerLineAtEnd(const QByteArray &answer)
{
    for (const char *lineEnd : {"\n", "\r\n"}) {
        const QByteArray markerLine = QByteArray(ReadyMarker) + lineEnd;
        if (!answer.endsWith(markerLine))
            continue;
        const qsizetype start = answer.size() - markerLine.size();
        if (start == 0 || answer.at(start - 1) == '\n')
            return markerLine.size();
    }
    return 0;
}

// Whether a marker line appears anywhere after a line feed in the bytes.
bool HoldsMarkerLine(const QByteArray &bytes)
{
    const QByteArray marker = QByteArray("\n") + ReadyMarker;
    for (qsizetype at = bytes.indexOf(marker); at >= 0; at = bytes.indexOf(marker, at + 1)) {
        const QByteArray rest = bytes.mid(at + marker.size(), 2);
        if (rest.startsWith('\n') || rest == "\r\n")
            return true;
    }
    return false;
}

}  // namespace

TETThread::TETThread(int timeLimit, const QString &program) : FTimeLimit(timeLimit)
{
    const QString executable = program.isEmpty() ? FindExifTool() : program;
    FReady = !executable.isEmpty() && FProcess.Start(executable, CommandLineArguments);
}

TETThread::~TETThread()
{
    if (!FReady)
        return;
    // Whatever is still to come of an answer is of no use now; ExifTool reads the stop text
    // when it has finished.
    if (FBusy) {
        QByteArray discarded;
        ReadOutput(discarded);
    }
    FProcess.WriteAll(QByteArray(StopText));
    ClosePipes();
}

bool TETThread::Execute(const QString &filename, const QByteArray &args)
{
    // A command that is not written has an empty answer, never the one before.
    FAnswerPending = false;
    FStream.clear();
    FOut.clear();
    if (!CheckProcess())
        return false;
    const QByteArray fileLine = FileNameForPipe(filename);
    if (!filename.isEmpty() && fileLine.isEmpty())
        return false;
    if (FBusy && !WaitForPipe()) {
        FFilename.clear();
        return false;
    }
    FBusy = true;
    FFilename = filename;

    QByteArray command = args;
    if (!filename.isEmpty())
        command += '\n' + fileLine;
    command += '\n';
    command += ExecuteLine;
    command += '\n';

    FTimeOut.start();
    FLateAnswerEnded = false;
    FLateTail.clear();
    FProcess.WriteAll(command);  // a failed write shows as the process ending
    FAnswerPending = true;
    return true;
}

bool TETThread::CheckPipeStream(QByteArray &stream)
{
    if (!FAnswerPending)
        return true;
    if (!CheckProcess()) {
        FAnswerPending = false;
        stream.clear();
        return true;
    }
    DiscardErrors();
    const Poll poll = ReadOutput(stream);
    if (poll != Poll::Arrived) {
        if (const qsizetype markerLine = MarkerLineAtEnd(stream)) {
            stream.chop(markerLine);
            FBusy = false;
            FAnswerPending = false;
            return true;
        }
        if (poll == Poll::Closed) {
            // ExifTool closed its output without finishing the answer: it is ending.
            FFilename.clear();
            ClosePipes();
            FAnswerPending = false;
            stream.clear();
            return true;
        }
        if (TimeLeft() > 0) {
            FProcess.WaitForOutput(int(TimeLeft()));
            return false;
        }
    }
    if (TimeLeft() > 0)
        return false;
    // Out of time: the caller takes what arrived. The rest of this answer is still owed, and the
    // next command waits for it first.
    FAnswerPending = false;
    const QByteArray seen = '\n' + stream;
    FLateAnswerEnded = HoldsMarkerLine(seen);
    FLateTail = seen.right(LateTailLength);
    return true;
}

bool TETThread::CheckPipe()
{
    const bool complete = CheckPipeStream(FStream);
    if (complete)
        FOut = AnswerLines(FStream);
    return complete;
}

bool TETThread::CheckProcess()
{
    if (!FReady)
        return false;
    if (FProcess.IsRunning())
        return true;
    FFilename.clear();
    ClosePipes();
    return false;
}

// Waits, within the time limit, for the rest of an answer that ran out of time and discards it,
// so that it is never taken for the next command's answer.
bool TETThread::WaitForPipe()
{
    if (!CheckProcess())
        return false;
    FTimeOut.start();
    for (;;) {
        DiscardErrors();
        QByteArray late;
        const Poll poll = ReadOutput(late);
        if (poll == Poll::Closed) {
            FFilename.clear();
            ClosePipes();
            return false;
        }
        if (poll == Poll::Arrived) {
            const QByteArray seen = FLateTail + late;
            FLateAnswerEnded = FLateAnswerEnded || HoldsMarkerLine(seen);
            FLateTail = seen.right(LateTailLength);
            continue;
        }
        if (FLateAnswerEnded)
            break;
        if (TimeLeft() <= 0)
            return false;
        FProcess.WaitForOutput(int(TimeLeft()));
        if (!CheckProcess())
            return false;
    }
    FBusy = false;
    return true;
}

TETThread::Poll TETThread::ReadOutput(QByteArray &into)
{
    const qsizetype before = into.size();
    const bool open = FProcess.ReadAvailable(ChildProcess::Channel::Output, into, ReadChunk);
    if (into.size() > before)
        return Poll::Arrived;
    return open ? Poll::Nothing : Poll::Closed;
}

// ExifTool's warnings are of no use here, but a full error pipe would stall ExifTool, so they
// are read on every poll.
void TETThread::DiscardErrors()
{
    QByteArray errors;
    FProcess.ReadAvailable(ChildProcess::Channel::Errors, errors, ReadChunk);
}

void TETThread::ClosePipes()
{
    FReady = false;
    FProcess.Close();
}

// Milliseconds until the limit is passed: the limit counts as passed only once more time than
// it allows has elapsed.
qint64 TETThread::TimeLeft() const
{
    return FTimeLimit - FTimeOut.elapsed() + 1;
}

QString FindExifTool()
{
    const QString name = QStringLiteral("exiftool");
    if (QCoreApplication::instance()) {
        const QFileInfo beside(QCoreApplication::applicationDirPath() + u'/' + name);
        if (beside.isFile() && beside.isExecutable())
            return beside.absoluteFilePath();
    }
    return QStandardPaths::findExecutable(name);
}

QByteArray FileNameForPipe(const QString &filename)
{
    const QByteArray name = ToAnsi(filename);
    if (!name.contains('\n') && !name.contains('\r'))
        return name;
    // ExifTool keeps a backslash before "$" and "@" in the C-string form, so such a name would
    // name another file.
    if (name.contains('$') || name.contains('@'))
        return {};
    QByteArray escaped = "#[CSTR]";
    for (char byte : name) {
        switch (byte) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            escaped += byte;
        }
    }
    return escaped;
}

QStringList AnswerLines(const QByteArray &answer)
{
    QString text;
    if (auto encoding = QStringConverter::encodingForData(answer)) {
        QStringDecoder decoder(*encoding);
        text = decoder.decode(answer);  // drops the byte-order mark
    } else {
        text = FromAnsi(answer);
    }
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c != u'\n' && c != u'\r')
            continue;
        lines.append(text.mid(start, at - start));
        if (c == u'\r' && at + 1 < text.size() && text.at(at + 1) == u'\n')
            ++at;
        start = at + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}
