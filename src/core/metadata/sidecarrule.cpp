#include "metadata/sidecarrule.h"

#include "metadata/photoformats.h"
#include "metadata/globalmeta.h"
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

bool sidecarMayBeCreated(const QString &photo)
{
    const QString extension = extensionOf(photo);
    return (ForceSidecar && RawExtensions.contains(extension)) ||
           !EmbeddableExtensions.contains(extension);
}
