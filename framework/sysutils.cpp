// Integer parsing, lower case, the error box's text, the Exception that a
// standard failure stands for, and printf-style formatting.
#include "framework/sysutils.h"

#include <cstdarg>
#include <cstdio>
#include <new>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The length in bytes of the UTF-8 character at `i`: its lead byte and as
// many of the continuation bytes after it as the lead byte announces. Any
// other byte is a character of its own.
std::size_t CharacterLength(const std::string& text, std::size_t i)
{
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const std::size_t announced = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::size_t length = 1;
    while (length < announced && i + length < text.size() &&
           (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

// The text as a message shows it: its first kShownCharacters characters,
// and "..." when there are more, so that the error box of any text fits
// the screen.
constexpr int kShownCharacters = 32;

std::string Shown(const std::string& text)
{
    std::size_t end = 0;
    for (int shown = 0; shown < kShownCharacters && end < text.size(); ++shown)
        end += CharacterLength(text, end);
    return end < text.size() ? text.substr(0, end) + "..." : text;
}

Exception NotAnInteger(const std::string& text)
{
    return Exception("'" + Shown(text) + "' is not a valid integer value");
}

}  // namespace

long long StrToIntInRange(const std::string& text, long long minimum, long long maximum)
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
    // Empty text, blanks alone and a lone sign all end up here, with no digit left to read.
    if (i == end) throw NotAnInteger(text);

    // The magnitude is checked against its limit before every step, so the
    // unsigned accumulator never overflows.
    const unsigned long long limit =
        negative ? 0ULL - static_cast<unsigned long long>(minimum) : static_cast<unsigned long long>(maximum);
    unsigned long long magnitude = 0;
    for (; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') throw NotAnInteger(text);
        const unsigned digit = unsigned(c - '0');
        // Tests magnitude * 10 + digit against the limit without computing it; the first half
        // keeps limit - digit from wrapping below zero. With a limit of 255 and 25 read so far, a
        // 5 passes since (255 - 5) / 10 is 25, but a 6 gives 24 and raises.
        if (digit > limit || magnitude > (limit - digit) / 10) throw NotAnInteger(text);
        magnitude = magnitude * 10 + digit;
    }
    if (!negative) return static_cast<long long>(magnitude);
    // The lowest long long has a magnitude one above the highest, so one is taken off before the
    // cast and again after negating: 128 becomes -127 - 1. Zero is kept apart because 0 - 1 would
    // wrap.
    return magnitude == 0 ? 0 : -static_cast<long long>(magnitude - 1) - 1;
}

std::string LowerCase(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

std::string ErrorBoxText(const Exception& e)
{
    return e.Reason().empty() ? e.Message() : e.Message() + "\n" + e.Reason();
}

Exception ExceptionFrom(const std::exception& e)
{
    // Tested first so that the copy keeps its reason, which what() alone would lose.
    if (auto* own = dynamic_cast<const Exception*>(&e)) return *own;
    if (dynamic_cast<const std::bad_alloc*>(&e)) return Exception("Out of memory");
    return Exception(e.what());
}

std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list measure;
    // Measuring uses up a va_list, so it works on a copy and args stays fresh for the second pass.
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
