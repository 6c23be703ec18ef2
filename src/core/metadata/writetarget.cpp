/*
 * Picks the file that a photo write goes to by checking, in order: an existing sidecar, a sidecar
 * name already taken, whether a new sidecar may be made, and otherwise the photo itself. viaCopy
 * is set only after the file is chosen, from whether the pipe's encoding holds that file's name.
 */
#include "metadata/writetarget.h"

#include "metadata/photoformats.h"
#include "metadata/sidecarargs.h"
#include "metadata/sidecarrule.h"
#include "platform/fileentry.h"
#include "util/messages.h"

#include <QFileInfo>

WriteTarget chooseWriteTarget(const QString &photo, bool forceSidecar, const PipeEncoding &encoding,
                              SidecarOwner owner)
{
    WriteTarget target;
    const QString existing = existingSidecar(photo);
    const bool makesOne = sidecarMayBeCreated(photo, forceSidecar);
    // When a sibling owns the sidecar, it is used only if a new one would have been made for this
    // photo; otherwise the later branches decide.
    if (!existing.isEmpty() && (owner == SidecarOwner::Photo || makesOne)) {
        target.into = WriteInto::Sidecar;
        target.file = existing;
    } else if (sidecarNameTaken(photo)) {
        target.file = photo;
        target.problem = ProblemSidecarTaken;
    } else if (makesOne) {
        const bool plain =
            fileExtension(QFileInfo(photo).fileName()) == QLatin1String(PlainSidecarExtension);
        target.into = plain ? WriteInto::NewPlainSidecar : WriteInto::NewSidecar;
        target.file = sidecarName(photo);
    } else {
        target.file = photo;
        if (entryKind(photo) == EntryKind::Link)
            target.problem = ProblemPhotoLink;
    }
    target.viaCopy = !encoding.holds(target.file);
    return target;
}
