#pragma once
// A registry key that refuses to be opened for writing, as the machine's
// keys refuse a standard user: everyone may read it, and change its access
// or delete it (so that a test can clean up), but not write to it.
#include <sddl.h>
#include <windows.h>

inline bool DenyWriting(HKEY root, const char* path)
{
    HKEY key = nullptr;
    if (RegCreateKeyExA(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    PSECURITY_DESCRIPTOR readOnly = nullptr;
    bool denied = ConvertStringSecurityDescriptorToSecurityDescriptorA("D:P(A;;KR;;;WD)(A;;SDWD;;;WD)",
                                                                       SDDL_REVISION_1, &readOnly, nullptr) &&
                  RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, readOnly) == ERROR_SUCCESS;
    LocalFree(readOnly);
    RegCloseKey(key);
    return denied;
}
