#include "metadata/metadataengine.h"

#include "exiftool/exiftoolprocess.h"
#include "metadata/sidecarrule.h"
#include "metadata/taglist.h"
#include "metadata/tagoperation.h"
#include "metadata/xmldump.h"
#include "util/trim.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace {

// The dump of a photo's XMP sidecar that a read lays over the photo's tags.
constexpr char SidecarDumpArguments[] = "-X\n-l\n-fast\n--System:all\n--ExifTool:all\n--Adobe:all";

// A batch is written to ExifTool whole before any answer is read: it must fit in the pipe, or
// ExifTool, blocked on a full output pipe, would never take the rest.
constexpr qsizetype MaxBatchBytes = 32 * 1024;
constexpr qsizetype MaxBatchCommands = 96;

QString readArguments(const ReadKeys &keys)
{
    QString tagArgs;
    for (const QString &key : keys.keys) {
        if (key.isEmpty())
            continue;
        if (!tagArgs.isEmpty())
            tagArgs += u'\n';
        tagArgs += tagArgumentLines(key);
    }
    QString args = QLatin1String(ReadArguments);
    args += !keys.fast           ? QStringLiteral("\n-fast")
            : keys.pastMediaData ? QStringLiteral("\n-fast\n-e")
                                 : QStringLiteral("\n-fast2\n-e");
    return args + u'\n' + tagArgs;
}

// The photo's own reply.
void applyPhotoAnswer(const QByteArray &answer, const PipeEncoding &encoding, PhotoReading &reading)
{
    reading.output = answerLines(answer, encoding);
    if (reading.tags.appendTextOutput(reading.output))
        reading.source = MetadataSource::Photo;
}

// The sidecar wins: its tags, also under their EXIF, GPS and IPTC names, replace the photo's.
void applySidecarDump(const QByteArray &dump, const PipeEncoding &encoding, PhotoReading &reading)
{
    reading.output = answerLines(dump, encoding);
    if (reading.output.size() <= 1)
        return;
    reading.tags.removeNamesStartingWith(u"XMP-");
    reading.hasXmp = parseXmlDump(dump, reading.tags);
    reading.source = MetadataSource::Sidecar;
}

// Splits the answer of one read naming many files into each file's, by the "======== name"
// line ExifTool puts before each file it found; one it did not find has none and an empty
// answer, as when read alone. Returns how many of the names, from the first, have their whole
// answer, or -1 when the answer does not follow the names in order. A whole answer ends in the
// summary ("   10 image files read"), which is dropped; without it, none counts. An answer cut
// short by the time limit holds the files before the one whose header came last: ExifTool
// writes each header before it reads the file, so the last may be the one it hung on.
qsizetype splitManyFileAnswer(QByteArray answer, const QList<QByteArray> &names, bool whole,
                              QList<QByteArray> &each)
{
    static const QRegularExpression summary(
        QStringLiteral("\n +[0-9]+ (image files read|files could not be read)\r?\n$"));
    if (!whole)
        answer.truncate(answer.lastIndexOf('\n') + 1);  // a header may be cut inside its name
    each = QList<QByteArray>(names.size());
    qsizetype next = 0;
    qsizetype current = -1;
    for (qsizetype at = 0; at < answer.size();) {
        qsizetype end = answer.indexOf('\n', at);
        end = end < 0 ? answer.size() : end + 1;
        const QByteArray line = answer.mid(at, end - at);
        at = end;
        if (line.startsWith("======== ")) {
            QByteArray name = line.mid(9);
            while (name.endsWith('\n') || name.endsWith('\r'))
                name.chop(1);
            while (next < names.size() && names.at(next) != name)
                ++next;
            if (next == names.size())
                return -1;
            current = next++;
            continue;
        }
        if (current < 0)
            return -1;
        each[current] += line;
    }
    if (!whole)
        return std::max<qsizetype>(current, 0);
    if (current < 0)
        return -1;
    // The summary lines end the last file's answer.
    QByteArray &last = each[current];
    bool stripped = false;
    for (;;) {
        const QByteArray withStart = '\n' + last;
        const QRegularExpressionMatch match = summary.match(QString::fromLatin1(withStart));
        if (!match.hasMatch())
            break;
        last.chop(match.capturedLength() - 1);  // the line, not the line feed before it
        stripped = true;
    }
    return stripped ? names.size() : -1;
}

}  // namespace

MetadataEngine::MetadataEngine(std::unique_ptr<ExifToolProcess> process)
    : m_process(process ? std::move(process) : std::make_unique<ExifToolProcess>())
{
    const QStringList answer = answerLines(runExifTool({}, QByteArrayLiteral("-ver")));
    if (!answer.isEmpty())
        m_version = trimBlanksAndControls(answer.constFirst());
}

MetadataEngine::~MetadataEngine() = default;

void MetadataEngine::stopExifTool()
{
    m_process->stop();
}

bool MetadataEngine::exifToolRunning() const
{
    return m_process->isRunning();
}

void MetadataEngine::replaceEnded()
{
    if (!m_process->isRunning() && m_process->lost())
        m_process->restart();
}

bool MetadataEngine::recoverFromCommand()
{
    if (m_process->timedOut())
        ++m_timeouts;
    else if (m_process->ended())
        ++m_endings;
    else
        return false;
    m_process->restart();
    return true;
}

QByteArray MetadataEngine::runExifTool(const QString &filename, const QByteArray &args)
{
    replaceEnded();
    QByteArray answer = m_process->run(filename, args);
    recoverFromCommand();
    return answer;
}

QStringList MetadataEngine::runCommand(const QString &filename, const QString &args)
{
    const PipeEncoding &encoding = m_process->encoding();
    return answerLines(runExifTool(filename, encoding.encode(args)), encoding);
}

QString MetadataEngine::tempFolder()
{
    if (!m_tempFolder)
        m_tempFolder = std::make_unique<QTemporaryDir>();
    return m_tempFolder->path() + u'/';
}

PhotoReading MetadataEngine::read(const QString &file, const ReadKeys &keys,
                                  SidecarOwner sidecarOwner)
{
    const int timeoutsBefore = m_timeouts;
    const int endingsBefore = m_endings;
    const PipeEncoding &encoding = m_process->encoding();
    PhotoReading reading;
    applyPhotoAnswer(runExifTool(file, encoding.encode(readArguments(keys))), encoding, reading);
    if (sidecarOwner == SidecarOwner::Photo)
        reading.sidecar = existingSidecar(file);
    if (!reading.sidecar.isEmpty())
        applySidecarDump(runExifTool(reading.sidecar, QByteArray(SidecarDumpArguments)), encoding,
                         reading);
    reading.exifToolEnded = m_endings != endingsBefore;
    reading.unanswered = m_timeouts != timeoutsBefore || reading.exifToolEnded;
    return reading;
}

std::vector<PhotoReading> MetadataEngine::readAhead(const QList<ReadRequest> &requests,
                                                    const ReadKeys &keys,
                                                    const QString &alternativesArguments)
{
    std::vector<PhotoReading> readings(size_t(requests.size()));
    for (qsizetype i = 0; i < requests.size();)
        i = readBatch(requests, i, keys, alternativesArguments, readings);
    return readings;
}

qsizetype MetadataEngine::readBatch(const QList<ReadRequest> &requests, qsizetype first,
                                    const ReadKeys &keys, const QString &alternativesArguments,
                                    std::vector<PhotoReading> &readings)
{
    const PipeEncoding &encoding = m_process->encoding();
    const auto batchable = [&encoding](const QString &file) {
        return encoding.holds(file) && !fileNameForPipe(file, encoding).isEmpty();
    };
    const QByteArray readArgs = encoding.encode(readArguments(keys));
    const QByteArray alternativesArgs = encoding.encode(alternativesArguments);
    // Each command's photo, and which of its three reads it is.
    enum class Part { Photo, Sidecar, Alternatives };
    QList<std::pair<qsizetype, Part>> parts;
    QList<QByteArray> commands;
    qsizetype bytes = 0;
    qsizetype end = first;
    for (; end < requests.size(); ++end) {
        const ReadRequest &request = requests.at(end);
        const QString sidecar =
            request.sidecarOwner == SidecarOwner::Photo ? existingSidecar(request.file) : QString();
        // A photo with a sidecar has its writes go there: its own alternatives are not needed.
        const bool alternatives =
            request.alternatives && !alternativesArguments.isEmpty() && sidecar.isEmpty();
        if (!batchable(request.file) || (!sidecar.isEmpty() && !batchable(sidecar))) {
            if (end > first)
                break;  // read alone after the batch, in order
            // A write into such a file goes to a copy under a plain name, so its alternatives
            // are not read ahead: nothing read of the file itself would stand in for the copy's.
            readings[size_t(end)] = read(request.file, keys, request.sidecarOwner);
            return end + 1;
        }
        QList<std::pair<QByteArray, Part>> own = {
            {readArgs + '\n' + fileNameForPipe(request.file, encoding), Part::Photo}};
        if (!sidecar.isEmpty())
            own.append(
                {QByteArray(SidecarDumpArguments) + '\n' + fileNameForPipe(sidecar, encoding),
                 Part::Sidecar});
        if (alternatives)
            own.append({alternativesArgs + '\n' + fileNameForPipe(request.file, encoding),
                        Part::Alternatives});
        qsizetype ownBytes = 0;
        for (const auto &command : own)
            ownBytes += command.first.size() + 24;
        if (end > first &&
            (bytes + ownBytes > MaxBatchBytes || commands.size() + own.size() > MaxBatchCommands))
            break;
        bytes += ownBytes;
        for (const auto &command : own) {
            commands.append(command.first);
            parts.append({end, command.second});
        }
        readings[size_t(end)].sidecar = sidecar;
        if (alternatives)
            readings[size_t(end)].alternatives = AlternativesReading {alternativesArguments, {}};
    }

    // The photo reads, and the alternatives reads, of the files named plainly go as one
    // command each naming them all: ExifTool takes far less time per file that way. Whatever
    // does not come back as expected is read file by file below.
    QList<QByteArray> photoNames, alternativesNames;
    QList<qsizetype> photoCommands, alternativesCommands;
    for (qsizetype c = 0; c < commands.size(); ++c) {
        const qsizetype photo = parts.at(c).first;
        const QByteArray name = fileNameForPipe(requests.at(photo).file, encoding);
        if (parts.at(c).second == Part::Sidecar || name.startsWith("#[CSTR]"))
            continue;
        (parts.at(c).second == Part::Photo ? photoNames : alternativesNames).append(name);
        (parts.at(c).second == Part::Photo ? photoCommands : alternativesCommands).append(c);
    }
    const auto apply = [&](qsizetype c, const QByteArray &answer) {
        PhotoReading &reading = readings[size_t(parts.at(c).first)];
        switch (parts.at(c).second) {
        case Part::Photo:
            applyPhotoAnswer(answer, encoding, reading);
            break;
        case Part::Sidecar:
            applySidecarDump(answer, encoding, reading);
            break;
        case Part::Alternatives:
            reading.alternatives->tags.appendTextOutput(answerLines(answer, encoding));
            break;
        }
    };
    QList<bool> done(commands.size(), false);
    if (photoNames.size() > 1) {
        QList<std::pair<QList<QByteArray>, QList<qsizetype>>> many = {{photoNames, photoCommands}};
        if (alternativesNames.size() > 1)
            many.append({alternativesNames, alternativesCommands});
        QList<QByteArray> manyCommands = {readArgs + '\n' + photoNames.join('\n')};
        if (many.size() > 1)
            manyCommands.append(alternativesArgs + '\n' + alternativesNames.join('\n'));
        replaceEnded();
        const QList<QByteArray> manyAnswers = m_process->runBatch(manyCommands);
        // Cut short by a hang, or by ExifTool's end.
        const bool cut =
            manyAnswers.size() < manyCommands.size() && !m_process->cutAnswer().isEmpty();
        const QByteArray cutAnswer = m_process->cutAnswer();
        // The files answered before the hang or the end are kept; the one it stopped on and
        // those after it are read one command each on a fresh ExifTool, so only a photo that
        // hangs or ends it alone goes unanswered.
        recoverFromCommand();
        for (qsizetype m = 0; m < many.size(); ++m) {
            const bool whole = m < manyAnswers.size();
            if (!whole && !(cut && m == manyAnswers.size()))
                break;
            QList<QByteArray> each;
            const qsizetype complete = splitManyFileAnswer(whole ? manyAnswers.at(m) : cutAnswer,
                                                           many.at(m).first, whole, each);
            for (qsizetype i = 0; i < complete; ++i) {
                const qsizetype c = many.at(m).second.at(i);
                apply(c, each.at(i));
                done[c] = true;
            }
        }
    }

    // The rest, one command each: sidecars, names in C-string form, a lone file's alternatives,
    // and what the many-file reads did not answer. A photo that hangs here costs its own time
    // limit alone: ExifTool is started afresh and the photos after it go on in this batch. With
    // the many-file read's limit before, no photo costs more than two.
    QList<qsizetype> left;
    for (qsizetype c = 0; c < commands.size(); ++c) {
        if (!done.at(c))
            left.append(c);
    }
    int hungInARow = 0;
    while (!left.isEmpty()) {
        QList<QByteArray> batch;
        for (qsizetype c : std::as_const(left))
            batch.append(commands.at(c));
        replaceEnded();
        const QList<QByteArray> answers = m_process->runBatch(batch);
        const bool ended = m_process->ended();
        const bool stopped = m_process->timedOut() || ended;
        // Without ExifTool every answer is empty, as a lone read's would be.
        const qsizetype answered = stopped ? answers.size() : left.size();
        for (qsizetype i = 0; i < answered; ++i)
            apply(left.at(i), answers.value(i));
        if (!recoverFromCommand() || answered >= left.size())
            break;
        // The photo ExifTool hung or ended on is done with: nothing read of it is to be trusted.
        const qsizetype hung = parts.at(left.at(answered)).first;
        readings[size_t(hung)] = PhotoReading();
        readings[size_t(hung)].unanswered = true;
        readings[size_t(hung)].exifToolEnded = ended;
        hungInARow = answered == 0 && hungInARow > 0 ? hungInARow + 1 : 1;
        QList<qsizetype> rest;
        for (qsizetype i = answered; i < left.size(); ++i) {
            const qsizetype photo = parts.at(left.at(i)).first;
            if (photo == hung)
                continue;
            // Fresh ExifTools hang as well: the fault is not the photos', and the rest are not
            // worth a time limit each.
            if (hungInARow == MaxUnansweredInARow) {
                readings[size_t(photo)] = PhotoReading();
                readings[size_t(photo)].unanswered = true;
                readings[size_t(photo)].exifToolEnded = ended;
                continue;
            }
            rest.append(left.at(i));
        }
        left = rest;
    }
    return end;
}
