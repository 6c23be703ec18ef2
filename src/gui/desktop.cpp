/*
 * Hands addresses to QDesktopServices and gives windows Esc and Ctrl+W shortcuts that close them.
 */
#include "desktop.h"

#include <QDesktopServices>
#include <QShortcut>
#include <QWidget>

bool openWithDesktop(const QUrl &address)
{
    return QDesktopServices::openUrl(address);
}

void closeOnEscape(QWidget *window)
{
    for (const QKeySequence &keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        // Parented to the window, which owns and deletes it.
        auto *shortcut = new QShortcut(keys, window);
        QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
    }
}
