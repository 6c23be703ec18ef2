#include "metadata/sidecarrule.h"

#include "metadata/photoformats.h"
#include "metadata/sidecarargs.h"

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

bool sidecarMayBeCreated(const QString &photo, bool forceSidecar)
{
    const QString extension = extensionOf(photo);
    return (forceSidecar && RawExtensions.contains(extension)) ||
           !EmbeddableExtensions.contains(extension);
}

bool isSidecarTarget(const QString &photo, bool forceSidecar)
{
    return sidecarMayBeCreated(photo, forceSidecar) || QFileInfo::exists(sidecarName(photo));
}
