#pragma once

#include "geotag/answer.h"

#include <QString>

#include <functional>

class QWidget;

// The standard modal message box: the text, the type's icon and the given buttons; OK is the
// default button when present, else Yes. Returns the button pressed, None when the box was
// closed without one.
TModalResult AskUser(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons,
                     QWidget *parent = nullptr);

// Tests answer the boxes through this hook instead of showing them; an empty hook shows them.
using AskUserHook = std::function<TModalResult(const QString &, TMsgDlgType, TMsgDlgButtons)>;
void SetAskUserHook(AskUserHook hook);
