// The framework's base object, its one exception type, and the text
// conversions the program uses (integers, lower case, printf-style
// formatting). Needs no Windows.
#pragma once

#include <exception>
#include <string>
#include <utility>

class TObject {
public:
    virtual ~TObject() = default;
};

// Every failure of the program is an Exception carrying the text to show.
// Beside its message it may carry the system's own reason for the failure
// (system_error.h makes one from a Windows error code); the message stays
// the text it was given.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    Exception(std::string message, std::string reason)
        : message_(std::move(message)), reason_(std::move(reason))
    {}
    const std::string& Message() const { return message_; }
    const std::string& Reason() const { return reason_; }  // empty: none
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
    std::string reason_;
};

// What an error box shows of an Exception: its message and, when it has a
// reason, the reason on a line below.
std::string ErrorBoxText(const Exception& e);

// Decimal text (optional sign, optional surrounding blanks) to a number from
// `minimum` (0 or less) to `maximum` (0 or more); raises Exception
// "'<text>' is not a valid integer value" on anything else, a number out of
// the range included. The message shows the text's first 32 characters
// (of UTF-8), followed by "..." where the text is longer.
long long StrToIntInRange(const std::string& text, long long minimum, long long maximum);

// The Exception that a failure from the standard library stands for where
// it reaches one of the program's error boxes: "Out of memory" for
// std::bad_alloc, the exception's own text for any other; an Exception
// stays itself.
Exception ExceptionFrom(const std::exception& e);

// The text with A to Z lower-cased; every other byte stays as it is.
std::string LowerCase(std::string text);

// printf-style formatting into a std::string.
#if defined(__GNUC__)
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
#else
std::string Format(const char* format, ...);
#endif
