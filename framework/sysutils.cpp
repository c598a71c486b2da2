#include "framework/sysutils.h"

#include <climits>
#include <cstdarg>
#include <cstdio>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

Exception NotAnInteger(const std::string& text)
{
    return Exception("'" + text + "' is not a valid integer value");
}

}  // namespace

int StrToInt(const std::string& text)
{
    std::size_t i = 0;
    std::size_t end = text.size();
    while (i < end && IsBlank(text[i])) ++i;
    while (end > i && IsBlank(text[end - 1])) --end;

    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == end) throw NotAnInteger(text);

    // Accumulate the magnitude in 64 bits; it is bounded by the int range
    // after every digit, so it never overflows.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long magnitude = 0;
    for (; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') throw NotAnInteger(text);
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) throw NotAnInteger(text);
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length < 0) {
        va_end(args);
        throw Exception("Invalid format string");
    }
    std::string result(static_cast<std::size_t>(length), '\0');
    std::vsnprintf(&result[0], result.size() + 1, format, args);
    va_end(args);
    return result;
}
