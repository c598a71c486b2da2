// A value under HKEY_CURRENT_USER that a test sets, put back as it was once
// the test is done: the value restored or removed again, and the keys made
// for it removed with it. The tests that use it run in a lane, whose Wine
// prefix no other test uses meanwhile.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class UserValue {
public:
    // The value `name` of the key `path` (under HKEY_CURRENT_USER), as it is
    // now.
    UserValue(std::string path, std::string name);
    ~UserValue();
    UserValue(const UserValue&) = delete;
    UserValue& operator=(const UserValue&) = delete;

    // Stores the value, making its key where it is missing; false when that
    // failed.
    bool Set(DWORD type, const void* data, DWORD size);
    bool SetText(const char* text);  // REG_SZ
    bool SetNumber(DWORD number);    // REG_DWORD
    // Removes the value, and the keys made for it.
    void Remove();

private:
    std::string path_, name_;
    bool had_ = false;
    DWORD type_ = REG_NONE;
    std::vector<BYTE> data_;
    // The keys of the path that did not exist yet, the outermost first.
    std::vector<std::string> missingKeys_;
};
