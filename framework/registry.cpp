// TRegistry over the Win32 registry functions. Key paths are taken from the
// root key; a leading backslash is allowed.
#include "framework/registry.h"

#include <vector>

namespace {

// Reads and writes integer and text values through a single key handle, which is either null or
// open and owned by the object. Opening a key or changing the root closes the key held before, and
// the destructor closes the last one. Opening reports failure by its result and LastError, while
// reads and writes throw, also when no key is open. Paths lose one leading backslash here, since
// the system's calls expect them relative to the root.
std::string Relative(const std::string& path)
{
    return !path.empty() && path[0] == '\\' ? path.substr(1) : path;
}

// Never returns, so callers carry on after a failed check without an else.
[[noreturn]] void GetDataError(const std::string& name)
{
    throw Exception("Failed to get data for '" + name + "'");
}

[[noreturn]] void DataTypeError(const std::string& name)
{
    throw Exception("Invalid data type for '" + name + "'");
}

[[noreturn]] void SetDataError(const std::string& name)
{
    throw Exception("Failed to set data for '" + name + "'");
}

}  // namespace

TRegistry::TRegistry() = default;

TRegistry::~TRegistry()
{
    CloseKey();
}

void TRegistry::SetRootKey(HKEY root)
{
    // The open key lies under the old root, so it is not kept.
    CloseKey();
    root_ = root;
}

bool TRegistry::KeyExists(const std::string& path)
{
    HKEY key;
    if (RegOpenKeyExA(root_, Relative(path).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

bool TRegistry::OpenKey(const std::string& path, bool canCreate)
{
    CloseKey();
    // Full access is asked for even when the key exists, so a key the user may only read fails
    // here; OpenKeyReadOnly is the way to it.
    lastError_ = canCreate ? RegCreateKeyExA(root_, Relative(path).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                             nullptr, &key_, nullptr)
                           : RegOpenKeyExA(root_, Relative(path).c_str(), 0, KEY_ALL_ACCESS, &key_);
    // After a failure the handle must be null, as the other methods take any non-null key_ for an
    // open key.
    if (lastError_ != ERROR_SUCCESS) key_ = nullptr;
    return key_ != nullptr;
}

bool TRegistry::OpenKeyReadOnly(const std::string& path)
{
    CloseKey();
    lastError_ = RegOpenKeyExA(root_, Relative(path).c_str(), 0, KEY_READ, &key_);
    if (lastError_ != ERROR_SUCCESS) key_ = nullptr;
    return key_ != nullptr;
}

void TRegistry::CloseKey()
{
    if (key_) RegCloseKey(key_);
    key_ = nullptr;
}

bool TRegistry::ValueExists(const std::string& name)
{
    return key_ && RegQueryValueExA(key_, name.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

int TRegistry::ReadInteger(const std::string& name)
{
    DWORD type = 0, size = 0;
    // This first query fetches type and size alone, so that a value of another type gets its own
    // error instead of a failed read.
    if (!key_ || RegQueryValueExA(key_, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
        GetDataError(name);
    if (type != REG_DWORD || size != sizeof(DWORD)) DataTypeError(name);
    DWORD value = 0;
    size = sizeof value;
    if (RegQueryValueExA(key_, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof value)
        GetDataError(name);
    // Undoes WriteInteger's cast: -1 is stored as 0xFFFFFFFF and comes back as -1.
    return int(value);
}

std::string TRegistry::ReadString(const std::string& name)
{
    if (!key_) GetDataError(name);
    DWORD type = 0, size = 0;
    if (RegQueryValueExA(key_, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return "";
    if (type != REG_SZ && type != REG_EXPAND_SZ) DataTypeError(name);
    // The value may grow between the two calls; ask again until it fits.
    std::vector<char> data;
    LONG status;
    do {
        // The spare byte is not reported to the system, and gives even an empty value a real
        // buffer. On ERROR_MORE_DATA the call has put the new length in size, so the next round
        // allocates enough.
        data.assign(size_t(size) + 1, '\0');
        status =
            RegQueryValueExA(key_, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
    } while (status == ERROR_MORE_DATA);
    if (status != ERROR_SUCCESS) GetDataError(name);
    if (type != REG_SZ && type != REG_EXPAND_SZ) DataTypeError(name);
    // Stored text need not end with a NUL; the text ends at the first one.
    data.resize(std::min<size_t>(size, data.size() - 1));
    // Three stored bytes "abc" without a NUL become four here, so building the string stops inside
    // the buffer.
    data.push_back('\0');
    return std::string(data.data());
}

void TRegistry::WriteInteger(const std::string& name, int value)
{
    DWORD data = DWORD(value);
    if (!key_ || RegSetValueExA(key_, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                                sizeof data) != ERROR_SUCCESS)
        SetDataError(name);
}

void TRegistry::WriteString(const std::string& name, const std::string& value)
{
    // The length counts the closing NUL, as REG_SZ expects: "abc" is written as 4 bytes.
    if (!key_ || RegSetValueExA(key_, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                DWORD(value.size() + 1)) != ERROR_SUCCESS)
        SetDataError(name);
}
