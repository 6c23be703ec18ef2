#include "dialogs/settingsdialog.h"

#include <QPushButton>

SettingsDialog::SettingsDialog(QWidget *parent, const QString &objectName, const QString &title)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(objectName);
    setWindowTitle(title);
    QFont dialogFont(QStringLiteral("Tahoma"));
    dialogFont.setPixelSize(11);
    setFont(dialogFont);
    setFixedSize(392, 202);

    auto *paButtons = new QWidget(this);
    paButtons->setObjectName(QStringLiteral("paButtons"));
    paButtons->setGeometry(0, 161, 392, 41);
    btnOk = new QPushButton(QStringLiteral("OK"), paButtons);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(195, 8, 90, 25);
    btnOk->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), paButtons);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(294, 8, 90, 25);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}
