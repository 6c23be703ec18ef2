#pragma once

#include "metadata/sidecarowner.h"

#include <QString>

// The XMP sidecar of a photo: the photo's path with its extension replaced by ".xmp", or with
// ".xmp" appended when its name has none.
QString sidecarName(const QString &photo);

// The photo's sidecar as it is on disk: a regular file named as sidecarName says, whatever the
// letter case of its extension (camera software writes "IMG_0001.XMP"), the exact name first.
// A symbolic link is no sidecar, wherever it leads. Empty when there is none.
QString existingSidecar(const QString &photo);

// Where the photo's sidecar is or would be made.
QString sidecarFor(const QString &photo);

// Something that is no regular file (a folder, a pipe, a symbolic link, even one leading to a
// file or nowhere) bears the sidecar's name, and there is no sidecar: nothing may be read from
// it or written to it.
bool sidecarNameTaken(const QString &photo);

// A missing sidecar is made for formats whose metadata is not written into the file itself,
// and for RAW, HEIF and video files when the user keeps their GPS data in sidecars
// (forceSidecar).
bool sidecarMayBeCreated(const QString &photo, bool forceSidecar);

// A write goes to the photo's XMP sidecar, so the image file's own write protection does not
// matter: the sidecar exists or may be made.
bool isSidecarTarget(const QString &photo, bool forceSidecar,
                     SidecarOwner owner = SidecarOwner::Photo);
