#pragma once

// The kinds, buttons and results of the program's message boxes. The run asks its questions in
// these terms, whichever front end shows them.
enum class MessageKind { Warning, Information };

enum MessageButton : unsigned {
    YesButton = 1u << 0,
    NoButton = 1u << 1,
    OkButton = 1u << 2,
    NoToAllButton = 1u << 3,
    YesToAllButton = 1u << 4,
};
using MessageButtons = unsigned;

// None: the box was closed without a button.
enum class Answer { None, Yes, No, OK, NoToAll, YesToAll };
