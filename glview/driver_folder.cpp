#include "glview/driver_folder.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool IsSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

bool IsDriveLetter(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

// The folder of a full path's file, with the root's separator where the
// folder is a drive's root ("C:\"); empty for any other name, and for a
// path that names no file.
std::wstring FolderOfFile(const std::wstring& file)
{
    // Where the folder may end at the least: after "C:\", or at the
    // separator after "\\server\share".
    std::size_t rootEnd = 0;
    if (file.size() >= 3 && IsDriveLetter(file[0]) && file[1] == L':' && IsSeparator(file[2])) {
        rootEnd = 3;
    } else if (file.size() >= 2 && IsSeparator(file[0]) && IsSeparator(file[1])) {
        const std::size_t server = file.find_first_of(L"\\/", 2);
        if (server == std::wstring::npos || server == 2) return {};
        const std::size_t share = file.find_first_of(L"\\/", server + 1);
        if (share == std::wstring::npos || share == server + 1) return {};
        rootEnd = share;
    } else {
        return {};
    }
    const std::size_t last = file.find_last_of(L"\\/");
    if (last + 1 == file.size()) return {};
    return file.substr(0, std::max(last, rootEnd));
}

// The folders this process has added: its DLL search path is the
// process's own, for its whole life.
std::vector<std::wstring>& AddedFolders()
{
    static std::vector<std::wstring> folders;
    return folders;
}

}  // namespace

void AddDriverFolder(HDC dc, const SystemCalls& system)
{
    const std::wstring folder = FolderOfFile(system.openGlDriverFile(dc));
    if (folder.empty()) return;
    std::vector<std::wstring>& added = AddedFolders();
    if (std::find(added.begin(), added.end(), folder) != added.end()) return;
    if (system.addDllDirectory(folder.c_str())) added.push_back(folder);
}
