#pragma once

#include <QDialog>

class QBoxLayout;
class QPushButton;
class QVBoxLayout;

// The frame both settings dialogs share: a fixed dialog, 392 x 202 with English texts, whose
// form stands above a bottom panel holding OK (the default button) and Cancel. It takes the
// size its layout needs, so longer texts make it larger, never smaller.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    SettingsDialog(QWidget *parent, const QString &objectName, const QString &title);

    // A text without its mnemonic marks: "&Save" reads "Save", "&&" reads "&".
    static QString withoutMnemonic(const QString &text);

protected:
    // The form's controls go here, top to bottom.
    QVBoxLayout *formLayout() const { return m_form; }
    // Adds a control to the form, indented from its left margin.
    void addIndented(QWidget *widget, int indent);
    // Adds a row: a control taking the spare width, and one at least `rightWidth` wide.
    QBoxLayout *addRow(QWidget *left, QWidget *right, int rightWidth, int spacing);
    // Keeps at least this much room above the buttons.
    void setContentHeight(int height);

    QWidget *m_paButtons;
    QPushButton *m_btnOk;
    QPushButton *m_btnCancel;

private:
    QWidget *m_paForm;
    QVBoxLayout *m_form;
};
