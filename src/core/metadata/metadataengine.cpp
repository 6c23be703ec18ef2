#include "metadata/metadataengine.h"

#include "exiftool/exiftoolprocess.h"
#include "metadata/sidecarrule.h"
#include "metadata/tagoperation.h"
#include "metadata/tagreadings.h"
#include "metadata/xmldump.h"
#include "util/trim.h"

#include <QFileInfo>
#include <QTemporaryDir>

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

void MetadataEngine::initGetTags()
{
    m_tagArgs.clear();
    m_fast = true;
}

void MetadataEngine::registerGetTag(const QString &keys, bool fast)
{
    if (keys.isEmpty())
        return;
    if (!m_tagArgs.isEmpty())
        m_tagArgs += u'\n';
    m_tagArgs += tagArgumentLines(keys);
    if (!fast)
        m_fast = false;
}

bool MetadataEngine::readTags(const QString &filename)
{
    m_args = QLatin1String(ReadArguments);
    m_args += m_fast ? QStringLiteral("\n-fast2\n-e") : QStringLiteral("\n-fast");
    m_args += u'\n' + m_tagArgs;
    m_fileName = filename;
    runCommand();
    parseTextOutput(m_output);
    readSidecar(m_fileName);
    return !m_tags.isEmpty();
}

QString MetadataEngine::tag(const QString &keys) const
{
    return m_tags.find(keys);
}

SerialDate MetadataEngine::dateTaken() const
{
    return ::dateTaken(m_tags);
}

QString MetadataEngine::gpsLatitude() const
{
    return gpsLatitudeText(m_tags);
}

QString MetadataEngine::gpsLongitude() const
{
    return gpsLongitudeText(m_tags);
}

bool MetadataEngine::hasPosition() const
{
    return !gpsLatitude().isEmpty() && !gpsLongitude().isEmpty();
}

bool MetadataEngine::hasGpsTags() const
{
    return ::hasGpsTags(m_tags);
}

bool MetadataEngine::exifToolRunning() const
{
    return m_process->isRunning();
}

void MetadataEngine::clearResult()
{
    m_output.clear();
    m_tags.clear();
    m_hasXmp = false;
}

QByteArray MetadataEngine::runExifTool(const QString &filename, const QByteArray &args)
{
    QByteArray answer = m_process->run(filename, args);
    if (m_process->timedOut()) {
        ++m_timeouts;
        m_process->restart();
    }
    return answer;
}

void MetadataEngine::runCommand()
{
    clearResult();
    const PipeEncoding &encoding = m_process->encoding();
    m_output = answerLines(runExifTool(m_fileName, encoding.encode(m_args)), encoding);
}

QString MetadataEngine::tempFolder()
{
    if (!m_tempFolder)
        m_tempFolder = std::make_unique<QTemporaryDir>();
    return m_tempFolder->path() + u'/';
}

// The sidecar wins: its tags, also under their EXIF, GPS and IPTC names, replace the photo's.
void MetadataEngine::readSidecar(const QString &filename)
{
    const QString sidecar = existingSidecar(filename);
    if (sidecar.isEmpty())
        return;
    const QByteArray dump = runExifTool(
        sidecar, QByteArrayLiteral("-X\n-l\n-fast\n--System:all\n--ExifTool:all\n--Adobe:all"));
    m_output = answerLines(dump, m_process->encoding());
    if (m_output.size() <= 1)
        return;
    m_source = MetadataSource::Sidecar;
    m_tags.removeNamesStartingWith(u"XMP-");
    if (parseXmlDump(dump, m_tags))
        m_hasXmp = true;
}

void MetadataEngine::parseTextOutput(const QStringList &lines)
{
    if (!m_tags.appendTextOutput(lines))
        m_source = MetadataSource::None;
}
