// File-system routines of the program: whether a file exists, and the
// current directory. Windows only. Paths are UTF-8 and reach the system
// through its wide calls.
#pragma once

#include <string>

bool FileExists(const std::string& path);
// Makes path the current directory; false (and nothing changed) on failure.
bool SetCurrentDir(const std::string& path);
