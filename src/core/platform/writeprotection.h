#pragma once

#include <QString>

// A file is write-protected when its owner may not write it.
enum class WriteProtection { Missing, Writable, Protected };

WriteProtection readWriteProtection(const QString &path);
// Sets or clears the owner's write permission, and nothing else. False when it failed.
bool setWriteProtected(const QString &path, bool writeProtected);
