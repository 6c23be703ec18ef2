#include "exiftool/exiftoolprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>

namespace {

// ExifTool runs a config file as Perl, and looks for a bare name in the current folder first:
// only our own counts, beside the program or in its installed data folder. Without one, an
// empty name loads none, not even the user's ~/.ExifTool_config, so replies stay as we parse
// them.
QString configFile()
{
    if (!QCoreApplication::instance())
        return QString();
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const QString &candidate :
         {programFolder.filePath(QStringLiteral("exiftool.cfg")),
          programFolder.filePath(QStringLiteral("../share/wayfix/exiftool.cfg"))}) {
        const QFileInfo file(candidate);
        if (file.isFile())
            return file.canonicalFilePath();
    }
    return QString();
}

// Every command's values are read and written in the pipe's encoding: ExifTool adds the
// common arguments to each command it reads.
QStringList commandLineArguments(const PipeEncoding &encoding)
{
    return {QStringLiteral("-config"),
            configFile(),
            QStringLiteral("-stay_open"),
            QStringLiteral("true"),
            QStringLiteral("-@"),
            QStringLiteral("-"),
            QStringLiteral("-common_args"),
            QStringLiteral("-charset"),
            QString::fromLatin1(encoding.exifToolCharset())};
}
constexpr char ExecuteLine[] = "-execute";
constexpr char StopText[] = "-stay_open\nfalse\n";
constexpr int ReadChunk = 1023;
// How long a stopped ExifTool may take to go before it is signalled.
constexpr int StopGrace = 500;
// What is kept of ExifTool's error output per command: enough for its messages about one file.
constexpr qsizetype MaxErrorBytes = 4096;

// Each command is numbered at random, and ExifTool ends its answer with "{readyN}": a file's
// content that holds marker lines (an XMP description, say) cannot end an answer early, as no
// file can know the number in advance.
quint64 markerNumber()
{
    return QRandomGenerator::system()->generate64();
}

QByteArray executeLine(quint64 number)
{
    return ExecuteLine + QByteArray::number(number);
}

QByteArray readyMarker(quint64 number)
{
    return "{ready" + QByteArray::number(number) + '}';
}

// Enough of an answer's end to hold "\n{readyN}\r" while its last byte is still to come.
qsizetype lateTailLength(const QByteArray &marker)
{
    return marker.size() + 3;
}

// The marker counts only as a line of its own: at the start of the answer or after a line feed,
// ended by a line feed (here) or carriage return and line feed (ExifTool on Windows).
// Returns the number of bytes the marker line takes at the end of the answer, 0 when it is not
// there.
qsizetype markerLineAtEnd(const QByteArray &answer, const QByteArray &marker)
{
    for (const char *lineEnd : {"\n", "\r\n"}) {
        const QByteArray markerLine = marker + lineEnd;
        if (!answer.endsWith(markerLine))
            continue;
        const qsizetype start = answer.size() - markerLine.size();
        if (start == 0 || answer.at(start - 1) == '\n')
            return markerLine.size();
    }
    return 0;
}

// Whether a marker line appears anywhere after a line feed in the bytes.
bool holdsMarkerLine(const QByteArray &bytes, const QByteArray &readyMarker)
{
    const QByteArray marker = '\n' + readyMarker;
    for (qsizetype at = bytes.indexOf(marker); at >= 0; at = bytes.indexOf(marker, at + 1)) {
        const QByteArray rest = bytes.mid(at + marker.size(), 2);
        if (rest.startsWith('\n') || rest == "\r\n")
            return true;
    }
    return false;
}

}  // namespace

ExifToolProcess::ExifToolProcess(int timeLimit, const QString &program,
                                 const PipeEncoding &encoding)
    : m_timeLimit(timeLimit),
      m_encoding(encoding),
      m_program(program.isEmpty() ? findExifTool() : program),
      m_installed(program.isEmpty())
{
    start();
}

std::unique_ptr<ExifToolProcess> ExifToolProcess::sibling() const
{
    return std::make_unique<ExifToolProcess>(m_timeLimit, m_installed ? QString() : m_program,
                                             m_encoding);
}

void ExifToolProcess::start()
{
    m_ready = !m_program.isEmpty() && m_child.start(m_program, commandLineArguments(m_encoding));
    // One that could not be started after a loss still counts as lost.
    if (m_ready)
        m_lost = false;
}

ExifToolProcess::~ExifToolProcess()
{
    if (!m_ready)
        return;
    // Whatever is still to come of an answer is of no use now; ExifTool reads the stop text
    // when it has finished.
    if (m_busy) {
        QByteArray discarded;
        readOutput(discarded);
    }
    m_child.writeAll(QByteArray(StopText));
    closePipes();
}

bool ExifToolProcess::execute(const QString &filename, const QByteArray &args)
{
    // A command that is not written has an empty answer, never the one before.
    m_answerPending = false;
    m_timedOut = false;
    m_ended = false;
    m_errors.clear();
    if (!isRunning()) {
        m_ended = m_lost;
        return false;
    }
    const QByteArray fileLine = fileNameForPipe(filename, m_encoding);
    if (!filename.isEmpty() && fileLine.isEmpty())
        return false;
    if (m_busy && !waitForPipe()) {
        m_ended = m_lost;
        return false;
    }
    m_busy = true;

    // Whatever ExifTool said before belongs to earlier commands.
    QByteArray discarded;
    readErrors(discarded);
    const quint64 number = markerNumber();
    m_marker = readyMarker(number);
    QByteArray command = args;
    if (!filename.isEmpty())
        command += '\n' + fileLine;
    command += '\n';
    command += executeLine(number);
    command += '\n';

    m_timeOut.start();
    m_lateAnswerEnded = false;
    m_lateTail.clear();
    m_child.writeAll(command);  // a failed write shows as the process ending
    m_answerPending = true;
    return true;
}

QByteArray ExifToolProcess::run(const QString &filename, const QByteArray &args)
{
    execute(filename, args);
    QByteArray answer;
    while (!pollAnswer(answer)) { }
    return answer;
}

QList<QByteArray> ExifToolProcess::runBatch(const QList<QByteArray> &commands)
{
    m_answerPending = false;
    m_timedOut = false;
    m_ended = false;
    m_errors.clear();
    m_cutAnswer.clear();
    QList<QByteArray> answers;
    if (commands.isEmpty())
        return answers;
    if (!isRunning()) {
        m_ended = m_lost;
        return answers;
    }
    if (m_busy && !waitForPipe()) {
        m_ended = m_lost;
        return answers;
    }
    QByteArray input;
    QList<QByteArray> markers;
    for (const QByteArray &command : commands) {
        quint64 number = markerNumber();
        while (markers.contains(readyMarker(number)))
            number = markerNumber();
        markers.append(readyMarker(number));
        input += command;
        input += '\n';
        input += executeLine(number);
        input += '\n';
    }
    m_busy = true;
    m_timeOut.start();
    m_child.writeAll(input);  // a failed write shows as the process ending

    QByteArray stream;
    qsizetype searchFrom = 0;
    while (answers.size() < commands.size()) {
        const QByteArray &marker = markers.at(answers.size());
        // The marker counts only as a line of its own, its line end arrived.
        qsizetype at = stream.indexOf(marker, searchFrom);
        while (at > 0 && stream.at(at - 1) != '\n')
            at = stream.indexOf(marker, at + 1);
        if (at >= 0) {
            const QByteArray rest = stream.mid(at + marker.size(), 2);
            const qsizetype lineEnd = rest.startsWith('\n') ? 1 : rest == "\r\n" ? 2 : 0;
            if (lineEnd > 0) {
                answers.append(stream.left(at));
                stream.remove(0, at + marker.size() + lineEnd);
                searchFrom = 0;
                m_timeOut.start();  // each answer has the whole time limit
                continue;
            }
            if (!rest.isEmpty() && rest != "\r") {
                searchFrom = at + 1;  // a look-alike inside a line: search on past it
                continue;
            }
            searchFrom = at;  // its line end is still to come
        } else {
            searchFrom = qMax<qsizetype>(0, stream.size() - marker.size() - 2);
        }
        readErrors(m_errors);
        const Poll poll = readOutput(stream);
        if (poll == Poll::Arrived)
            continue;
        if (poll == Poll::Closed) {
            m_cutAnswer = stream;
            lose();
            m_ended = true;
            return answers;
        }
        if (timeLeft() > 0) {
            m_child.waitForOutput(int(timeLeft()));
            continue;
        }
        // Out of time: what is still owed is ExifTool's to finish, and it is restarted.
        m_timedOut = true;
        m_cutAnswer = stream;
        return answers;
    }
    m_busy = false;
    return answers;
}

bool ExifToolProcess::pollAnswer(QByteArray &stream)
{
    if (!m_answerPending)
        return true;
    if (!isRunning()) {
        m_answerPending = false;
        m_ended = m_lost;
        stream.clear();
        return true;
    }
    readErrors(m_errors);
    const Poll poll = readOutput(stream);
    if (poll != Poll::Arrived) {
        if (const qsizetype markerLine = markerLineAtEnd(stream, m_marker)) {
            stream.chop(markerLine);
            // ExifTool writes its messages before the marker: they are in the pipe by now.
            readErrors(m_errors);
            m_busy = false;
            m_answerPending = false;
            return true;
        }
        if (poll == Poll::Closed) {
            // ExifTool closed its output without finishing the answer: it has ended.
            lose();
            m_ended = true;
            m_answerPending = false;
            stream.clear();
            return true;
        }
        if (timeLeft() > 0) {
            m_child.waitForOutput(int(timeLeft()));
            return false;
        }
    }
    if (timeLeft() > 0)
        return false;
    // Out of time: the caller takes what arrived. The rest of this answer is still owed, and the
    // next command waits for it first.
    m_answerPending = false;
    m_timedOut = true;
    const QByteArray seen = '\n' + stream;
    m_lateAnswerEnded = holdsMarkerLine(seen, m_marker);
    m_lateTail = seen.right(lateTailLength(m_marker));
    return true;
}

bool ExifToolProcess::restart()
{
    m_child.stop(QByteArray(StopText), StopGrace);
    m_busy = false;
    m_answerPending = false;
    m_timedOut = false;
    m_ended = false;
    m_lateAnswerEnded = false;
    m_lateTail.clear();
    m_cutAnswer.clear();
    start();
    return m_ready;
}

void ExifToolProcess::stop()
{
    m_child.stop(QByteArray(StopText), StopGrace);
    m_ready = false;
    m_busy = false;
    m_answerPending = false;
}

bool ExifToolProcess::isRunning()
{
    if (!m_ready)
        return false;
    if (m_child.isRunning())
        return true;
    lose();
    return false;
}

// Waits, within the time limit, for the rest of an answer that ran out of time and discards it,
// so that it is never taken for the next command's answer.
bool ExifToolProcess::waitForPipe()
{
    if (!isRunning())
        return false;
    m_timeOut.start();
    for (;;) {
        QByteArray discarded;
        readErrors(discarded);
        QByteArray late;
        const Poll poll = readOutput(late);
        if (poll == Poll::Closed) {
            lose();
            return false;
        }
        if (poll == Poll::Arrived) {
            const QByteArray seen = m_lateTail + late;
            m_lateAnswerEnded = m_lateAnswerEnded || holdsMarkerLine(seen, m_marker);
            m_lateTail = seen.right(lateTailLength(m_marker));
            continue;
        }
        if (m_lateAnswerEnded)
            break;
        if (timeLeft() <= 0)
            return false;
        m_child.waitForOutput(int(timeLeft()));
        if (!isRunning())
            return false;
    }
    m_busy = false;
    return true;
}

ExifToolProcess::Poll ExifToolProcess::readOutput(QByteArray &into)
{
    const qsizetype before = into.size();
    const bool open = m_child.readAvailable(ChildProcess::Channel::Output, into, ReadChunk);
    if (into.size() > before)
        return Poll::Arrived;
    return open ? Poll::Nothing : Poll::Closed;
}

// A full error pipe would stall ExifTool, so it is read on every poll; what goes beyond the
// limit is read and dropped.
void ExifToolProcess::readErrors(QByteArray &into)
{
    for (;;) {
        QByteArray errors;
        m_child.readAvailable(ChildProcess::Channel::Errors, errors, ReadChunk);
        if (errors.isEmpty())
            return;
        into += errors.left(std::max<qsizetype>(0, MaxErrorBytes - into.size()));
    }
}

void ExifToolProcess::closePipes()
{
    m_ready = false;
    m_child.close();
}

void ExifToolProcess::lose()
{
    closePipes();
    m_lost = true;
}

// Milliseconds until the limit is passed: the limit counts as passed only once more time than
// it allows has elapsed.
qint64 ExifToolProcess::timeLeft() const
{
    return m_timeLimit - m_timeOut.elapsed() + 1;
}

QString findExifTool()
{
    const QString name = QStringLiteral("exiftool");
    if (QCoreApplication::instance()) {
        const QFileInfo beside(QCoreApplication::applicationDirPath() + u'/' + name);
        if (beside.isFile() && beside.isExecutable())
            return beside.absoluteFilePath();
    }
    return QStandardPaths::findExecutable(name);
}

QByteArray fileNameForPipe(const QString &filename, const PipeEncoding &encoding)
{
    const QByteArray name = encoding.encode(filename);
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

QStringList answerLines(const QByteArray &answer, const PipeEncoding &encoding)
{
    QString text;
    if (auto marked = QStringConverter::encodingForData(answer)) {
        QStringDecoder decoder(*marked);
        text = decoder.decode(answer);  // drops the byte-order mark
    } else {
        text = encoding.decode(answer);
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
