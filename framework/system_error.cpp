// The reason beside an Exception's message, from FormatMessage.
#include "framework/system_error.h"

#include <windows.h>

#include <utility>

std::string SystemErrorText(unsigned long code)
{
    char text[512];
    // FORMAT_MESSAGE_IGNORE_INSERTS leaves placeholders such as %1 in the text; without it the
    // call would look for arguments, and none are passed here.
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                  DWORD(code), 0, text, DWORD(sizeof text), nullptr);
    while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n' || text[length - 1] == ' '))
        --length;
    // Zero covers a code without a text, a text too long for the buffer and one that held only
    // blanks.
    if (length == 0) return Format("System error %lu", code);
    return std::string(text, length);
}

Exception SystemError(std::string message, unsigned long code)
{
    if (code == ERROR_SUCCESS) return Exception(std::move(message));
    return Exception(std::move(message), SystemErrorText(code));
}
