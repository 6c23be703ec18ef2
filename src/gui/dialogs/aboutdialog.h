#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class ClickLabel;

// The "Info" box: product picture, name, version, ExifTool's version, copyright and the maker's
// web address.
// Created on first use and kept until the program ends.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // An empty ExifTool version says that ExifTool could not be started.
    explicit TAboutBox(const QString &exifToolVersion, QWidget *parent = nullptr);

signals:
    void websiteClicked();

private:
    QLabel *Image1;
    QLabel *laTitle;
    QLabel *laVersion;
    QLabel *laExifTool;
    QLabel *Label1;
    ClickLabel *LA_Website2;
    QPushButton *OKButton;
};
