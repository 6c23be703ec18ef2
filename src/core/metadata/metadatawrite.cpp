// The writing side of TMeta: registered assignments go into the target file in one command.

#include "exiftool/entities.h"
#include "metadata/metadataengine.h"
#include "metadata/tagoperation.h"

#include <QRegularExpression>

namespace {

QString EntryName(const QString &entry)
{
    const qsizetype equals = entry.indexOf(u'=');
    return equals < 0 ? entry : entry.left(equals);
}

// ExifTool's summary of a one-file write: the file updated, or unchanged when it already held
// every value. Errors go to its error output and leave only "0 image files updated".
bool ReportsFileWritten(const QStringList &reply)
{
    static const QRegularExpression summary(
        QStringLiteral("^\\s*[1-9][0-9]* image files (updated|unchanged)\\s*$"));
    for (const QString &line : reply) {
        if (summary.match(line).hasMatch())
            return true;
    }
    return false;
}

}  // namespace

void TMeta::InitSetTags()
{
    FTagArgs.clear();
    FMainTags.clear();
    FOptTags.clear();
    FFast = false;
    FUntranslatedTags = false;
    FWriteInSidecar = false;
}

void TMeta::RegisterSetTag(const QString &keys, const QString &value)
{
    RegisterTagOperation(keys, QStringLiteral("="), value);
}

void TMeta::RegisterTagOperation(const QString &keys, const QString &op, const QString &value)
{
    // The first alternative is always written, the others only where the target has the tag.
    SplitTagOperation(keys, op, value, FMainTags, FOptTags);
    FUntranslatedTags = true;
}

void TMeta::WriteStart(const QString &filename, const QString &readKeys)
{
    FFilename = filename;
    ChooseTargetFile();
    if (FOptTags.isEmpty() && readKeys.isEmpty())
        return;
    FArgs = QStringLiteral("-t\n-s\n-G1\n-L\n-a\n-fast2\n-e");
    for (const QString &entry : std::as_const(FOptTags))
        FArgs += QStringLiteral("\n-") + EntryName(entry);
    if (!readKeys.isEmpty())
        FArgs += QStringLiteral("\n-") + QString(readKeys).replace(u',', QStringLiteral("\n-"));
    RunCommand();
    ParseTextOutput(FOut);
}

bool TMeta::WriteEnd()
{
    // Registrations made since WriteStart chose a sidecar need its names too.
    if (FWriteInSidecar && FUntranslatedTags)
        TranslateToXmp();
    if (FMainTags.isEmpty())
        return true;
    // Both lists are escaped: a line break in any value would split its argument line.
    const bool mainEscaped = EscapeLineBreakValues(FMainTags);
    const bool optionalEscaped = EscapeLineBreakValues(FOptTags);
    FArgs = mainEscaped || optionalEscaped ? QStringLiteral("-E") : QStringLiteral("-L");
    FArgs += QStringLiteral("\n-m\n-overwrite_original");
    for (const QString &entry : std::as_const(FMainTags))
        FArgs += QStringLiteral("\n-") + entry;
    for (const QString &entry : std::as_const(FOptTags)) {
        QString name = EntryName(entry);
        if (name.endsWith(u'#') || name.endsWith(u'+') || name.endsWith(u'-'))
            name.chop(1);
        if (FTags.Contains(name))
            FArgs += QStringLiteral("\n-") + entry;
    }
    RunCommand();
    const bool written = ReportsFileWritten(FOut);
    return RestoreFromTempCopy() && written;
}
