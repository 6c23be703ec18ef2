#pragma once

// The kinds, buttons and results of the program's message boxes. The run asks its questions in
// these terms, whichever front end shows them.
enum class TMsgDlgType { Warning, Information };

enum TMsgDlgBtn : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbNoToAll = 1u << 3,
    mbYesToAll = 1u << 4,
};
using TMsgDlgButtons = unsigned;

// None: the box was closed without a button.
enum class TModalResult { None, Yes, No, OK, NoToAll, YesToAll };
