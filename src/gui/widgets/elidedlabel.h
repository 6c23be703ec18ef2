#pragma once

#include <QLabel>

// A label of fixed width that shows a long path with an ellipsis in its middle. text() keeps
// the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};
