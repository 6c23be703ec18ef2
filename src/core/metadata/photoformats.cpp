/*
 * Builds the fixed extension lists that the folder scan and the sidecar rules test against, some
 * of them joined from others. It also finds a file name's extension for those tests. Each list
 * splits comma text into entries, and a joined list puts its parts one after another in order.
 */
#include "metadata/photoformats.h"

// Defined in one file, in this order, so each list is built before the lists made from it.
const ExtensionList JpegTiffExtensions(QStringLiteral(".jpg,.jpeg,.jpe,.tif,.tiff"));
const ExtensionList RawExtensions(QStringLiteral(
    ".crw,.dng,.nef,.pef,.orf,.cr2,.cr3,.raw,.raf,.mrw,.srw,.arw,.mef,.erf,.sr2,.rw2,.rwl,.nrw,"
    ".heif,.heic"));
const ExtensionList SidecarOnlyExtensions(QStringLiteral(".bay,.srf,.dcr,.kdc,.3fr,.k25,.x3f"));
const ExtensionList EmbeddableExtensions(JpegTiffExtensions, RawExtensions,
                                         QStringLiteral(".jp2,.psd"));
const ExtensionList SupportedExtensions(EmbeddableExtensions, SidecarOnlyExtensions);
// The QuickTime-based videos ExifTool writes GPS coordinates into.
const ExtensionList VideoExtensions(QStringLiteral(".mp4,.m4v,.mov,.qt,.3gp,.3g2,.mqv,.f4v"));
const ExtensionList SupportedWithVideoExtensions(SupportedExtensions, VideoExtensions);

ExtensionList::ExtensionList(const QString &commaText)
    : m_entries(commaText.split(QLatin1Char(','), Qt::SkipEmptyParts))
{
}

ExtensionList::ExtensionList(const ExtensionList &first, const ExtensionList &second,
                             const QString &moreCommaText)
    : m_entries(first.m_entries + second.m_entries +
                moreCommaText.split(QLatin1Char(','), Qt::SkipEmptyParts))
{
}

bool ExtensionList::contains(const QString &extension) const
{
    return m_entries.contains(extension, Qt::CaseInsensitive);
}

QString fileExtension(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // The dot is kept, so "IMG.1.JPG" gives ".jpg". A name without a dot gives an empty string,
    // which no list holds because empty parts are skipped.
    return dot < 0 ? QString() : fileName.mid(dot).toLower();
}

bool isVideoFile(const QString &path)
{
    // The path is cut at its last slash first, so a dot in a folder name ("a.b/clip") is never
    // taken for the extension.
    return VideoExtensions.contains(
        fileExtension(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1)));
}
