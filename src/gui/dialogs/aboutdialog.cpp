#include "dialogs/aboutdialog.h"

#include "geotag/appinfo.h"
#include "util/messages.h"
#include "widgets/clicklabel.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// CustomizeWindowHint with only WindowTitleHint gives a title bar without close, minimise or
// maximise buttons, and the box stays above other windows.
AboutDialog::AboutDialog(const QString &exifToolText, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("Info"));

    auto *picturePanel = new QFrame(this);
    picturePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_image = new QLabel(picturePanel);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setFixedSize(140, 140);
    auto *pictureLayout = new QVBoxLayout(picturePanel);
    // Margins of 1 keep the picture just inside the sunken frame.
    pictureLayout->setContentsMargins(1, 1, 1, 1);
    pictureLayout->addWidget(m_image);
    // The resource is scaled to fit 140 by 140 keeping its proportions, then centred, so a picture
    // that is not square leaves an even border.
    m_image->setPixmap(QPixmap(QStringLiteral(":/wayfix.png"))
                           .scaled(140, 140, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_image->setAlignment(Qt::AlignCenter);

    m_laTitle = new QLabel(QString::fromUtf8(ApplicationTitle), this);
    m_laTitle->setObjectName(QStringLiteral("laTitle"));
    QFont titleFont = m_laTitle->font();
    titleFont.setBold(true);
    m_laTitle->setFont(titleFont);
    // Draws a white copy of the title under the bold text, one pixel right and down with no blur.
    // The effect is parented to the label and goes with it.
    auto *shadow = new QGraphicsDropShadowEffect(m_laTitle);
    shadow->setColor(Qt::white);
    shadow->setOffset(1, 1);
    shadow->setBlurRadius(0);
    m_laTitle->setGraphicsEffect(shadow);

    m_laVersion = new QLabel(this);
    m_laVersion->setObjectName(QStringLiteral("laVersion"));
    m_laVersion->setText(QString::fromUtf8(VersionText));

    m_laExifTool = new QLabel(this);
    m_laExifTool->setObjectName(QStringLiteral("laExifTool"));
    m_laExifTool->setText(exifToolText);

    m_copyright = new QLabel(QString::fromUtf8(CopyrightNotice), this);
    m_copyright->setObjectName(QStringLiteral("Label1"));

    m_website = new ClickLabel(QString::fromUtf8(WebsiteAddress), this);
    m_website->setObjectName(QStringLiteral("LA_Website2"));
    m_website->setStyleSheet(QStringLiteral("color: navy;"));
    // The dialog does not open the address itself; it only re-emits the click.
    connect(m_website, &ClickLabel::clicked, this, &AboutDialog::websiteClicked);

    m_btnOk = new QPushButton(tr("&OK"), this);
    m_btnOk->setObjectName(QStringLiteral("OKButton"));
    m_btnOk->setMinimumSize(74, 25);
    // As the default button, OK is pressed by Enter.
    m_btnOk->setDefault(true);
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);

    // Today's look with English texts: the picture with the names and versions beside it, the
    // maker below, OK at the bottom right.
    auto *names = new QVBoxLayout;
    names->setContentsMargins(0, 17, 0, 0);
    names->setSpacing(4);
    names->addWidget(m_laTitle);
    names->addWidget(m_laVersion);
    names->addWidget(m_laExifTool);
    names->addStretch();
    auto *top = new QHBoxLayout;
    top->setSpacing(24);
    top->addWidget(picturePanel, 0, Qt::AlignTop);
    top->addLayout(names, 1);
    auto *maker = new QVBoxLayout;
    maker->setContentsMargins(3, 0, 0, 0);
    maker->setSpacing(4);
    maker->addWidget(m_copyright);
    maker->addWidget(m_website);
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 6, 0);
    bottom->addLayout(maker, 1);
    bottom->addWidget(m_btnOk, 0, Qt::AlignTop);
    auto *body = new QWidget(this);
    body->setMinimumSize(312, 212);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(8, 8, 8, 8);
    bodyLayout->setSpacing(12);
    bodyLayout->addLayout(top);
    bodyLayout->addStretch();
    bodyLayout->addLayout(bottom);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // SetFixedSize fixes the dialog to its layout's size hint, which is at least the body's 312 by
    // 212, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(body);
}
