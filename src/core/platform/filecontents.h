#pragma once

#include <QByteArray>

class QFile;

// The rest of an open file, as QIODevice::readAll gives it. A large file is read into memory
// the system backs with huge pages where it can: a 150 MB track then costs a few hundred page
// faults instead of tens of thousands.
QByteArray readWholeFile(QFile &file);
