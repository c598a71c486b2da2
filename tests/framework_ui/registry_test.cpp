// TRegistry against a scratch key under HKEY_CURRENT_USER.
#include "framework/registry.h"
#include "tests/support/deny_writing.h"
#include "tests/support/exception_message.h"

#include <gtest/gtest.h>

namespace {

const char kKey[] = "Software\\KestruneTest\\Registry";

class RegistryTest : public ::testing::Test {
protected:
    // Clears what an interrupted earlier run may have left. The result is ignored, because the key
    // is normally absent. The parent key is deleted, which takes the keys below it along.
    void SetUp() override { RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\KestruneTest"); }
    void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\KestruneTest"); }

    // Stores a raw value the way another program might have left it.
    void Put(const char* name, DWORD type, const void* data, DWORD size)
    {
        HKEY key;
        ASSERT_EQ(
            RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
        // The size is stored as given, so a caller can leave out a string's terminator or cut a
        // number short.
        ASSERT_EQ(RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
        RegCloseKey(key);
    }
};

TEST_F(RegistryTest, KeyExistsAndOpeningFollowTheKey)
{
    TRegistry reg;
    EXPECT_EQ(reg.RootKey(), HKEY_CURRENT_USER);
    EXPECT_FALSE(reg.KeyExists(kKey));
    // Neither opening read-only nor opening with false creates a key; only true does, two lines
    // on.
    EXPECT_FALSE(reg.OpenKeyReadOnly(kKey));
    EXPECT_FALSE(reg.OpenKey(kKey, false));
    EXPECT_TRUE(reg.OpenKey(kKey, true));
    EXPECT_TRUE(reg.KeyExists(kKey));
    // A leading backslash is accepted and means the same key.
    EXPECT_TRUE(reg.KeyExists(std::string("\\") + kKey));
    reg.CloseKey();
    EXPECT_TRUE(reg.OpenKeyReadOnly(kKey));
    EXPECT_TRUE(reg.OpenKey(kKey, false));
}

TEST_F(RegistryTest, LastErrorTellsWhyAKeyDidNotOpen)
{
    TRegistry reg;
    EXPECT_FALSE(reg.OpenKey(kKey, false));
    EXPECT_EQ(reg.LastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(reg.OpenKey(kKey, true));
    EXPECT_EQ(reg.LastError(), ERROR_SUCCESS);
    reg.CloseKey();
    // The key still exists but now refuses writing. OpenKey asks for write access and fails even
    // when allowed to create, while the read-only opening still succeeds and resets the error.
    ASSERT_TRUE(DenyWriting(HKEY_CURRENT_USER, kKey));
    EXPECT_FALSE(reg.OpenKey(kKey, true));
    EXPECT_EQ(reg.LastError(), ERROR_ACCESS_DENIED);
    EXPECT_TRUE(reg.OpenKeyReadOnly(kKey));
    EXPECT_EQ(reg.LastError(), ERROR_SUCCESS);
}

TEST_F(RegistryTest, WrittenValuesReadBack)
{
    {
        // The writer is destroyed at the end of the block, so the values below are read through a
        // fresh object and not from anything it kept.
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kKey, true));
        reg.WriteInteger("resolution", 3);
        reg.WriteInteger("negative", -1);
        reg.WriteString("customize", "a,\"b c\"");
        reg.WriteString("empty", "");
    }
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly(kKey));
    EXPECT_EQ(reg.ReadInteger("resolution"), 3);
    EXPECT_EQ(reg.ReadInteger("negative"), -1);
    EXPECT_EQ(reg.ReadString("customize"), "a,\"b c\"");
    EXPECT_EQ(reg.ReadString("empty"), "");
    // A missing string reads as empty, whereas a missing integer raises.
    EXPECT_EQ(reg.ReadString("missing"), "");

    // The stored forms are what other programs expect.
    DWORD type = 0, value = 0, size = sizeof value;
    // Reads past the class under test, with any type accepted, so a wrong stored type would show.
    ASSERT_EQ(RegGetValueA(HKEY_CURRENT_USER, kKey, "resolution", RRF_RT_ANY, &type, &value, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, DWORD(REG_DWORD));
    EXPECT_EQ(value, 3u);
}

TEST_F(RegistryTest, ReadsOfOtherTypesAndOddTextAreHandled)
{
    Put("text", REG_SZ, "12", 3);
    Put("expand", REG_EXPAND_SZ, "%x%", 4);
    // Three bytes without a terminator; the reader must supply the end itself.
    Put("unterminated", REG_SZ, "abc", 3);
    // Six bytes: two letters, a NUL, two letters and the final NUL. The text is expected to end at
    // the first NUL.
    Put("inner-nul", REG_SZ, "ab\0cd", 6);
    DWORD number = 5;
    Put("number", REG_DWORD, &number, sizeof number);
    // Marked as a DWORD but only two bytes long.
    Put("short-number", REG_DWORD, &number, 2);
    Put("binary", REG_BINARY, "\x01\x02\x03\x04", 4);

    TRegistry reg;
    EXPECT_FALSE(reg.ValueExists("text"));  // no key open
    ASSERT_TRUE(reg.OpenKeyReadOnly(kKey));
    for (const char* name : {"text", "expand", "unterminated", "number", "short-number", "binary"})
        EXPECT_TRUE(reg.ValueExists(name)) << name;
    EXPECT_FALSE(reg.ValueExists("absent"));
    // Expandable text comes back as stored, with its percent signs, not expanded.
    EXPECT_EQ(reg.ReadString("expand"), "%x%");
    EXPECT_EQ(reg.ReadString("unterminated"), "abc");
    EXPECT_EQ(reg.ReadString("inner-nul"), "ab");

    // An absent value and one of the wrong kind raise different messages. The four-byte binary
    // value is refused as an integer although its size would fit, and the two-byte DWORD although
    // its type does: both must match.
    struct Case {
        const char* what;
        std::function<void()> action;
        const char* message;
    } cases[] = {
        {"missing integer", [&] { reg.ReadInteger("absent"); }, "Failed to get data for 'absent'"},
        {"integer from text", [&] { reg.ReadInteger("text"); }, "Invalid data type for 'text'"},
        {"integer from binary", [&] { reg.ReadInteger("binary"); }, "Invalid data type for 'binary'"},
        {"integer of two bytes", [&] { reg.ReadInteger("short-number"); },
         "Invalid data type for 'short-number'"},
        {"string from integer", [&] { reg.ReadString("number"); }, "Invalid data type for 'number'"},
        {"string from binary", [&] { reg.ReadString("binary"); }, "Invalid data type for 'binary'"},
    };
    for (const Case& c : cases) EXPECT_EQ(MessageOf(c.action), c.message) << c.what;
}

TEST_F(RegistryTest, ReadsAndWritesWithoutAnOpenKeyRaise)
{
    TRegistry reg;
    EXPECT_EQ(MessageOf([&] { reg.ReadInteger("sound"); }), "Failed to get data for 'sound'");
    // With no key open even a string read raises, unlike a missing value in an open key, which
    // gives an empty string.
    EXPECT_EQ(MessageOf([&] { reg.ReadString("customize"); }), "Failed to get data for 'customize'");
    EXPECT_EQ(MessageOf([&] { reg.WriteInteger("sound", 1); }), "Failed to set data for 'sound'");
    EXPECT_EQ(MessageOf([&] { reg.WriteString("customize", ""); }), "Failed to set data for 'customize'");

    // A key that failed to open leaves no key open either.
    EXPECT_FALSE(reg.OpenKey("Software\\KestruneTest\\Absent", false));
    EXPECT_EQ(MessageOf([&] { reg.WriteInteger("sound", 1); }), "Failed to set data for 'sound'");
}

TEST_F(RegistryTest, AReadOnlyKeyRefusesWrites)
{
    TRegistry reg;
    // Creates the key first, since the read-only opening would not.
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    reg.CloseKey();
    ASSERT_TRUE(reg.OpenKeyReadOnly(kKey));
    EXPECT_EQ(MessageOf([&] { reg.WriteInteger("resolution", 2); }), "Failed to set data for 'resolution'");
}

TEST_F(RegistryTest, ChangingTheRootClosesTheKey)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    // The open key lay under the old root. It must be closed here, or the write below would
    // silently land there.
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_EQ(reg.RootKey(), HKEY_LOCAL_MACHINE);
    EXPECT_EQ(MessageOf([&] { reg.WriteInteger("x", 1); }), "Failed to set data for 'x'");
}

}  // namespace
