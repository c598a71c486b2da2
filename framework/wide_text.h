// Text for the system's wide (UTF-16) calls. The program keeps its text as
// UTF-8, file-system paths included; a path reaches the system through its
// wide calls, converted here, and never through the ANSI code page, which
// cannot spell every folder name. Windows only.
#pragma once

#include <string>

// UTF-8 to UTF-16. A byte that is not part of valid UTF-8 becomes U+FFFD.
std::wstring WideText(const std::string& utf8);
// UTF-16 to UTF-8. An unpaired surrogate becomes U+FFFD.
std::string Utf8Text(const std::wstring& wide);
