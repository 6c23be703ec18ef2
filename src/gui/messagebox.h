#pragma once

#include "geotag/answer.h"

#include <QString>

#include <functional>

class QWidget;

// The program's one message box.
class MessageBox {
public:
    // The standard modal message box: the text, the kind's icon and the given buttons; OK is the
    // default button when present, else Yes. Returns the button pressed, None when the box was
    // closed without one.
    static Answer ask(const QString &text, MessageKind kind, MessageButtons buttons,
                      QWidget *parent = nullptr);

    // Tests answer the boxes through this hook instead of showing them; an empty hook shows them.
    using Hook = std::function<Answer(const QString &, MessageKind, MessageButtons)>;
    static void setHook(Hook hook);
};
