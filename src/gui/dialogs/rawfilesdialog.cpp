#include "dialogs/rawfilesdialog.h"

#include "settings/settingskeys.h"
#include "metadata/globalmeta.h"
#include "settings/settingsstore.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

TdlgOptions::TdlgOptions(QWidget *parent)
    : SettingsDialog(parent, QStringLiteral("dlgOptions"), QStringLiteral("Geotag RAW files"))
{
    cbForceSidecar = new QCheckBox(QStringLiteral("Save GPS data in XMP sidecar files only"), this);
    cbForceSidecar->setObjectName(QStringLiteral("cbForceSidecar"));
    cbForceSidecar->setGeometry(16, 24, 349, 17);
    Label13 = new QLabel(QStringLiteral("If sidecar files already exist, these will be used "
                                        "regardless of this setting. Otherwise metadata will be "
                                        "directly embedded in RAW files."),
                         this);
    Label13->setObjectName(QStringLiteral("Label13"));
    Label13->setGeometry(16, 47, 345, 49);
    Label13->setWordWrap(true);
    Label13->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    connect(btnOk, &QPushButton::clicked, this, &TdlgOptions::btnOkClick);

    FormCreate();
}

void TdlgOptions::FormCreate()
{
    ForceSidecar = ReadForceSidecar(SettingsView(QString::fromLatin1(ProgramKey)));
    cbForceSidecar->setChecked(ForceSidecar);
}

void TdlgOptions::btnOkClick()
{
    ForceSidecar = cbForceSidecar->isChecked();
    SettingsView store(QString::fromLatin1(ProgramKey));
    WriteForceSidecar(ForceSidecar, store);
    accept();
}
