#pragma once

#include <QByteArray>

class TagList;

// Stores the tags of ExifTool's RDF/XML dump ("-X -l") into the list, each also under its EXIF,
// GPS or IPTC equivalent, replacing what the list held under those names. True when any tag
// was stored. Malformed XML keeps what was read before the fault.
bool parseXmlDump(const QByteArray &dump, TagList &tags);
