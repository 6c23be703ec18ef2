// The writing side of MetadataEngine: registered assignments go into the target file in one
// command.

#include "exiftool/entities.h"
#include "metadata/metadataengine.h"
#include "metadata/tagoperation.h"
#include "util/entry.h"
#include "util/messages.h"

#include <QRegularExpression>

namespace {

// What ExifTool's summary of a one-file write says became of the file. "unchanged" means it
// stored none of the tags (it cannot write them into that format: GPS into a CRW, say); even
// values the file held already count as "updated". Errors go to its error output and leave
// only "0 image files updated".
const char *summaryProblem(const QStringList &reply)
{
    static const QRegularExpression summary(
        QStringLiteral("^\\s*[1-9][0-9]* image files (updated|unchanged)\\s*$"));
    for (const QString &line : reply) {
        const QRegularExpressionMatch match = summary.match(line);
        if (match.hasMatch())
            return match.captured(1) == QLatin1String("updated") ? nullptr : ProblemUnchanged;
    }
    return ProblemNotWritten;
}

}  // namespace

void MetadataEngine::initSetTags()
{
    m_tagArgs.clear();
    m_mainTags.clear();
    m_optTags.clear();
    m_fast = false;
    m_untranslatedTags = false;
    m_writeInSidecar = false;
}

void MetadataEngine::registerSetTag(const QString &keys, const QString &value)
{
    registerTagOperation(keys, QStringLiteral("="), value);
}

void MetadataEngine::registerTagOperation(const QString &keys, const QString &op,
                                          const QString &value)
{
    // The first alternative is always written, the others only where the target has the tag.
    splitTagOperation(keys, op, value, m_mainTags, m_optTags);
    m_untranslatedTags = true;
}

QString MetadataEngine::alternativesArguments(const QStringList &optionalTags)
{
    QString args = QLatin1String(ReadArguments) + QStringLiteral("\n-a\n-fast2\n-e");
    for (const QString &entry : optionalTags)
        args += QStringLiteral("\n-") + entryName(entry).toString();
    return args;
}

QString MetadataEngine::alternativesArguments(
    const QList<std::pair<QString, QString>> &assignments)
{
    QStringList mainTags, optionalTags;
    for (const auto &[keys, value] : assignments)
        splitTagOperation(keys, QStringLiteral("="), value, mainTags, optionalTags);
    return optionalTags.isEmpty() ? QString() : alternativesArguments(optionalTags);
}

void MetadataEngine::writeStart(const QString &filename, const QString &readKeys,
                                const AlternativesReading *readAhead)
{
    m_fileName = filename;
    chooseTargetFile();
    if (m_optTags.isEmpty() && readKeys.isEmpty())
        return;
    m_args = alternativesArguments(m_optTags);
    if (!readKeys.isEmpty())
        m_args += u'\n' + tagArgumentLines(readKeys);
    // Read ahead of the photo itself, which only this write changes.
    if (readAhead && !m_writeInSidecar && m_realFileName.isEmpty() && m_fileName == filename &&
        readAhead->arguments == m_args) {
        clearResult();
        m_tags = readAhead->tags;
        return;
    }
    runCommand();
    parseTextOutput(m_output);
}

bool MetadataEngine::writeEnd()
{
    m_writeProblem.clear();
    // Registrations made since writeStart chose a sidecar need its names too.
    if (m_writeInSidecar && m_untranslatedTags)
        translateToXmp();
    if (m_mainTags.isEmpty())
        return true;
    // Both lists are escaped: a line break in any value would split its argument line. Under
    // "-E" ExifTool decodes the entities; other values go as they are, in the pipe's encoding.
    const bool mainEscaped = escapeLineBreakValues(m_mainTags);
    const bool optionalEscaped = escapeLineBreakValues(m_optTags);
    m_args = mainEscaped || optionalEscaped ? QStringLiteral("-E\n") : QString();
    m_args += QStringLiteral("-m\n-overwrite_original");
    for (const QString &entry : std::as_const(m_mainTags))
        m_args += QStringLiteral("\n-") + entry;
    for (const QString &entry : std::as_const(m_optTags)) {
        QString name = entryName(entry).toString();
        if (name.endsWith(u'#') || name.endsWith(u'+') || name.endsWith(u'-'))
            name.chop(1);
        if (m_tags.contains(name))
            m_args += QStringLiteral("\n-") + entry;
    }
    runCommand();
    const char *problem = summaryProblem(m_output);
    if (!restoreFromTempCopy() && !problem)
        problem = ProblemNotPutBack;
    if (problem)
        m_writeProblem = message(problem);
    return !problem;
}
