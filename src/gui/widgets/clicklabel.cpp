/*
 * A label that shows a hand cursor, emits clicked() on a left-button release inside it, and for
 * the Muted and Link tones paints its plain text itself in a colour worked out by Colours from the
 * current palette.
 */
#include "widgets/clicklabel.h"

#include "widgets/colours.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

ClickLabel::ClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ClickLabel::setTone(Tone tone)
{
    m_tone = tone;
    // Repaints at once, so that the new tone's colour shows.
    update();
}

QColor ClickLabel::textColour() const
{
    switch (m_tone) {
    case Tone::Muted:
        return Colours::mutedText(palette());
    case Tone::Link:
        return Colours::linkText(palette());
    case Tone::Text:
        break;
    }
    // The Text tone, and any tone not handled above, use the label's own foreground role.
    return palette().color(foregroundRole());
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a release inside the label counts, so pressing and dragging off it sends nothing; the
    // base handler still runs.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent *event)
{
    // Worked out at each paint, the colour follows any change of the palette.
    if (m_tone == Tone::Text || !pixmap().isNull() || textFormat() == Qt::RichText ||
        (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()))) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(textColour());
    // NoRole makes the style draw with the painter's pen, the tone's colour, rather than a palette
    // colour.
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(),
                          text(), QPalette::NoRole);
}
