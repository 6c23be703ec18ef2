/*
 * Derives a photo's XMP sidecar path, looks for it on disk under any letter case of ".xmp", and
 * decides whether a write goes to it. existingSidecar and sidecarNameTaken both walk the same
 * eight candidate names, the exact one first. isSidecarTarget joins the format rule of
 * sidecarMayBeCreated with an existing sidecar of the photo's own.
 */
#include "metadata/sidecarrule.h"

#include "metadata/photoformats.h"
#include "metadata/sidecarargs.h"
#include "platform/fileentry.h"

#include <QFileInfo>

namespace {

QString extensionOf(const QString &path)
{
    return fileExtension(QFileInfo(path).fileName());
}

}  // namespace

QString sidecarName(const QString &photo)
{
    return photo.left(photo.size() - extensionOf(photo).size()) + QLatin1String(SidecarExtension);
}

namespace {

// The sidecar's name with every letter case of ".xmp", the exact one first.
QStringList sidecarCandidates(const QString &photo)
{
    const QString exact = sidecarName(photo);
    // Drops the three letters of "xmp" but keeps the dot, so "a/IMG.xmp" gives "a/IMG.".
    const QString base = exact.left(exact.size() - 3);
    QStringList names = {exact};
    // Bit i of casing upper-cases letter i, so casing 5 (binary 101) gives "XmP". Casing 0 is
    // skipped because the exact name already stands first.
    for (int casing = 1; casing < 8; ++casing) {
        QString extension = QStringLiteral("xmp");
        for (int i = 0; i < 3; ++i) {
            if (casing & (1 << i))
                extension[i] = extension[i].toUpper();
        }
        names << base + extension;
    }
    return names;
}

}  // namespace

QString existingSidecar(const QString &photo)
{
    for (const QString &candidate : sidecarCandidates(photo)) {
        if (entryKind(candidate) == EntryKind::File)
            return candidate;
    }
    return QString();
}

QString sidecarFor(const QString &photo)
{
    const QString existing = existingSidecar(photo);
    return existing.isEmpty() ? sidecarName(photo) : existing;
}

bool sidecarNameTaken(const QString &photo)
{
    bool taken = false;
    for (const QString &candidate : sidecarCandidates(photo)) {
        const EntryKind kind = entryKind(candidate);
        // A regular file under any casing is a real sidecar, so the name counts as not taken even
        // when another casing is a folder.
        if (kind == EntryKind::File)
            return false;
        taken = taken || kind != EntryKind::Missing;
    }
    return taken;
}

bool sidecarMayBeCreated(const QString &photo, bool forceSidecar)
{
    const QString extension = extensionOf(photo);
    const bool video = VideoExtensions.contains(extension);
    return (forceSidecar && (RawExtensions.contains(extension) || video)) ||
           !(EmbeddableExtensions.contains(extension) || video);
}

bool isSidecarTarget(const QString &photo, bool forceSidecar, SidecarOwner owner)
{
    return sidecarMayBeCreated(photo, forceSidecar) ||
           (owner == SidecarOwner::Photo && !existingSidecar(photo).isEmpty());
}
