#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// Opens an address with the desktop: a web address in the user's browser, a local file in the
// program the desktop has for it. False when nothing could be opened.
bool openWithDesktop(const QUrl &address);
// How a window opens addresses; openWithDesktop unless a test puts another in its place.
using UrlOpener = std::function<bool(const QUrl &address)>;

// Esc and the platform's Close key (Ctrl+W) close a window of ours that is not a dialog.
void closeOnEscape(QWidget *window);
