#include "metadata/metadataengine.h"

#include "exiftool/exiftoolprocess.h"
#include "metadata/sidecarrule.h"
#include "metadata/tagreadings.h"
#include "util/trim.h"
#include "metadata/xmldump.h"
#include "exiftool/pipeencoding.h"

#include <QFileInfo>

TMeta::TMeta(std::unique_ptr<TETThread> bridge)
    : FETThread(bridge ? std::move(bridge) : std::make_unique<TETThread>())
{
    FETThread->Execute(QString(), QByteArrayLiteral("-ver"));
    while (!FETThread->CheckPipe()) { }
    if (!FETThread->Output().isEmpty())
        FVersion = TrimBlanksAndControls(FETThread->Output().constFirst());
}

TMeta::~TMeta() = default;

void TMeta::InitGetTags()
{
    FTagArgs.clear();
    FFast = true;
}

void TMeta::RegisterGetTag(const QString &keys, bool fast)
{
    if (keys.isEmpty())
        return;
    if (!FTagArgs.isEmpty())
        FTagArgs += u'\n';
    FTagArgs += u'-' + QString(keys).replace(u',', QStringLiteral("\n-"));
    if (!fast)
        FFast = false;
}

bool TMeta::ReadTags(const QString &filename)
{
    FArgs = QStringLiteral("-t\n-s\n-G1\n-L");
    FArgs += FFast ? QStringLiteral("\n-fast2\n-e") : QStringLiteral("\n-fast");
    FArgs += u'\n' + FTagArgs;
    FFilename = filename;
    RunCommand();
    ParseTextOutput(FOut);
    ReadSidecar(FFilename);
    return !FTags.IsEmpty();
}

QString TMeta::GetTag(const QString &keys) const
{
    return FTags.Find(keys);
}

TDateTime TMeta::GetDateTaken() const
{
    return DateTaken(FTags);
}

QString TMeta::GetGPSLatitude() const
{
    return GpsLatitudeText(FTags);
}

QString TMeta::GetGPSLongitude() const
{
    return GpsLongitudeText(FTags);
}

bool TMeta::HasGPS() const
{
    return HasGpsTags(FTags);
}

bool TMeta::ExifToolRunning() const
{
    return FETThread->CheckProcess();
}

void TMeta::ClearResult()
{
    FOut.clear();
    FTags.Clear();
    HasXMP = false;
}

void TMeta::RunCommand()
{
    ClearResult();
    ExecuteToOutput();
}

void TMeta::ExecuteToOutput()
{
    QByteArray stream;
    ExecuteToStream(stream);
    FOut = AnswerLines(stream);
}

void TMeta::ExecuteToStream(QByteArray &stream)
{
    FETThread->Execute(FFilename, ToAnsi(FArgs));
    while (!FETThread->CheckPipeStream(stream)) { }
}

// The sidecar wins: its tags, also under their EXIF, GPS and IPTC names, replace the photo's.
void TMeta::ReadSidecar(const QString &filename)
{
    const QString sidecar = SidecarName(filename);
    if (!QFileInfo::exists(sidecar))
        return;
    FETThread->Execute(
        sidecar, QByteArrayLiteral("-X\n-l\n-fast\n--System:all\n--ExifTool:all\n--Adobe:all"));
    QByteArray dump;
    while (!FETThread->CheckPipeStream(dump)) { }
    FOut = AnswerLines(dump);
    if (FOut.size() <= 1)
        return;
    FMetaFileMode = mfmSidecar;
    FTags.RemoveNamesStartingWith(u"XMP-");
    if (ParseXmlDump(dump, FTags))
        HasXMP = true;
}

void TMeta::ParseTextOutput(const QStringList &lines)
{
    if (!FTags.AppendTextOutput(lines))
        FMetaFileMode = mfmNone;
}
