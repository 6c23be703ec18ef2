#include "track/babelconversion.h"

#include "util/messages.h"

#include <QFileInfo>
#include <QProcess>

namespace {

constexpr int BabelTimeLimitSeconds = 120;

}  // namespace

QString convertToGpx(const QString &path, const TrackFormat &format, QByteArray &gpx)
{
    gpx.clear();
    // An absolute path never starts with "-", so gpsbabel cannot take the name for an option;
    // -f takes the name whole, commas included. "-p ''" keeps a gpsbabel.ini in the working
    // folder or the home folder from changing the conversion.
    const QStringList arguments = {QStringLiteral("-p"), QString(),
                                   QStringLiteral("-i"), QLatin1String(format.babelFormat),
                                   QStringLiteral("-f"), QFileInfo(path).absoluteFilePath(),
                                   QStringLiteral("-o"), QStringLiteral("gpx"),
                                   QStringLiteral("-F"), QStringLiteral("-")};
    QProcess babel;
    babel.setStandardInputFile(QProcess::nullDevice());
    babel.start(QStringLiteral("gpsbabel"), arguments, QIODevice::ReadOnly);
    if (!babel.waitForStarted(-1))
        return message(MsgBabelMissing).arg(QLatin1String(format.description));
    if (!babel.waitForFinished(BabelTimeLimitSeconds * 1000)) {
        babel.kill();
        babel.waitForFinished(-1);
        return message(MsgBabelTimeout, BabelTimeLimitSeconds);
    }
    if (babel.exitStatus() != QProcess::NormalExit || babel.exitCode() != 0) {
        QString reason = QString::fromLocal8Bit(babel.readAllStandardError()).trimmed();
        if (reason.isEmpty())
            reason = message(MsgBabelNoReason).arg(babel.exitCode());
        return message(MsgBabelFailed).arg(reason);
    }
    gpx = babel.readAllStandardOutput();
    return QString();
}
