#include "framework/strings.h"

// Comma text, the one-line form of a string list.
//
// Writing: no items give "", a single empty item gives "\"\"". Otherwise the
// items are joined with single commas. An item holding a byte in 0x01..0x20,
// a double quote or a comma is put between double quotes, each inner double
// quote doubled; every other item (an empty one too) goes in as it is.
//
// Reading: the items read replace the list's, all at once. Leading bytes
// 0x01..0x20 are skipped, then items are read until the text ends. An item
// that opens with a double quote runs to the matching closing quote, ""
// inside standing for one quote; without a closing quote it runs to the
// end. Any other item runs up to the next byte in 0x00..0x20 or the next
// comma. After an item, bytes 0x01..0x20 are skipped; a comma there is
// skipped together with the bytes 0x01..0x20 after it. So a final comma
// adds no empty item, and "a b" reads as two items.
//
// The text ends at its first 0x00 byte: nothing can follow it in a registry
// string, and an unquoted item could not get past it.

namespace {

bool IsBlankOrControl(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return u >= 0x01 && u <= 0x20;
}

bool NeedsQuotes(const std::string& item)
{
    for (char c : item) {
        if (IsBlankOrControl(c) || c == '"' || c == ',') return true;
    }
    return false;
}

std::string Quoted(const std::string& item)
{
    std::string result = "\"";
    for (char c : item) {
        if (c == '"') result += '"';
        result += c;
    }
    result += '"';
    return result;
}

}  // namespace

int TStrings::IndexOf(const std::string& text) const
{
    const std::vector<std::string> items = Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (SameTextLocale(items[i], text)) return int(i);
    }
    return -1;
}

std::string TStrings::CommaText() const
{
    const std::vector<std::string> items = Items();
    if (items.size() == 1 && items[0].empty()) return "\"\"";
    std::string result;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) result += ',';
        result += NeedsQuotes(items[i]) ? Quoted(items[i]) : items[i];
    }
    return result;
}

void TStrings::SetCommaText(const std::string& text)
{
    std::vector<std::string> items;
    const std::size_t end = text.find('\0');  // npos keeps the whole text
    const std::size_t size = end == std::string::npos ? text.size() : end;
    std::size_t p = 0;
    auto skipBlanks = [&] {
        while (p < size && IsBlankOrControl(text[p])) ++p;
    };

    skipBlanks();
    while (p < size) {
        std::string item;
        if (text[p] == '"') {
            ++p;
            while (p < size) {
                if (text[p] == '"') {
                    if (p + 1 < size && text[p + 1] == '"') {
                        item += '"';
                        p += 2;
                        continue;
                    }
                    ++p;  // the closing quote
                    break;
                }
                item += text[p++];
            }
        } else {
            const std::size_t start = p;
            while (p<size&& static_cast<unsigned char>(text[p])> 0x20 && text[p] != ',') ++p;
            item.assign(text, start, p - start);
        }
        items.push_back(std::move(item));
        skipBlanks();
        if (p < size && text[p] == ',') {
            ++p;
            skipBlanks();
        }
    }
    SetItems(std::move(items));
}

void TStrings::Assign(const TStrings& source)
{
    if (&source == this) return;
    SetItems(source.Items());
}

std::string TStringList::Get(int index) const
{
    if (index < 0 || index >= Count()) throw Exception(Format("List index out of bounds (%d)", index));
    return items_[static_cast<std::size_t>(index)];
}

int TStringList::Add(const std::string& item)
{
    items_.push_back(item);
    return Count() - 1;
}
