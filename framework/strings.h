// String lists: TStrings is the interface the program hands around (a
// memo's lines are TStrings too); TStringList keeps its items in memory.
// Needs no Windows. No sorting and no name=value pairs.
#pragma once

#include "framework/sysutils.h"

#include <string>
#include <utility>
#include <vector>

class TStrings : public TObject {
public:
    virtual int Count() const = 0;
    virtual std::string Get(int index) const = 0;  // raises Exception outside 0..Count-1
    virtual int Add(const std::string& item) = 0;  // returns the new item's index
    virtual void Clear() = 0;

    // Every item at once, and every item replaced at once: a list kept
    // elsewhere (a memo's lines are its window text) reads or writes it once
    // for all of them. Comma text, Assign and IndexOf go through these.
    virtual std::vector<std::string> Items() const = 0;
    virtual void SetItems(std::vector<std::string> items) = 0;

    std::string operator[](int index) const { return Get(index); }

    // Index of the first item equal to text without regard to case, under
    // the user's locale; -1 when there is none.
    int IndexOf(const std::string& text) const;

    // The comma text of the settings' "customize" value (see strings.cpp).
    std::string CommaText() const;
    void SetCommaText(const std::string& text);

    void Assign(const TStrings& source);
};

class TStringList : public TStrings {
public:
    int Count() const override { return int(items_.size()); }
    std::string Get(int index) const override;
    int Add(const std::string& item) override;
    void Clear() override { items_.clear(); }
    std::vector<std::string> Items() const override { return items_; }
    void SetItems(std::vector<std::string> items) override { items_ = std::move(items); }

private:
    std::vector<std::string> items_;
};

// Whole-text comparison without regard to case under the user's locale.
// Windows builds use the system's locale comparison; others the C locale.
bool SameTextLocale(const std::string& a, const std::string& b);
