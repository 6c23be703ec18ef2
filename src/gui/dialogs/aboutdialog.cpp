#include "dialogs/aboutdialog.h"

#include "geotag/appinfo.h"
#include "util/messages.h"
#include "widgets/clicklabel.h"
#include "widgets/embosseffect.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

AboutDialog::AboutDialog(const QString &exifToolText, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("Info"));
    setFixedSize(312, 212);

    auto *picturePanel = new QFrame(this);
    picturePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picturePanel->setGeometry(8, 8, 144, 144);
    m_image = new QLabel(picturePanel);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setGeometry(2, 2, 140, 140);
    m_image->setPixmap(QPixmap(QStringLiteral(":/wayfix.png"))
                           .scaled(140, 140, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_image->setAlignment(Qt::AlignCenter);

    m_laTitle = new QLabel(QString::fromUtf8(ApplicationTitle), this);
    m_laTitle->setObjectName(QStringLiteral("laTitle"));
    m_laTitle->move(176, 25);
    QFont titleFont = m_laTitle->font();
    titleFont.setBold(true);
    m_laTitle->setFont(titleFont);
    m_laTitle->setGraphicsEffect(new EmbossEffect(m_laTitle));
    m_laTitle->adjustSize();

    m_laVersion = new QLabel(this);
    m_laVersion->setObjectName(QStringLiteral("laVersion"));
    m_laVersion->move(176, 44);
    m_laVersion->setText(QString::fromUtf8(VersionText));
    m_laVersion->adjustSize();

    m_laExifTool = new QLabel(this);
    m_laExifTool->setObjectName(QStringLiteral("laExifTool"));
    m_laExifTool->move(176, 63);
    m_laExifTool->setText(exifToolText);
    m_laExifTool->adjustSize();

    m_copyright = new QLabel(QString::fromUtf8(CopyrightNotice), this);
    m_copyright->setObjectName(QStringLiteral("Label1"));
    m_copyright->move(11, 167);
    m_copyright->adjustSize();

    m_website = new ClickLabel(QString::fromUtf8(WebsiteAddress), this);
    m_website->setObjectName(QStringLiteral("LA_Website2"));
    m_website->move(11, 186);
    m_website->setTone(ClickLabel::Tone::Link);
    m_website->adjustSize();
    connect(m_website, &ClickLabel::clicked, this, &AboutDialog::websiteClicked);

    m_btnOk = new QPushButton(tr("OK"), this);
    m_btnOk->setObjectName(QStringLiteral("OKButton"));
    m_btnOk->setGeometry(224, 174, 74, 25);
    m_btnOk->setDefault(true);
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
}
