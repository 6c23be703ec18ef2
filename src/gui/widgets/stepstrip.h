#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;

// The strip beside the three steps: a shade from the palette, held under the step numbers,
// fading to the button face, framed in the window's text colour. The numbers are labels on it,
// coloured to read on the shade whatever the palette.
class StepStrip : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // A label on the strip that shows a step's number.
    void addNumber(QLabel *number);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void colourNumbers();

    QList<QPointer<QLabel>> m_numbers;
};
