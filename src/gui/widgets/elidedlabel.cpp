/*
 * Paints a label's text elided in the middle to fit its contents width, while text() still holds
 * the whole string.
 */
#include "widgets/elidedlabel.h"

#include <QPainter>
#include <QStyle>

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    // Eliding happens at each paint, so a resize shows more or less of the path without changing
    // text().
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width());
    // Drawing through the style keeps the label's alignment, enabled state and foreground role.
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}
