#include "dialogs/aboutdialog.h"

#include "geotag/appinfo.h"
#include "widgets/clicklabel.h"
#include "geotag/messages.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPushButton>

TAboutBox::TAboutBox(const QString &exifToolVersion, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Info"));
    setFixedSize(312, 212);

    auto *picturePanel = new QFrame(this);
    picturePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picturePanel->setGeometry(8, 8, 144, 144);
    Image1 = new QLabel(picturePanel);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(2, 2, 140, 140);
    Image1->setPixmap(QPixmap(QStringLiteral(":/wayfix.png"))
                          .scaled(140, 140, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Image1->setAlignment(Qt::AlignCenter);

    laTitle = new QLabel(QString::fromUtf8(ApplicationTitle), this);
    laTitle->setObjectName(QStringLiteral("laTitle"));
    laTitle->move(176, 25);
    QFont titleFont = laTitle->font();
    titleFont.setBold(true);
    laTitle->setFont(titleFont);
    auto *shadow = new QGraphicsDropShadowEffect(laTitle);
    shadow->setColor(Qt::white);
    shadow->setOffset(1, 1);
    shadow->setBlurRadius(0);
    laTitle->setGraphicsEffect(shadow);
    laTitle->adjustSize();

    laVersion = new QLabel(this);
    laVersion->setObjectName(QStringLiteral("laVersion"));
    laVersion->move(176, 44);
    laVersion->setText(QString::fromUtf8(VersionText));
    laVersion->adjustSize();

    laExifTool = new QLabel(this);
    laExifTool->setObjectName(QStringLiteral("laExifTool"));
    laExifTool->move(176, 63);
    laExifTool->setText(exifToolVersion.isEmpty()
                            ? QString::fromLatin1(ExifToolNotFound)
                            : QString::fromLatin1(ExifToolNamed).arg(exifToolVersion));
    laExifTool->adjustSize();

    Label1 = new QLabel(QString::fromUtf8(CopyrightNotice), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(11, 167);
    Label1->adjustSize();

    LA_Website2 = new ClickLabel(QString::fromUtf8(WebsiteAddress), this);
    LA_Website2->setObjectName(QStringLiteral("LA_Website2"));
    LA_Website2->move(11, 186);
    LA_Website2->setStyleSheet(QStringLiteral("color: navy;"));
    LA_Website2->adjustSize();
    connect(LA_Website2, &ClickLabel::clicked, this, &TAboutBox::websiteClicked);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(224, 174, 74, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}
