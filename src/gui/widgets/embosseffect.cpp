/*
 * Gives a widget a sharp copy of its drawing, offset one pixel, in the palette's emboss colour. It
 * watches the widget's events and recomputes that colour whenever the widget's palette changes.
 */
#include "widgets/embosseffect.h"

#include "widgets/colours.h"

#include <QEvent>
#include <QWidget>

EmbossEffect::EmbossEffect(QWidget *widget) : QGraphicsDropShadowEffect(widget), m_widget(widget)
{
    setOffset(1, 1);
    // A blur radius of 0 keeps the edge sharp instead of a soft shadow.
    setBlurRadius(0);
    setColor(Colours::emboss(widget->palette()));
    // Filtering the widget's events is how a later palette change reaches the effect.
    widget->installEventFilter(this);
}

bool EmbossEffect::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget && event->type() == QEvent::PaletteChange)
        setColor(Colours::emboss(m_widget->palette()));
    // The event always goes on to the base filter, so the widget still handles its palette change.
    return QGraphicsDropShadowEffect::eventFilter(watched, event);
}
