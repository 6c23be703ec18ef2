#pragma once

#include <QDialog>

class QPushButton;

// The frame both settings dialogs share: a fixed 392 x 202 dialog whose bottom panel holds OK
// (the default button) and Cancel.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(QWidget *parent, const QString &objectName, const QString &title);

protected:
    // Makes room above the buttons for a taller form than the shared one.
    void setContentHeight(int height);

    QWidget *m_paButtons;
    QPushButton *m_btnOk;
    QPushButton *m_btnCancel;
};
