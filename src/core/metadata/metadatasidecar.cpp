// The choice of the file a write goes to: the photo, its XMP sidecar (made when missing and the
// format calls for one), or a copy under a plain name when ExifTool could not be handed the
// real one.

#include "exiftool/exiftoolprocess.h"
#include "metadata/metadataengine.h"
#include "metadata/photoformats.h"
#include "metadata/sidecarargs.h"
#include "metadata/sidecarrule.h"
#include "metadata/tagequivalences.h"
#include "platform/filereplace.h"
#include "platform/writeprotection.h"
#include "util/entry.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A file name as an argument line of its own inside m_args.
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

}  // namespace

void MetadataEngine::chooseTargetFile()
{
    m_realFileName.clear();
    QString sidecar = existingSidecar(m_fileName);
    const bool exists = !sidecar.isEmpty();
    if (!exists)
        sidecar = sidecarName(m_fileName);
    bool created = false;
    if (sidecarMayBeCreated(m_fileName, m_forceSidecar) && !exists) {
        if (needsTempName(sidecar)) {
            m_realFileName = sidecar;
            sidecar = tempFolder() + QStringLiteral("edit~") + QLatin1String(SidecarExtension);
            QFile::remove(sidecar);  // ExifTool writes no new file over an old one
        }
        const bool plain =
            fileExtension(QFileInfo(m_fileName).fileName()) == QLatin1String(PlainSidecarExtension);
        const QString sidecarArgument = fileArgument(sidecar, m_process->encoding());
        m_args =
            QString::fromLatin1(plain ? PlainSidecarArgs : SeededSidecarArgs) + sidecarArgument;
        // Without a name to write to, "-o" would take the next line, the photo's, for one.
        if (!sidecarArgument.isEmpty())
            runCommand();
        created = true;  // whether or not ExifTool managed, the write goes there
    }
    if (created || exists) {
        translateToXmp();
        m_writeInSidecar = true;
        m_fileName = sidecar;
        // A write-protected sidecar is made writable for good.
        if (readWriteProtection(sidecar) == WriteProtection::Protected)
            setWriteProtected(sidecar, false);
    } else {
        m_writeInSidecar = false;
    }
    if (m_realFileName.isEmpty())
        makeTempCopy();
}

void MetadataEngine::translateToXmp()
{
    translateList(m_mainTags);
    translateList(m_optTags);
    removeDuplicateTags();
    m_untranslatedTags = false;
}

void MetadataEngine::removeDuplicateTags()
{
    for (qsizetype i = 0; i < m_mainTags.size(); ++i) {
        const QString entry = m_mainTags.at(i);
        removeLaterCopies(m_mainTags, i + 1, entry);
        removeLaterCopies(m_optTags, 0, entry);
    }
    for (qsizetype i = 0; i < m_optTags.size(); ++i)
        removeLaterCopies(m_optTags, i + 1, m_optTags.at(i));
}

bool MetadataEngine::needsTempName(const QString &fileName) const
{
    return !m_process->encoding().holds(fileName);
}

void MetadataEngine::makeTempCopy()
{
    if (!needsTempName(m_fileName))
        return;
    m_realFileName = m_fileName;
    m_fileName = tempFolder() + QStringLiteral("edit~") +
                 fileExtension(QFileInfo(m_realFileName).fileName());
    QFile::remove(m_fileName);
    QFile::copy(m_realFileName, m_fileName);
}

bool MetadataEngine::restoreFromTempCopy()
{
    if (m_realFileName.isEmpty())
        return true;
    const bool replaced = replaceFile(m_fileName, m_realFileName);
    QFile::remove(m_fileName);
    return replaced;
}
