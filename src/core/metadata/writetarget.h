#pragma once

#include "exiftool/pipeencoding.h"
#include "metadata/sidecarowner.h"

#include <QString>

// Which file a write into a photo goes to.
enum class WriteInto {
    Photo,    // the photo itself
    Sidecar,  // its XMP sidecar, which exists
    // A sidecar made first: seeded with the photo's metadata copied to XMP, or plain (only the
    // tags written) for formats ExifTool reads no metadata of.
    NewSidecar,
    NewPlainSidecar,
};

struct WriteTarget {
    WriteInto into = WriteInto::Photo;
    // The file written, as it is or will be named on disk: the photo or its sidecar.
    QString file;
    // The pipe's encoding cannot hold the name, which would reach ExifTool garbled: ExifTool
    // works on a copy under a plain name, put back over the file afterwards.
    bool viaCopy = false;
    // Why nothing may be written (a message of util/messages.h), or null: the photo is a
    // symbolic link, or something that is no regular file bears its sidecar's name. A link is
    // never written through, as it may lead out of the folder.
    const char *problem = nullptr;

    bool inSidecar() const { return into != WriteInto::Photo; }
    bool makesSidecar() const
    {
        return into == WriteInto::NewSidecar || into == WriteInto::NewPlainSidecar;
    }
};

// An existing sidecar takes the write; a missing one is made for formats whose metadata is not
// written into the file itself, and for RAW and HEIF files when forceSidecar is set. A sibling's
// sidecar takes only the write that would have made one. Looks at the disk without following
// links, changes nothing.
WriteTarget chooseWriteTarget(const QString &photo, bool forceSidecar,
                              const PipeEncoding &encoding = {},
                              SidecarOwner owner = SidecarOwner::Photo);
