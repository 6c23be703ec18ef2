// The choice of the file a write goes to: the photo, its XMP sidecar (made when missing and the
// format calls for one), or a copy under a plain name when ExifTool could not be handed the
// real one.

#include "metadata/photoformats.h"
#include "exiftool/exiftoolprocess.h"
#include "metadata/metadataengine.h"
#include "metadata/sidecarargs.h"
#include "metadata/sidecarrule.h"
#include "metadata/tagequivalences.h"
#include "metadata/tempcopy.h"
#include "exiftool/pipeencoding.h"
#include "platform/filereplace.h"
#include "platform/writeprotection.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A file name as an argument line of its own inside FArgs.
QString FileArgument(const QString &filename)
{
    return FromAnsi(FileNameForPipe(filename));
}

void SplitEntry(const QString &entry, QString &name, QString &value)
{
    const qsizetype equals = entry.indexOf(u'=');
    name = equals < 0 ? entry : entry.left(equals);
    value = equals < 0 ? QString() : entry.mid(equals + 1);
}

// Rewrites the entries to XMP names: by group where one exists (others are dropped), and adds
// the XMP tags the equivalence table names for them.
void TranslateList(QStringList &entries)
{
    QStringList additions;
    for (qsizetype i = 0; i < entries.size();) {
        QString name, value;
        SplitEntry(entries.at(i), name, value);
        const QString byTable = XmpNameByTable(name);
        if (!byTable.isEmpty())
            additions.append(byTable + u'=' + value);
        const QString byPrefix = XmpNameByPrefix(name);
        if (byPrefix.isEmpty()) {
            entries.removeAt(i);
        } else {
            entries[i] = byPrefix + u'=' + value;
            ++i;
        }
    }
    entries.append(additions);
}

void RemoveLaterCopies(QStringList &entries, qsizetype from, const QString &entry)
{
    for (qsizetype i = from; i < entries.size();) {
        if (entries.at(i).compare(entry, Qt::CaseInsensitive) == 0)
            entries.removeAt(i);
        else
            ++i;
    }
}

}  // namespace

void TMeta::ChooseTargetFile()
{
    FUnicodeFilename.clear();
    QString sidecar = SidecarName(FFilename);
    bool created = false;
    if (SidecarMayBeCreated(FFilename) && !QFileInfo::exists(sidecar)) {
        if (NeedsTempName(sidecar)) {
            FUnicodeFilename = sidecar;
            sidecar = TempFolder() + QStringLiteral("edit~") + QLatin1String(SidecarExtension);
            QFile::remove(sidecar);  // ExifTool writes no new file over an old one
        }
        const bool plain =
            FileExtension(QFileInfo(FFilename).fileName()) == QLatin1String(PlainSidecarExtension);
        const QString sidecarArgument = FileArgument(sidecar);
        FArgs = QString::fromLatin1(plain ? PlainSidecarArgs : SeededSidecarArgs) + sidecarArgument;
        // Without a name to write to, "-o" would take the next line, the photo's, for one.
        if (!sidecarArgument.isEmpty())
            RunCommand();
        created = true;  // whether or not ExifTool managed, the write goes there
    }
    if (created || QFileInfo::exists(sidecar)) {
        TranslateToXmp();
        FWriteInSidecar = true;
        FFilename = sidecar;
        // A write-protected sidecar is made writable for good.
        if (ReadWriteProtection(sidecar) == WriteProtection::Protected)
            SetWriteProtected(sidecar, false);
    } else {
        FWriteInSidecar = false;
    }
    if (FUnicodeFilename.isEmpty())
        MakeTempCopy();
}

void TMeta::TranslateToXmp()
{
    TranslateList(FMainTags);
    TranslateList(FOptTags);
    RemoveDuplicateTags();
    FUntranslatedTags = false;
}

void TMeta::RemoveDuplicateTags()
{
    for (qsizetype i = 0; i < FMainTags.size(); ++i) {
        const QString entry = FMainTags.at(i);
        RemoveLaterCopies(FMainTags, i + 1, entry);
        RemoveLaterCopies(FOptTags, 0, entry);
    }
    for (qsizetype i = 0; i < FOptTags.size(); ++i)
        RemoveLaterCopies(FOptTags, i + 1, FOptTags.at(i));
}

void TMeta::MakeTempCopy()
{
    if (!NeedsTempName(FFilename))
        return;
    FUnicodeFilename = FFilename;
    FFilename = TempFolder() + QStringLiteral("edit~") +
                FileExtension(QFileInfo(FUnicodeFilename).fileName());
    QFile::remove(FFilename);
    QFile::copy(FUnicodeFilename, FFilename);
}

bool TMeta::RestoreFromTempCopy()
{
    if (FUnicodeFilename.isEmpty())
        return true;
    const bool replaced = ReplaceFile(FFilename, FUnicodeFilename);
    QFile::remove(FFilename);
    return replaced;
}
