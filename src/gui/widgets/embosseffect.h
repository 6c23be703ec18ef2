#pragma once

#include <QGraphicsDropShadowEffect>

// A sharp edge one pixel below and right of a widget's text, in the colour that sets it off
// the window under the widget's palette, and again whenever the palette changes.
class EmbossEffect : public QGraphicsDropShadowEffect {
    Q_OBJECT
public:
    // For the widget's setGraphicsEffect(), whose palette it follows.
    explicit EmbossEffect(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_widget;
};
