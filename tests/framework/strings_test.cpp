/*
 * Exercises string lists through their public calls: comma text in both directions, reading by
 * index, adding, clearing, copying and looking up. ListOf builds a list from plain lines, and
 * ToLines turns a list back into a vector, so that whole contents can be compared in one
 * expectation. The comma text cases share one table that drives writing and reading alike, while
 * the other tests build small lists of their own.
 */
#include "framework/strings.h"

#include "framework/sysutils.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Takes the base class by reference and goes only through Count and the index operator, so the
// result is what a caller would read, in order.
Lines ToLines(const TStrings& list)
{
    Lines lines;
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
    return lines;
}

TStringList ListOf(const Lines& lines)
{
    TStringList list;
    for (const std::string& line : lines) list.Add(line);
    return list;
}

}  // namespace

// Each case gives the text and what reading it yields; cases with `written`
// also check that this list is written as exactly that text.
TEST(CommaText, WritesAndReads)
{
    using std::string;
    struct Case {
        const char* rule;
        // Left as nullopt, the writing check is skipped. Lines{} is something else: the optional
        // then holds an empty vector, and writing an empty list is checked to give an empty text.
        std::optional<Lines> written;
        // A string rather than a char pointer, so that a zero byte can stand inside the text:
        // string("a\0b,c", 5) holds all five bytes, and reading must still stop after "a".
        string text;
        // Kept apart from `written` because a round trip may lose a line: {"a", ""} is written as
        // "a,", which reads back as {"a"} alone.
        Lines read;
    } cases[] = {
        {"empty list", Lines{}, "", {}},
        {"one empty line", Lines{""}, "\"\"", {""}},
        {"plain items", Lines{"a", "bc", "d"}, "a,bc,d", {"a", "bc", "d"}},
        {"space is quoted", Lines{"a b"}, "\"a b\"", {"a b"}},
        {"control characters are quoted",
         Lines{"a\tb", "x\x01y", "\n"},
         "\"a\tb\",\"x\x01y\",\"\n\"",
         {"a\tb", "x\x01y", "\n"}},
        {"comma is quoted", Lines{"a,b", "c"}, "\"a,b\",c", {"a,b", "c"}},
        {"quotes are doubled",
         Lines{"say \"hi\"", "\""},
         "\"say \"\"hi\"\"\",\"\"\"\"",
         {"say \"hi\"", "\""}},
        {"bytes above 0x20 stay bare",
         Lines{"!~\x7f", "\xe9t\xe9", "\xa0"},
         "!~\x7f,\xe9t\xe9,\xa0",
         {"!~\x7f", "\xe9t\xe9", "\xa0"}},
        {"empty line inside", Lines{"a", "", "b"}, "a,,b", {"a", "", "b"}},
        {"empty first line", Lines{"", "a"}, ",a", {"", "a"}},
        {"final empty line is lost", Lines{"a", ""}, "a,", {"a"}},
        {"two empty lines keep one", Lines{"", ""}, ",", {""}},
        {"blanks around commas", std::nullopt, " \t a ,  b ,c\r\n", {"a", "b", "c"}},
        {"leading control bytes skipped",
         std::nullopt,
         "\x01\x02"
         "a",
         {"a"}},
        {"bare item ends at a blank", std::nullopt, "a b", {"a", "b"}},
        {"bare item ends at a control byte",
         std::nullopt,
         "a\x1f"
         "b",
         {"a", "b"}},
        {"text after a closing quote is a new item", std::nullopt, "\"x\"\"y\"z", {"x\"y", "z"}},
        {"quoted empty item", std::nullopt, "\"\",a", {"", "a"}},
        {"unterminated quote runs to the end", std::nullopt, "\"ab, c", {"ab, c"}},
        {"two commas give two empty items", std::nullopt, ",,", {"", ""}},
        {"only blanks", std::nullopt, "  \t ", {}},
        {"text ends at a zero byte", std::nullopt, string("a\0b,c", 5), {"a"}},
        {"zero byte inside quotes ends the text", std::nullopt, string("\"a\0b\",c", 7), {"a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        if (c.written) {
            EXPECT_EQ(ListOf(*c.written).CommaText(), c.text);
        }
        TStringList list;
        // Reading must replace what the list held. Without this line, a reader that only appended
        // would pass every case.
        list.Add("left over");
        list.SetCommaText(c.text);
        EXPECT_EQ(ToLines(list), c.read);
    }
}

TEST(StringList, GetOutsideTheListRaises)
{
    const TStringList list = ListOf({"a", "b"});
    EXPECT_EQ(list.Get(1), "b");
    // The list has the indexes 0 and 1, so -1 and 2 are the nearest ones outside it on either
    // side.
    for (int index : {-1, 2, 1000}) {
        try {
            list.Get(index);
            ADD_FAILURE() << "no exception for " << index;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(index) + ")");
        }
    }
}

TEST(StringList, AddClearAndAssign)
{
    TStringList list;
    EXPECT_EQ(list.Add("x"), 0);
    EXPECT_EQ(list.Add("y"), 1);
    TStringList copy = ListOf({"old"});
    copy.Assign(list);
    EXPECT_EQ(ToLines(copy), (Lines{"x", "y"}));
    // Assigning a list to itself must keep its lines; clearing the target before copying from the
    // source would empty both.
    copy.Assign(copy);
    EXPECT_EQ(ToLines(copy), (Lines{"x", "y"}));
    // Clearing the source shows that the copy holds lines of its own.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(copy.Count(), 2);
}

TEST(StringList, IndexOfIgnoresCase)
{
    // "abc" and "ABC" are equal when case is ignored, so "Abc" must give the first of them, index
    // 2. The empty line at index 1 can be found as well.
    const TStringList list = ListOf({"GL_ARB_multitexture", "", "abc", "ABC"});
    struct Case {
        const char* text;
        int index;
    } cases[] = {
        {"gl_arb_MULTITEXTURE", 0},   {"", 1}, {"Abc", 2}, {"abcd", -1}, {"ab", -1},
        {"GL_ARB_multitexture ", -1},
    };
    // The whole line has to match: "ab" is only the start of "abc", "abcd" runs past it, and a
    // trailing space counts as a difference.
    for (const Case& c : cases) EXPECT_EQ(list.IndexOf(c.text), c.index) << "'" << c.text << "'";
}
