/*
 * Checks how an extension string is cut into a list and how a name is looked up in it. The string
 * is split at single spaces and the words are appended to a TStringList, in order and with
 * duplicates kept. The lookup then compares whole entries without regard to case, so part of a
 * name does not match.
 */
#include "glview/extension_names.h"

#include "framework/strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::vector<std::string> Split(const char* text)
{
    TStringList list;
    SplitExtensionString(text, list);
    std::vector<std::string> words;
    for (int i = 0; i < list.Count(); ++i) words.push_back(list[i]);
    return words;
}
}  // namespace

TEST(SplitExtensionString, WordsInOrderAtSingleSpaces)
{
    using Words = std::vector<std::string>;
    // A space ends a word, so a trailing one adds nothing, while a lone space gives one empty word
    // and a double space an empty word between its neighbours. Null counts as empty text.
    struct Case {
        const char* text;
        Words words;
    } cases[] = {
        {"GL_A GL_B GL_C", {"GL_A", "GL_B", "GL_C"}},
        {"GL_A GL_B GL_C ", {"GL_A", "GL_B", "GL_C"}},
        {"GL_A", {"GL_A"}},
        {"", {}},
        {nullptr, {}},
        {" ", {""}},
        {"GL_A  GL_B", {"GL_A", "", "GL_B"}},
        {"GL_B GL_A GL_B", {"GL_B", "GL_A", "GL_B"}},  // unsorted, duplicates kept
    };
    for (const Case& c : cases) EXPECT_EQ(Split(c.text), c.words) << (c.text ? c.text : "(null)");
}

TEST(SplitExtensionString, AppendsToWhatTheListHolds)
{
    TStringList list;
    list.Add("first");
    SplitExtensionString("GL_X GL_Y", list);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0], "first");
    EXPECT_EQ(list[2], "GL_Y");
}

TEST(HasExtension, MatchesWholeNamesWithoutRegardToCase)
{
    struct Case {
        const char* available;
        const char* name;
        bool found;
    } cases[] = {
        {"GL_EXT_bgra GL_ARB_multitexture", "GL_ARB_multitexture", true},
        {"GL_EXT_bgra GL_ARB_multitexture ", "GL_ARB_multitexture", true},
        {"GL_ARB_multitexture GL_EXT_bgra", "gl_arb_MULTITEXTURE", true},
        {"GL_EXT_bgra GL_ARB_multitexture", "GL_ARB_multi", false},
        {"GL_EXT_bgra GL_ARB_multitexture_x", "GL_ARB_multitexture", false},
        {"", "GL_ARB_multitexture", false},
    };
    for (const Case& c : cases) {
        TStringList list;
        SplitExtensionString(c.available, list);
        EXPECT_EQ(HasExtension(list, c.name), c.found) << c.name << " in \"" << c.available << '"';
    }
}
