#include "framework/strings.h"

// Comma text, the one-line form of a string list.
//
// Writing: no items give "", a single empty item gives "\"\"". Otherwise the
// items are joined with single commas. An item holding a byte in 0x01..0x20,
// a double quote or a comma is put between double quotes, each inner double
// quote doubled; every other item (an empty one too) goes in as it is.
//
// Reading: the list is cleared and leading bytes 0x01..0x20 are skipped.
// Then items are read until the text ends. An item that opens with a double
// quote runs to the matching closing quote, "" inside standing for one
// quote; without a closing quote it runs to the end. Any other item runs up
// to the next byte in 0x00..0x20 or the next comma. After an item, bytes
// 0x01..0x20 are skipped; a comma there is skipped together with the bytes
// 0x01..0x20 after it. So a final comma adds no empty item, and "a b" reads
// as two items.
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
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        if (SameTextLocale(Get(i), text)) return i;
    }
    return -1;
}

std::string TStrings::CommaText() const
{
    const int count = Count();
    if (count == 1 && Get(0).empty()) return "\"\"";
    std::string result;
    for (int i = 0; i < count; ++i) {
        if (i > 0) result += ',';
        const std::string item = Get(i);
        result += NeedsQuotes(item) ? Quoted(item) : item;
    }
    return result;
}

void TStrings::SetCommaText(const std::string& text)
{
    Clear();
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
        Add(item);
        skipBlanks();
        if (p < size && text[p] == ',') {
            ++p;
            skipBlanks();
        }
    }
}

void TStrings::Assign(const TStrings& source)
{
    if (&source == this) return;
    Clear();
    const int count = source.Count();
    for (int i = 0; i < count; ++i) Add(source.Get(i));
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
