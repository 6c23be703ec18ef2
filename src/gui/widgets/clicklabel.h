#pragma once

#include <QLabel>

// A label that acts as a link: a hand cursor and a clicked() signal.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    // The colour of its text, worked out from the palette when it is drawn.
    enum class Tone {
        Text,   // the palette's text colour
        Muted,  // quieter text, still readable
        Link,   // the palette's link colour, readable on the window
    };

    explicit ClickLabel(const QString &text, QWidget *parent = nullptr);

    void setTone(Tone tone);
    Tone tone() const { return m_tone; }
    // The text's colour under the label's palette.
    QColor textColour() const;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Tone m_tone = Tone::Text;
};
