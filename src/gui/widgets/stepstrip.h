#pragma once

#include <QWidget>

// The strip beside the three steps: a gradient from grey to the button face, framed in black.
class StepStrip : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *event) override;
};
