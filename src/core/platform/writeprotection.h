#pragma once

#include <QString>

// A file is write-protected when its owner may not write it.
enum class WriteProtection { Missing, Writable, Protected };

// Links are not followed: a symbolic link counts as Missing.
WriteProtection readWriteProtection(const QString &path);
// Sets or clears the owner's write permission, and nothing else. False when it failed or the
// path is a symbolic link.
bool setWriteProtected(const QString &path, bool writeProtected);
