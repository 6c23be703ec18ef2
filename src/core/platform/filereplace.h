#pragma once

#include <QString>

// Puts a copy of source in place of target in one step: the copy is written beside target and
// renamed over it, so target is never half-written. An existing target's permissions stay.
bool replaceFile(const QString &source, const QString &target);
