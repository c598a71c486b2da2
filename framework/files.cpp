// FileExists and SetCurrentDir over the system's wide file calls.
#include "framework/files.h"

#include "framework/wide_text.h"

#include <windows.h>

bool FileExists(const std::string& path)
{
    DWORD attributes = GetFileAttributesW(WideText(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool SetCurrentDir(const std::string& path)
{
    return SetCurrentDirectoryW(WideText(path).c_str()) != 0;
}
