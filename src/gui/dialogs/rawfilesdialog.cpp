/*
 * Shows the one RAW setting, whether GPS data goes only into XMP sidecar files. The box is read
 * from the session when the dialog is built and stored on OK.
 */
#include "dialogs/rawfilesdialog.h"

#include "geotag/geotagsession.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RawFilesDialog::RawFilesDialog(GeotagSession &session, QWidget *parent)
    : SettingsDialog(parent, QStringLiteral("dlgOptions"), tr("Geotag RAW files")),
      m_session(session)
{
    m_cbForceSidecar = new QCheckBox(tr("&Save GPS data in XMP sidecar files only"), this);
    m_cbForceSidecar->setObjectName(QStringLiteral("cbForceSidecar"));
    m_explanation = new QLabel(tr("If sidecar files already exist, these will be used "
                                  "regardless of this setting. Otherwise metadata will be "
                                  "directly embedded in RAW files."),
                               this);
    m_explanation->setObjectName(QStringLiteral("Label13"));
    m_explanation->setWordWrap(true);
    m_explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_explanation->setMinimumHeight(49);

    QVBoxLayout *form = formLayout();
    form->setContentsMargins(16, 24, 27, 0);
    form->addWidget(m_cbForceSidecar);
    form->addSpacing(6);
    form->addWidget(m_explanation);
    form->addStretch();

    // OK is the base dialog's button. Clicking it stores the box and then accepts.
    connect(m_btnOk, &QPushButton::clicked, this, &RawFilesDialog::acceptSettings);

    // Read only here, at construction.
    m_cbForceSidecar->setChecked(m_session.forceSidecar());
}

void RawFilesDialog::acceptSettings()
{
    // The session's value changes only through this call.
    m_session.storeForceSidecar(m_cbForceSidecar->isChecked());
    accept();
}
