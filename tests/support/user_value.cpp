/*
 * Records a registry value and the missing keys of its path on construction, and restores that
 * state on destruction. Set and Remove may be called freely in between, since neither touches the
 * record.
 */
#include "tests/support/user_value.h"

#include <cstring>
#include <utility>

UserValue::UserValue(std::string path, std::string name) : path_(std::move(path)), name_(std::move(name))
{
    // Tries each prefix of the path, outermost first: A\B\C is checked as A, A\B and A\B\C, the
    // last when find returns npos.
    for (std::size_t end = 0; end != std::string::npos;) {
        end = path_.find('\\', end + 1);
        const std::string key = path_.substr(0, end);
        HKEY opened;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &opened) == ERROR_SUCCESS)
            RegCloseKey(opened);
        else
            missingKeys_.push_back(key);
    }
    DWORD size = 0;
    // Asks for the size only; on failure had_ stays false, so the destructor removes the value.
    // RRF_NOEXPAND keeps %NAME% parts as stored.
    if (RegGetValueA(HKEY_CURRENT_USER, path_.c_str(), name_.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &type_,
                     nullptr, &size) != ERROR_SUCCESS)
        return;
    data_.resize(size);
    had_ = RegGetValueA(HKEY_CURRENT_USER, path_.c_str(), name_.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &type_,
                        data_.data(), &size) == ERROR_SUCCESS;
    data_.resize(size);
}

UserValue::~UserValue()
{
    if (had_)
        Set(type_, data_.data(), DWORD(data_.size()));
    else
        Remove();
}

bool UserValue::Set(DWORD type, const void* data, DWORD size)
{
    return RegSetKeyValueA(HKEY_CURRENT_USER, path_.c_str(), name_.c_str(), type, data, size) ==
           ERROR_SUCCESS;
}

bool UserValue::SetText(const char* text)
{
    return Set(REG_SZ, text, DWORD(std::strlen(text) + 1));
}

bool UserValue::SetNumber(DWORD number)
{
    return Set(REG_DWORD, &number, sizeof number);
}

void UserValue::Remove()
{
    RegDeleteKeyValueA(HKEY_CURRENT_USER, path_.c_str(), name_.c_str());
    // Innermost first, because RegDeleteKeyA refuses a key that still has subkeys.
    for (auto key = missingKeys_.rbegin(); key != missingKeys_.rend(); ++key)
        RegDeleteKeyA(HKEY_CURRENT_USER, key->c_str());
}
