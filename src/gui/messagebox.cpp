#include "messagebox.h"

#include "geotag/appinfo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>

namespace {

AskUserHook &Hook()
{
    static AskUserHook hook;
    return hook;
}

// A box with Yes, No, No to All and Yes to All has no escape button, and QMessageBox then
// refuses to close; closing it must be possible and answer none of the buttons.
class ClosableMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        QMessageBox::closeEvent(event);
        if (!event->isAccepted()) {
            event->accept();
            QDialog::closeEvent(event);
        }
    }
};

struct ButtonMap {
    TMsgDlgBtn button;
    QMessageBox::StandardButton standard;
    TModalResult result;
};

const ButtonMap Buttons[] = {
    {mbYes, QMessageBox::Yes, TModalResult::Yes},
    {mbNo, QMessageBox::No, TModalResult::No},
    {mbOK, QMessageBox::Ok, TModalResult::OK},
    {mbNoToAll, QMessageBox::NoToAll, TModalResult::NoToAll},
    {mbYesToAll, QMessageBox::YesToAll, TModalResult::YesToAll},
};

}  // namespace

void SetAskUserHook(AskUserHook hook)
{
    Hook() = std::move(hook);
}

TModalResult AskUser(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons, QWidget *parent)
{
    if (Hook())
        return Hook()(text, type, buttons);

    ClosableMessageBox box(parent ? parent : QApplication::activeWindow());
    box.setWindowTitle(QString::fromLatin1(ApplicationTitle));
    box.setText(text);
    box.setIcon(type == TMsgDlgType::Warning ? QMessageBox::Warning : QMessageBox::Information);
    QMessageBox::StandardButtons standard;
    for (const ButtonMap &b : Buttons) {
        if (buttons & b.button)
            standard |= b.standard;
    }
    box.setStandardButtons(standard);
    box.setDefaultButton((buttons & mbOK) ? QMessageBox::Ok : QMessageBox::Yes);
    box.exec();
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    for (const ButtonMap &b : Buttons) {
        if (pressed == b.standard && (buttons & b.button))
            return b.result;
    }
    return TModalResult::None;
}
