#include "dialogs/rawfilesdialog.h"

#include "geotag/geotagsession.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

RawFilesDialog::RawFilesDialog(GeotagSession &session, QWidget *parent)
    : SettingsDialog(parent, QStringLiteral("dlgOptions"), tr("Geotag RAW files")),
      m_session(session)
{
    m_cbForceSidecar = new QCheckBox(tr("Save GPS data in XMP sidecar files only"), this);
    m_cbForceSidecar->setObjectName(QStringLiteral("cbForceSidecar"));
    m_cbForceSidecar->setGeometry(16, 24, 349, 17);
    m_explanation = new QLabel(tr("If sidecar files already exist, these will be used "
                                  "regardless of this setting. Otherwise metadata will be "
                                  "directly embedded in RAW files."),
                               this);
    m_explanation->setObjectName(QStringLiteral("Label13"));
    m_explanation->setGeometry(16, 47, 345, 49);
    m_explanation->setWordWrap(true);
    m_explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    connect(m_btnOk, &QPushButton::clicked, this, &RawFilesDialog::acceptSettings);

    m_cbForceSidecar->setChecked(m_session.forceSidecar());
}

void RawFilesDialog::acceptSettings()
{
    m_session.storeForceSidecar(m_cbForceSidecar->isChecked());
    accept();
}
