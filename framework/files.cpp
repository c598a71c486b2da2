#include "framework/files.h"

#include <windows.h>

bool FileExists(const std::string& path)
{
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool SetCurrentDir(const std::string& path)
{
    return SetCurrentDirectoryA(path.c_str()) != 0;
}
