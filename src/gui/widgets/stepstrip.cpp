#include "widgets/stepstrip.h"

#include "widgets/colours.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

void StepStrip::addNumber(QLabel *number)
{
    m_numbers.append(number);
    colourNumbers();
}

void StepStrip::colourNumbers()
{
    const QColor colour = Colours::stepStripColours(palette()).number;
    for (const QPointer<QLabel> &number : std::as_const(m_numbers)) {
        if (!number)
            continue;
        // Set even when the colour inherited is the same: the next palette may differ. Only
        // the text's colour is set; the rest still follows the strip.
        QPalette own;
        own.setColor(QPalette::WindowText, colour);
        number->setPalette(own);
    }
}

void StepStrip::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        colourNumbers();
    QWidget::changeEvent(event);
}

void StepStrip::paintEvent(QPaintEvent *)
{
    const Colours::StepStripColours colours = Colours::stepStripColours(palette());
    // The shade is held as far as the numbers reach, so they read on all of it.
    int held = 0;
    for (const QPointer<QLabel> &number : std::as_const(m_numbers)) {
        if (number)
            held = std::max(held, number->geometry().right() + 1);
    }
    QPainter painter(this);
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0, colours.shade);
    if (width() > 0 && held < width())
        gradient.setColorAt(double(held) / width(), colours.shade);
    gradient.setColorAt(1, held < width() ? colours.face : colours.shade);
    painter.fillRect(rect(), gradient);
    painter.setPen(colours.frame);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
