#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class ClickLabel;

// The "Info" box: product picture, name, version, ExifTool's version, copyright and the maker's
// web address.
// Created on first use and kept until the program ends.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // exifToolText: "ExifTool 12.57", or that ExifTool could not be started.
    explicit AboutDialog(const QString &exifToolText, QWidget *parent = nullptr);

signals:
    void websiteClicked();

private:
    QLabel *m_image;
    QLabel *m_laTitle;
    QLabel *m_laVersion;
    QLabel *m_laExifTool;
    QLabel *m_copyright;
    ClickLabel *m_website;
    QPushButton *m_btnOk;
};
