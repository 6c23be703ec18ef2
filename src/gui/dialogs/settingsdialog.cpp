/*
 * Builds the frame the settings dialogs share: a form widget with a vertical layout that
 * subclasses fill through formLayout, addIndented and addRow, above a button panel holding OK and
 * Cancel. Cancel rejects the dialog here, but nothing in this frame connects OK, so each dialog
 * connects it to its own slot. The outer layout's fixed-size constraint gives the dialog exactly
 * the size its layout asks for, and the form's minimum size acts as a floor under that.
 */
#include "dialogs/settingsdialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The shared look with English texts: the client area, and the button panel along its bottom.
constexpr int DialogWidth = 392;
// The button panel's height is taken off this value, so the form's own floor is 202 - 41 = 161
// pixels.
constexpr int DialogHeight = 202;
// Matches the panel's layout: an 8 pixel margin, a 25 pixel button and another 8 pixel margin come
// to 41.
constexpr int PanelHeight = 41;
constexpr int ButtonWidth = 90;
constexpr int ButtonHeight = 25;

}  // namespace

SettingsDialog::SettingsDialog(QWidget *parent, const QString &objectName, const QString &title)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    // The object name passed in lets each subclass name its own dialog.
    setObjectName(objectName);
    setWindowTitle(title);
    QFont dialogFont(QStringLiteral("Tahoma"));
    dialogFont.setPixelSize(11);
    setFont(dialogFont);

    m_paForm = new QWidget(this);
    m_paForm->setObjectName(QStringLiteral("paForm"));
    // The form keeps at least 392 x 161, so with the panel below it the dialog comes to about 392
    // x 202 with English texts.
    m_paForm->setMinimumSize(DialogWidth, DialogHeight - PanelHeight);
    m_form = new QVBoxLayout(m_paForm);
    m_form->setSpacing(0);

    m_paButtons = new QWidget(this);
    m_paButtons->setObjectName(QStringLiteral("paButtons"));
    // OK is the default button, so Return in the form presses it.
    m_btnOk = new QPushButton(tr("&OK"), m_paButtons);
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    m_btnOk->setMinimumSize(ButtonWidth, ButtonHeight);
    m_btnOk->setDefault(true);
    m_btnCancel = new QPushButton(tr("&Cancel"), m_paButtons);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnCancel->setMinimumSize(ButtonWidth, ButtonHeight);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout(m_paButtons);
    buttons->setContentsMargins(8, 8, 8, 8);
    buttons->setSpacing(9);
    // The stretch pushes both buttons to the right end of the panel.
    buttons->addStretch();
    buttons->addWidget(m_btnOk);
    buttons->addWidget(m_btnCancel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The dialog cannot be resized by hand; it follows its layout's size hint, so longer texts or
    // a larger content height make it grow.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_paForm);
    layout->addWidget(m_paButtons);
}

QString SettingsDialog::withoutMnemonic(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    // A mark with a character after it is skipped and that character is kept: "&&" keeps one "&",
    // while a lone "&" at the very end stays because nothing follows it.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        plain += text.at(i);
    }
    return plain;
}

void SettingsDialog::addIndented(QWidget *widget, int indent)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(indent, 0, 0, 0);
    row->addWidget(widget);
    m_form->addLayout(row);
}

QBoxLayout *SettingsDialog::addRow(QWidget *left, QWidget *right, int rightWidth, int spacing)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(spacing);
    row->addWidget(left, 1);
    // The right control gets no stretch and keeps at least rightWidth, while the left one's
    // stretch of 1 takes the rest of the row; the row is returned so the caller can add more to
    // it.
    right->setMinimumWidth(rightWidth);
    row->addWidget(right, 0, Qt::AlignTop);
    m_form->addLayout(row);
    return row;
}

void SettingsDialog::setContentHeight(int height)
{
    // Replaces the 161 pixel floor set in the constructor; the time zone dialog asks for 400.
    m_paForm->setMinimumHeight(height);
}
