#include "widgets/stepstrip.h"

#include <QLinearGradient>
#include <QPainter>

void StepStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0, QColor(Qt::gray));
    gradient.setColorAt(1, palette().color(QPalette::Button));
    painter.fillRect(rect(), gradient);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
