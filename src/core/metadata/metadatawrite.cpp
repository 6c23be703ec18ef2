// The writing side of MetadataEngine: the assignments go into the target file in one command,
// after the sidecar is made where one is needed.

#include "exiftool/entities.h"
#include "exiftool/exiftoolprocess.h"
#include "metadata/metadataengine.h"
#include "metadata/photoformats.h"
#include "metadata/sidecarargs.h"
#include "metadata/tagequivalences.h"
#include "metadata/tagkeys.h"
#include "metadata/tagoperation.h"
#include "metadata/writetarget.h"
#include "platform/fileentry.h"
#include "platform/filereplace.h"
#include "platform/writeprotection.h"
#include "util/entry.h"
#include "util/messages.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>

namespace {

// What ExifTool's summary of a one-file write says became of the file. "unchanged" means it
// stored none of the tags (it cannot write them into that format: GPS into a CRW, say); even
// values the file held already count as "updated". A sidecar that could not be made first is
// made by the write itself: "created". Errors go to its error output and leave only
// "0 image files updated".
const char *summaryProblem(const QStringList &reply)
{
    static const QRegularExpression summary(
        QStringLiteral("^\\s*[1-9][0-9]* image files (updated|created|unchanged)\\s*$"));
    for (const QString &line : reply) {
        const QRegularExpressionMatch match = summary.match(line);
        if (match.hasMatch())
            return match.captured(1) == QLatin1String("unchanged") ? ProblemUnchanged : nullptr;
    }
    return ProblemNotWritten;
}

// A file name as an argument line of its own.
QString fileArgument(const QString &filename, const PipeEncoding &encoding)
{
    return encoding.decode(fileNameForPipe(filename, encoding));
}

// Rewrites the entries to XMP names: by group where one exists (others are dropped), and adds
// the XMP tags the equivalence table names for them.
void translateList(QStringList &entries)
{
    QStringList additions;
    for (qsizetype i = 0; i < entries.size();) {
        const QString name = entryName(entries.at(i)).toString();
        const QString value = entryValue(entries.at(i)).toString();
        const QString byTable = xmpNameByTable(name);
        if (!byTable.isEmpty())
            additions.append(byTable + u'=' + value);
        const QString byPrefix = xmpNameByPrefix(name);
        if (byPrefix.isEmpty()) {
            entries.removeAt(i);
        } else {
            entries[i] = byPrefix + u'=' + value;
            ++i;
        }
    }
    entries.append(additions);
}

void removeLaterCopies(QStringList &entries, qsizetype from, const QString &entry)
{
    for (qsizetype i = from; i < entries.size();) {
        if (entries.at(i).compare(entry, Qt::CaseInsensitive) == 0)
            entries.removeAt(i);
        else
            ++i;
    }
}

// Both lists rewritten to XMP names for a sidecar, each entry once.
void translateToXmp(QStringList &main, QStringList &optional)
{
    translateList(main);
    translateList(optional);
    for (qsizetype i = 0; i < main.size(); ++i) {
        const QString entry = main.at(i);
        removeLaterCopies(main, i + 1, entry);
        removeLaterCopies(optional, 0, entry);
    }
    for (qsizetype i = 0; i < optional.size(); ++i)
        removeLaterCopies(optional, i + 1, optional.at(i));
}

// The first alternative of each key goes to main, the others to optional.
void splitAssignments(const Assignments &assignments, QStringList &main, QStringList &optional)
{
    for (const auto &[keys, value] : assignments)
        splitTagOperation(keys, QStringLiteral("="), value, main, optional);
}

// ExifTool's own reason for a failed write, from its error output: each "Error: " line without
// that prefix or the file name it ends in, joined; empty when it gave none. Only printable
// characters are kept, as the text goes on to a terminal or a window.
QString exifToolErrorText(const QByteArray &errors, const PipeEncoding &encoding,
                          const QString &file)
{
    constexpr qsizetype MaxLength = 300;
    static const QLatin1String prefix("Error: ");
    const QString fileSuffix = QStringLiteral(" - ") + file;
    QStringList reasons;
    for (QString line : answerLines(errors, encoding)) {
        if (!line.startsWith(prefix))
            continue;
        line.remove(0, prefix.size());
        if (line.endsWith(fileSuffix))
            line.chop(fileSuffix.size());
        for (QChar &c : line) {
            if (!c.isPrint())
                c = u' ';
        }
        line = line.trimmed();
        if (!line.isEmpty() && !reasons.contains(line))
            reasons << line;
    }
    QString text = reasons.join(QStringLiteral("; "));
    if (text.size() > MaxLength)
        text = text.left(MaxLength - 3) + QStringLiteral("...");
    return text;
}

QString alternativesArgumentsFor(const QStringList &optionalTags)
{
    QString args = QLatin1String(ReadArguments) + QStringLiteral("\n-a\n-fast2\n-e");
    for (const QString &entry : optionalTags)
        args += QStringLiteral("\n-") + entryName(entry).toString();
    return args;
}

// A tag name as a journal names it: a group and a tag of letters, digits and "-" or "_", so it
// can be nothing but the one tag on its argument line.
bool isPlainTagName(const QString &name)
{
    static const QRegularExpression plain(
        QStringLiteral("^[A-Za-z][A-Za-z0-9_-]*:[A-Za-z][A-Za-z0-9_-]*$"));
    return plain.match(name).hasMatch();
}

// The group and tag of an entry "GPS:GPSLatitude#=1.5": "GPS:GPSLatitude".
QString tagOfEntry(const QString &entry)
{
    QString name = entryName(entry).toString();
    if (name.endsWith(u'#') || name.endsWith(u'+') || name.endsWith(u'-'))
        name.chop(1);
    return name;
}

// Every tag a write of the entries changes, each once: those it sets, and what ExifTool changes
// with them. Any XMP written rewrites the packet's toolkit name.
QStringList changedTags(const QStringList &entries)
{
    QStringList names;
    bool xmp = false;
    for (const QString &entry : entries) {
        const QString name = tagOfEntry(entry);
        xmp = xmp || name.startsWith(QLatin1String("XMP"), Qt::CaseInsensitive);
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    if (xmp && !names.contains(QLatin1String(XmpToolkitTag), Qt::CaseInsensitive))
        names << QLatin1String(XmpToolkitTag);
    return names;
}

// ExifTool's JSON value as "exiftool -n" prints it: numbers as it wrote them (at most 15
// significant digits), lists joined.
QString jsonValueText(const QJsonValue &value)
{
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (value.isArray()) {
        QStringList items;
        for (const QJsonValue &item : value.toArray())
            items << jsonValueText(item);
        return items.join(QStringLiteral(", "));
    }
    return value.toString();
}

}  // namespace

bool MetadataEngine::readBefore(const QString &file, const QStringList &names,
                                QList<TagBefore> &tags)
{
    // JSON keeps every character of a value; the tab-separated form turns line breaks into dots.
    QString args = QStringLiteral("-j\n-a\n-G1\n-n");
    for (const QString &name : names)
        args += QStringLiteral("\n-") + name;
    const QByteArray json = runCommand(file, args).join(u'\n').toUtf8();
    const QJsonObject found = QJsonDocument::fromJson(json).array().at(0).toObject();
    // Without ExifTool's answer about the file, an absent tag could not be told from one unread.
    if (!found.contains(QLatin1String("SourceFile")))
        return false;
    for (const QString &name : names) {
        TagBefore tag {name, std::nullopt};
        for (auto it = found.begin(); it != found.end(); ++it) {
            if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
                tag.value = jsonValueText(it.value());
                break;
            }
        }
        tags << tag;
    }
    return true;
}

QString MetadataEngine::alternativesArguments(const Assignments &assignments)
{
    QStringList mainTags, optionalTags;
    splitAssignments(assignments, mainTags, optionalTags);
    return optionalTags.isEmpty() ? QString() : alternativesArgumentsFor(optionalTags);
}

AlternativesReading MetadataEngine::readAlternatives(const QString &file,
                                                     const Assignments &assignments)
{
    AlternativesReading reading;
    reading.arguments = alternativesArguments(assignments);
    if (!reading.arguments.isEmpty())
        reading.tags.appendTextOutput(runCommand(file, reading.arguments));
    return reading;
}

QString MetadataEngine::copyUnderPlainName(const QString &file, const QString &extension)
{
    const QString copy = tempFolder() + QStringLiteral("edit~") + extension;
    QFile::remove(copy);  // ExifTool writes no new file over an old one
    if (!file.isEmpty())
        QFile::copy(file, copy);
    return copy;
}

namespace {

// ExifTool's temporary file for a write of the file: it writes there and renames it over the
// file.
QString exifToolTempName(const QString &file)
{
    return file + QStringLiteral("_exiftool_tmp");
}

// Clears the way for ExifTool's temporary file, looked at without following links: ExifTool
// would write through a link there and rename the link over the file. A regular file of this
// user's older than leftoversBeforeNs is what an ended run left: it is removed and named in
// removed. Returns why nothing may be written, or null.
const char *clearTempName(const QString &file, qint64 leftoversBeforeNs, QString &removed)
{
    const QString temp = exifToolTempName(file);
    const EntryKind kind = entryKind(temp);
    if (kind == EntryKind::Missing)
        return nullptr;
    const qint64 modified = kind == EntryKind::File ? ownFileModifiedNs(temp) : -1;
    if (modified >= 0 && modified < leftoversBeforeNs && QFile::remove(temp)) {
        removed = temp;
        return nullptr;
    }
    return ProblemTempTaken;
}

}  // namespace

WriteResult MetadataEngine::write(const QString &file, const Assignments &assignments,
                                  bool forceSidecar, const AlternativesReading *readAhead,
                                  SidecarOwner sidecarOwner, qint64 leftoversBeforeNs,
                                  WriteJournal *journal)
{
    const int timeoutsBefore = m_timeouts;
    const int endingsBefore = m_endings;
    const PipeEncoding &encoding = m_process->encoding();
    const WriteTarget target = chooseWriteTarget(file, forceSidecar, encoding, sidecarOwner);
    WriteResult result;
    result.target = target.file;
    // A command that went unanswered ends the write: nothing more is sent for this photo.
    const auto unanswered = [&] {
        result.exifToolEnded = m_endings != endingsBefore;
        result.unanswered = m_timeouts != timeoutsBefore || result.exifToolEnded;
        if (result.unanswered) {
            result.written = false;
            result.problem = message(result.exifToolEnded ? ProblemExifToolEnded : ProblemNoAnswer);
        }
        return result.unanswered;
    };
    // Once the journal holds the write, it learns how the target was left, whatever came of it.
    qint64 journalId = -1;
    const auto recordAfter = qScopeGuard([&] {
        if (journal && journalId >= 0)
            journal->after(journalId, target.file, fileStamp(target.file));
    });
    const auto recordBefore = [&](bool createsSidecar, const QList<TagBefore> &tags) {
        if (!journal)
            return true;
        const WriteBefore before {file, target.file, createsSidecar, fileStamp(target.file), tags};
        QString problem;
        if (journal->before(before, journalId, problem))
            return true;
        journalId = -1;
        result.problem = message(ProblemNotJournaled).arg(problem);
        return false;
    };
    // Nothing is written when a link or a stranger's file stands in the way.
    const char *blocked = target.problem;
    if (!blocked && !target.viaCopy)
        blocked = clearTempName(target.file, leftoversBeforeNs, result.leftoverRemoved);
    if (blocked) {
        result.problem = message(blocked);
        if (blocked == ProblemTempTaken)
            result.problem = result.problem.arg(exifToolTempName(target.file));
        return result;
    }
    QStringList mainTags, optTags;
    splitAssignments(assignments, mainTags, optTags);

    // The file ExifTool is handed; while that is a copy under a plain name, the one it stands
    // for.
    QString workFile = target.file;
    QString realFile;
    if (target.makesSidecar()) {
        if (target.viaCopy) {
            realFile = target.file;
            workFile = copyUnderPlainName({}, QLatin1String(SidecarExtension));
        }
        const QString sidecarArgument = fileArgument(workFile, encoding);
        // Without a name to write to, "-o" would take the next line, the photo's, for one.
        // Whether or not ExifTool manages, the write goes there.
        if (!sidecarArgument.isEmpty()) {
            // Undone by removing the sidecar: what it holds needs no record.
            if (!recordBefore(true, {}))
                return result;
            const bool plain = target.into == WriteInto::NewPlainSidecar;
            runCommand(file, QString::fromLatin1(plain ? PlainSidecarArgs : SeededSidecarArgs) +
                                 sidecarArgument);
            if (unanswered()) {
                if (!realFile.isEmpty())
                    QFile::remove(workFile);
                return result;
            }
        }
    }
    if (target.inSidecar()) {
        translateToXmp(mainTags, optTags);
        // A write-protected sidecar is made writable for good.
        if (readWriteProtection(workFile) == WriteProtection::Protected)
            setWriteProtected(workFile, false);
    }
    if (target.viaCopy && realFile.isEmpty()) {
        realFile = workFile;
        workFile = copyUnderPlainName(realFile, fileExtension(QFileInfo(realFile).fileName()));
    }

    // Which of the further alternatives the file holds: only those are written.
    TagList present;
    if (!optTags.isEmpty()) {
        const QString args = alternativesArgumentsFor(optTags);
        // Read ahead of the photo itself, which only this write changes.
        if (readAhead && target.into == WriteInto::Photo && !target.viaCopy &&
            readAhead->arguments == args)
            present = readAhead->tags;
        else
            present.appendTextOutput(runCommand(workFile, args));
    }
    if (unanswered()) {
        if (!realFile.isEmpty())
            QFile::remove(workFile);
        return result;
    }
    QStringList presentTags;
    for (const QString &entry : std::as_const(optTags)) {
        if (present.contains(tagOfEntry(entry)))
            presentTags << entry;
    }

    if (mainTags.isEmpty()) {
        result.written = true;
        return result;
    }
    // What the tags were before, read from the file about to be written, unless the write made
    // it.
    if (journal && journalId < 0) {
        QList<TagBefore> before;
        const bool read = readBefore(workFile, changedTags(mainTags + presentTags), before);
        if (!unanswered() && !read)
            result.problem = message(ProblemNotJournaled).arg(message(ProblemTagsUnread));
        if (result.unanswered || !read || !recordBefore(false, before)) {
            if (!realFile.isEmpty())
                QFile::remove(workFile);
            return result;
        }
    }
    sendWrite(workFile, realFile, mainTags, presentTags, result);
    unanswered();
    return result;
}

void MetadataEngine::sendWrite(const QString &workFile, const QString &realFile,
                               QStringList mainTags, QStringList optTags, WriteResult &result)
{
    const PipeEncoding &encoding = m_process->encoding();
    // A line break in any value would split its argument line. Under "-E" ExifTool decodes
    // character entities, so then every value goes in its entity form (an "&amp;" of its own
    // would be decoded too); otherwise values go as they are, in the pipe's encoding.
    bool escaped = false;
    for (const QStringList *entries : {&mainTags, &optTags}) {
        QStringList copy = *entries;
        escaped = escaped || escapeLineBreakValues(copy);
    }
    if (escaped) {
        for (QStringList *entries : {&mainTags, &optTags}) {
            for (QString &entry : *entries) {
                const qsizetype equals = entry.indexOf(u'=');
                if (equals >= 0)
                    entry = entry.left(equals + 1) + escapeEntities(entry.mid(equals + 1));
            }
        }
    }
    QString args = escaped ? QStringLiteral("-E\n") : QString();
    args += QStringLiteral("-m\n-overwrite_original");
    for (const QString &entry : std::as_const(mainTags))
        args += QStringLiteral("\n-") + entry;
    for (const QString &entry : std::as_const(optTags))
        args += QStringLiteral("\n-") + entry;
    // ExifTool writes a new file beside the old one and renames it; an ExifTool that dies or
    // hangs on the way leaves that file behind. One there before is not ours to remove.
    const QString exifToolTemp = exifToolTempName(workFile);
    const bool tempThere = QFileInfo(exifToolTemp).exists() || QFileInfo(exifToolTemp).isSymLink();
    result.output = runCommand(workFile, args);
    const QString exifToolReason = exifToolErrorText(m_process->errorOutput(), encoding, workFile);
    const char *problem = summaryProblem(result.output);
    if (problem && !tempThere && QFileInfo(exifToolTemp).isFile() &&
        !QFileInfo(exifToolTemp).isSymLink())
        QFile::remove(exifToolTemp);
    if (!realFile.isEmpty()) {
        const bool replaced = replaceFile(workFile, realFile);
        QFile::remove(workFile);
        if (!replaced && !problem)
            problem = ProblemNotPutBack;
    }
    result.written = !problem;
    if (problem == ProblemNotWritten && !exifToolReason.isEmpty())
        result.problem = exifToolReason;
    else if (problem)
        result.problem = message(problem);
}

WriteResult MetadataEngine::restore(const QString &file, const QList<TagBefore> &tags)
{
    const int timeoutsBefore = m_timeouts;
    const int endingsBefore = m_endings;
    WriteResult result;
    result.target = file;
    QStringList entries;
    for (const TagBefore &tag : tags) {
        if (!isPlainTagName(tag.name)) {
            result.problem = message(ProblemBadTagName).arg(tag.name);
            return result;
        }
        // The values were read unformatted ("-n"), and go back so.
        entries << tag.name + QStringLiteral("#=") + tag.value.value_or(QString());
    }
    if (entries.isEmpty()) {
        result.written = true;
        return result;
    }
    const EntryKind kind = entryKind(file);
    if (kind != EntryKind::File) {
        result.problem = message(kind == EntryKind::Link ? ProblemPhotoLink : ProblemNotWritten);
        return result;
    }
    const bool viaCopy = !m_process->encoding().holds(file);
    if (!viaCopy) {
        if (const char *blocked = clearTempName(file, 0, result.leftoverRemoved)) {
            result.problem = message(blocked).arg(exifToolTempName(file));
            return result;
        }
    }
    const QString workFile =
        viaCopy ? copyUnderPlainName(file, fileExtension(QFileInfo(file).fileName())) : file;
    sendWrite(workFile, viaCopy ? file : QString(), entries, {}, result);
    result.exifToolEnded = m_endings != endingsBefore;
    result.unanswered = m_timeouts != timeoutsBefore || result.exifToolEnded;
    if (result.unanswered) {
        result.written = false;
        result.problem = message(result.exifToolEnded ? ProblemExifToolEnded : ProblemNoAnswer);
    }
    return result;
}
