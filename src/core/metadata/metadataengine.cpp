#include "metadata/metadataengine.h"

#include "exiftool/exiftoolprocess.h"
#include "metadata/sidecarrule.h"
#include "metadata/tagreadings.h"
#include "util/trim.h"
#include "metadata/xmldump.h"
#include "exiftool/pipeencoding.h"

#include <QFileInfo>

MetadataEngine::MetadataEngine(std::unique_ptr<ExifToolProcess> bridge)
    : m_process(bridge ? std::move(bridge) : std::make_unique<ExifToolProcess>())
{
    m_process->execute(QString(), QByteArrayLiteral("-ver"));
    while (!m_process->poll()) { }
    if (!m_process->output().isEmpty())
        m_version = trimBlanksAndControls(m_process->output().constFirst());
}

MetadataEngine::~MetadataEngine() = default;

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
    m_tagArgs += u'-' + QString(keys).replace(u',', QStringLiteral("\n-"));
    if (!fast)
        m_fast = false;
}

bool MetadataEngine::readTags(const QString &filename)
{
    m_args = QStringLiteral("-t\n-s\n-G1\n-L");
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

void MetadataEngine::runCommand()
{
    clearResult();
    executeToOutput();
}

void MetadataEngine::executeToOutput()
{
    QByteArray stream;
    executeToStream(stream);
    m_output = answerLines(stream);
}

void MetadataEngine::executeToStream(QByteArray &stream)
{
    m_process->execute(m_fileName, encodeForPipe(m_args));
    while (!m_process->pollAnswer(stream)) { }
}

// The sidecar wins: its tags, also under their EXIF, GPS and IPTC names, replace the photo's.
void MetadataEngine::readSidecar(const QString &filename)
{
    const QString sidecar = sidecarName(filename);
    if (!QFileInfo::exists(sidecar))
        return;
    m_process->execute(
        sidecar, QByteArrayLiteral("-X\n-l\n-fast\n--System:all\n--ExifTool:all\n--Adobe:all"));
    QByteArray dump;
    while (!m_process->pollAnswer(dump)) { }
    m_output = answerLines(dump);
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
