// TRegistry: one open key at a time under a root key, its integer and text
// values read and written. Windows only; no other value types, no listing
// or deleting of keys and values.
// Reads and writes raise Exception:
//   "Failed to get data for '<name>'"  a value that cannot be read (missing)
//   "Invalid data type for '<name>'"   a value of another type
//   "Failed to set data for '<name>'"  a value that cannot be written
#pragma once

#include "framework/sysutils.h"

#include <windows.h>

#include <string>

class TRegistry : public TObject {
public:
    TRegistry();  // root HKEY_CURRENT_USER, no key open
    ~TRegistry() override;
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    HKEY RootKey() const { return root_; }
    void SetRootKey(HKEY root);

    bool KeyExists(const std::string& path);
    bool OpenKey(const std::string& path, bool canCreate);
    bool OpenKeyReadOnly(const std::string& path);
    void CloseKey();
    // The system's answer to the last OpenKey or OpenKeyReadOnly:
    // ERROR_SUCCESS, ERROR_ACCESS_DENIED, ...
    LONG LastError() const { return lastError_; }

    // Whether the open key holds a value of that name, of any type.
    bool ValueExists(const std::string& name);
    int ReadInteger(const std::string& name);         // REG_DWORD
    std::string ReadString(const std::string& name);  // REG_SZ or REG_EXPAND_SZ; missing: ""
    void WriteInteger(const std::string& name, int value);
    void WriteString(const std::string& name, const std::string& value);

private:
    HKEY root_ = HKEY_CURRENT_USER;
    HKEY key_ = nullptr;
    LONG lastError_ = ERROR_SUCCESS;
};
