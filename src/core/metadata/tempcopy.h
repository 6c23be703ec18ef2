#pragma once

#include <QString>

// A name the ANSI encoding cannot hold reaches ExifTool garbled, so such a file is worked on as
// a copy under a plain name.
bool needsTempName(const QString &filename);

// The program's own temporary folder, with a final "/": made on first use, private to this
// user and process, removed at exit. Fixed names in a shared folder could be planted in
// advance as links to other files.
QString tempFolder();
