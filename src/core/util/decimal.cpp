/*
 * Reads decimal numbers with "." whatever the locale. It trims ASCII blanks, drops one leading
 * "+", and hands the rest to std::from_chars, which must use up the whole text and give a finite
 * value. The QStringView and value-returning forms both go through the string_view form.
 */
#include "util/decimal.h"

#include <QByteArray>

#include <charconv>
#include <cmath>

bool parseDecimal(std::string_view text, double &value)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // from_chars takes no leading "+", so it is dropped here; "+-5" is refused instead of being
    // read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return false;
    }
    if (text.empty())
        return false;
    double parsed = 0;
    const char *last = text.data() + text.size();
    const auto [end, error] =
        std::from_chars(text.data(), last, parsed, std::chars_format::general);
    if (error != std::errc() || end != last || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

bool parseDecimal(QStringView text, double &value)
{
    const QByteArray latin1 = text.toLatin1();
    return parseDecimal(std::string_view(latin1.constData(), size_t(latin1.size())), value);
}

double parseDecimal(std::string_view text)
{
    double value = 0;
    return parseDecimal(text, value) ? value : 0;
}
