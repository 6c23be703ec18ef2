/*
 * Shows the program's modal message boxes, or hands each question to an installed hook instead.
 * ask turns the caller's MessageButtons flags into Qt standard buttons through the Buttons table,
 * runs the box, and turns the clicked standard button back into an Answer through the same table.
 * ClosableMessageBox lets a box without an escape button still close, and ask then returns
 * Answer::None.
 */
#include "messagebox.h"

#include "geotag/appinfo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace {

MessageBox::Hook &installedHook()
{
    // A function-local static, built on first use, so every call of setHook and ask shares the one
    // hook.
    static MessageBox::Hook hook;
    return hook;
}

// A box with Yes, No, No to All and Yes to All has no escape button, and QMessageBox then
// refuses to close, by the title bar or by Esc; closing it must be possible and answer none of
// the buttons.
class ClosableMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // QMessageBox ignores Esc when it has no escape button; closing here leaves no button
        // clicked.
        if (event->matches(QKeySequence::Cancel) && !escapeButton()) {
            close();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent *event) override
    {
        QMessageBox::closeEvent(event);
        // QMessageBox ignores the close when it has no escape button; accepting the event and
        // passing it to QDialog's handler closes the box anyway.
        if (!event->isAccepted()) {
            event->accept();
            QDialog::closeEvent(event);
        }
    }
};

struct ButtonMap {
    MessageButton button;
    QMessageBox::StandardButton standard;
    Answer result;
};

const ButtonMap Buttons[] = {
    {YesButton, QMessageBox::Yes, Answer::Yes},
    {NoButton, QMessageBox::No, Answer::No},
    {OkButton, QMessageBox::Ok, Answer::OK},
    {NoToAllButton, QMessageBox::NoToAll, Answer::NoToAll},
    {YesToAllButton, QMessageBox::YesToAll, Answer::YesToAll},
};

}  // namespace

void MessageBox::setHook(Hook hook)
{
    installedHook() = std::move(hook);
}

Answer MessageBox::ask(const QString &text, MessageKind kind, MessageButtons buttons,
                       QWidget *parent)
{
    if (installedHook())
        return installedHook()(text, kind, buttons);

    ClosableMessageBox box(parent ? parent : QApplication::activeWindow());
    box.setWindowTitle(QString::fromLatin1(ApplicationTitle));
    box.setText(text);
    box.setIcon(kind == MessageKind::Warning ? QMessageBox::Warning : QMessageBox::Information);
    QMessageBox::StandardButtons standard;
    for (const ButtonMap &b : Buttons) {
        if (buttons & b.button)
            standard |= b.standard;
    }
    box.setStandardButtons(standard);
    // Ok wins when the caller asks for both Ok and Yes.
    box.setDefaultButton((buttons & OkButton) ? QMessageBox::Ok : QMessageBox::Yes);
    box.exec();
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    for (const ButtonMap &b : Buttons) {
        // The buttons check keeps the answer to a button the caller asked for; a box closed
        // without a click matches no entry and falls through to None.
        if (pressed == b.standard && (buttons & b.button))
            return b.result;
    }
    return Answer::None;
}
