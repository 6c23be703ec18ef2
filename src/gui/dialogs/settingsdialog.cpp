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

    m_paButtons = new QWidget(this);
    m_paButtons->setObjectName(QStringLiteral("paButtons"));
    m_paButtons->setGeometry(0, 161, 392, 41);
    m_btnOk = new QPushButton(tr("OK"), m_paButtons);
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    m_btnOk->setGeometry(195, 8, 90, 25);
    m_btnOk->setDefault(true);
    m_btnCancel = new QPushButton(tr("Cancel"), m_paButtons);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnCancel->setGeometry(294, 8, 90, 25);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SettingsDialog::setContentHeight(int height)
{
    setFixedSize(392, height + 41);
    m_paButtons->move(0, height);
}
