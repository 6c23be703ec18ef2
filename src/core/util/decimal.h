#pragma once

#include <QStringView>

#include <string_view>

// A decimal number such as "48.1375", "-0.5" or " +7 ", with "." as the separator whatever the
// user's locale. False for anything else, also for a decimal comma and for infinities.
bool parseDecimal(std::string_view text, double &value);
bool parseDecimal(QStringView text, double &value);
// The same, with 0 for a text that does not read as a number.
double parseDecimal(std::string_view text);
