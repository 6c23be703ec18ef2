#include "metadata/sidecarrule.h"

#include "metadata/photoformats.h"
#include "metadata/globalmeta.h"
#include "metadata/sidecarargs.h"

#include <QFileInfo>

namespace {

QString Extension(const QString &path)
{
    return FileExtension(QFileInfo(path).fileName());
}

}  // namespace

QString SidecarName(const QString &photo)
{
    return photo.left(photo.size() - Extension(photo).size()) + QLatin1String(SidecarExtension);
}

bool SidecarMayBeCreated(const QString &photo)
{
    const QString extension = Extension(photo);
    return (ForceSidecar && RawExtensions.Contains(extension)) ||
           !EmbeddableExtensions.Contains(extension);
}
