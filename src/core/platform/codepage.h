#pragma once

// The Unicode code point of every byte of a single-byte encoding such as "windows-1252",
// -1 for a byte the encoding does not define. False when the system does not know the encoding
// or it is not a single-byte one.
bool singleByteEncodingTable(const char *encodingName, int (&table)[256]);
