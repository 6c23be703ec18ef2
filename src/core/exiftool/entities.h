#pragma once

#include <QString>
#include <QStringList>

// The text with line breaks, backslashes, quotation marks, ampersands, angle brackets and the
// codes 160-255 as character entities, which ExifTool decodes under "-E".
QString escapeEntities(const QString &text);

// Replaces, in entries "name=value", every value holding a line break by its entity form, so no
// value can split an argument line. True when it replaced any.
bool escapeLineBreakValues(QStringList &entries);
