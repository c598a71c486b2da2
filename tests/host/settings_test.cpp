// The stored settings: what every run reads at its start and what the
// settings dialog's buttons write, under HKEY_LOCAL_MACHINE or, where the
// user has a key of their own, HKEY_CURRENT_USER.
#include "framework/application.h"
#include "framework/form.h"
#include "framework/registry.h"
#include "framework/strings.h"
#include "framework/sysutils.h"
#include "framework/wide_text.h"
#include "host/settings.h"
#include "host/settings_dialog.h"
#include "host/web_link.h"
#include "shared/system_calls.h"
#include "tests/support/deny_writing.h"
#include "tests/support/exception_message.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const char kKey[] = "SOFTWARE\\Tessaloom\\Orvanel";

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Forget(); }
    void TearDown() override { Forget(); }

    static void Forget()
    {
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, kKey);
        RegDeleteTreeA(HKEY_CURRENT_USER, kKey);
    }

    void Store(int resolution, int sound, const char* customize, HKEY root = HKEY_LOCAL_MACHINE)
    {
        TRegistry reg;
        reg.SetRootKey(root);
        ASSERT_TRUE(reg.OpenKey(kKey, true));
        if (resolution != kAbsent) reg.WriteInteger("resolution", resolution);
        if (sound != kAbsent) reg.WriteInteger("sound", sound);
        if (customize) reg.WriteString("customize", customize);
    }

    // The settings as a run reads them, in the dialog that shows them.
    SettingsDialog* Start() { return new SettingsDialog(&app, ReadSettings(false), system); }

    static constexpr int kAbsent = -1000;
    SystemCalls system = RealSystemCalls();
    TApplication app;
};

TEST_F(SettingsTest, KeyAndValueNames)
{
    EXPECT_EQ(SettingsKey(), kKey);
}

TEST_F(SettingsTest, NoStoredSettingsGiveTheDesignDefaults)
{
    SettingsDialog* form = Start();
    EXPECT_EQ(form->resolutionList->ItemIndex(), 0);
    EXPECT_EQ(form->resolutionList->Item(0), "desktop resolution");
    EXPECT_TRUE(form->soundCheck->Checked());
    EXPECT_TRUE(form->blurCheck->Checked());
    EXPECT_EQ(form->customStringsMemo->Lines().Count(), 0);
}

TEST_F(SettingsTest, StoredSettingsAreReadIntoTheForm)
{
    struct Case {
        int resolution, sound;
        const char* customize;
        int index;
        bool ticked;
        std::vector<std::string> lines;
    } cases[] = {
        {1, 0, "a,\"b c\"", 1, false, {"a", "b c"}},
        {0, 7, "\"\"", 0, true, {""}},
        {-1, 1, "", -1, true, {}},           // empty text: the module's defaults (none)
        {100000, 0, "x", -1, false, {"x"}},  // beyond the list: nothing selected
        {0, 1, nullptr, 0, true, {}},        // no "customize" reads as empty text
    };
    for (const Case& c : cases) {
        Store(c.resolution, c.sound, c.customize);
        SettingsDialog* form = Start();
        EXPECT_EQ(form->resolutionList->ItemIndex(), c.index) << c.resolution;
        EXPECT_EQ(form->soundCheck->Checked(), c.ticked) << c.sound;
        TStrings& lines = form->customStringsMemo->Lines();
        ASSERT_EQ(lines.Count(), int(c.lines.size())) << (c.customize ? c.customize : "(none)");
        for (int i = 0; i < lines.Count(); ++i) EXPECT_EQ(lines[i], c.lines[size_t(i)]);
        delete form;
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, kKey);
    }
}

TEST_F(SettingsTest, BadStoredValuesStopTheStartWithTheRegistryError)
{
    // The values Store writes, then one more written with the wrong type.
    using Write = void (*)(TRegistry&);
    struct Case {
        const char* what;
        int resolution, sound;
        const char* customize;
        Write wrongType;
        const char* message;
    } cases[] = {
        {"no sound", 0, kAbsent, "a", nullptr, "Failed to get data for 'sound'"},
        {"no resolution", kAbsent, 1, "a", nullptr, "Failed to get data for 'resolution'"},
        {"text resolution", kAbsent, 1, "a", [](TRegistry& reg) { reg.WriteString("resolution", "2"); },
         "Invalid data type for 'resolution'"},
        {"text sound", 0, kAbsent, "a", [](TRegistry& reg) { reg.WriteString("sound", "1"); },
         "Invalid data type for 'sound'"},
        {"number customize", 0, 1, nullptr, [](TRegistry& reg) { reg.WriteInteger("customize", 3); },
         "Invalid data type for 'customize'"},
    };
    for (const Case& c : cases) {
        Store(c.resolution, c.sound, c.customize);
        if (c.wrongType) {
            TRegistry reg;
            reg.SetRootKey(HKEY_LOCAL_MACHINE);
            ASSERT_TRUE(reg.OpenKey(kKey, false));
            c.wrongType(reg);
        }
        EXPECT_EQ(MessageOf([&] { Start(); }), c.message) << c.what;
        EXPECT_EQ(app.MainForm(), nullptr) << c.what;
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, kKey);
    }
}

DWORD StoredInteger(const char* name, HKEY root = HKEY_LOCAL_MACHINE)
{
    DWORD value = 0xDEAD, size = sizeof value;
    RegGetValueA(root, kKey, name, RRF_RT_REG_DWORD, nullptr, &value, &size);
    return value;
}

std::string StoredString(const char* name, HKEY root = HKEY_LOCAL_MACHINE)
{
    DWORD size = 0;
    if (RegGetValueA(root, kKey, name, RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return "(missing)";
    std::vector<char> value(size + 1, '\0');
    RegGetValueA(root, kKey, name, RRF_RT_REG_SZ, nullptr, value.data(), &size);
    return value.data();
}

TEST_F(SettingsTest, OkStoresTheDialogAndClosesIt)
{
    SettingsDialog* form = Start();
    form->resolutionList->AddItem("1024x768x32");
    form->resolutionList->SetItemIndex(1);
    form->soundCheck->SetChecked(false);
    form->customStringsMemo->Lines().Add("one, two");
    form->customStringsMemo->Lines().Add("");
    form->customStringsMemo->Lines().Add("three");
    form->SaveAndClose();
    EXPECT_EQ(StoredInteger("resolution"), 1u);
    EXPECT_EQ(StoredInteger("sound"), 0u);
    EXPECT_EQ(StoredString("customize"), "\"one, two\",,three");

    // Text typed into the field that names no item stores -1.
    SetWindowTextA(form->resolutionList->Handle(), "1280x1024");
    form->soundCheck->SetChecked(true);
    form->SaveAndClose();
    EXPECT_EQ(StoredInteger("resolution"), 0xFFFFFFFFu);
    EXPECT_EQ(StoredInteger("sound"), 1u);

    // And the next start reads back what was stored.
    delete form;
    SettingsDialog* next = Start();
    EXPECT_EQ(next->resolutionList->ItemIndex(), -1);
    ASSERT_EQ(next->customStringsMemo->Lines().Count(), 3);
    EXPECT_EQ(next->customStringsMemo->Lines()[0], "one, two");
    EXPECT_EQ(next->customStringsMemo->Lines()[1], "");
}

DWORD StoredType(const char* name, HKEY root = HKEY_LOCAL_MACHINE)
{
    DWORD type = REG_NONE;
    RegGetValueA(root, kKey, name, RRF_RT_ANY | RRF_NOEXPAND, &type, nullptr, nullptr);
    return type;
}

// The settings dialog with another form as the application's main form, so
// that closing the dialog shows as hiding it.
class SettingsDialogTest : public SettingsTest {
protected:
    SettingsDialog* OpenDialog()
    {
        app.SetMainForm(new TForm(&app));
        SettingsDialog* form = new SettingsDialog(&app, ReadSettings(false), system);
        form->Show();
        return form;
    }
};

TEST_F(SettingsDialogTest, OkWritesEachValueWithItsRegistryTypeAndCloses)
{
    SettingsDialog* form = OpenDialog();
    form->SaveAndClose();
    EXPECT_FALSE(form->Visible());
    struct Case {
        const char* name;
        DWORD type;
    } cases[] = {{"resolution", REG_DWORD}, {"sound", REG_DWORD}, {"blur", REG_DWORD}, {"customize", REG_SZ}};
    for (const Case& c : cases) EXPECT_EQ(StoredType(c.name), c.type) << c.name;
    EXPECT_EQ(StoredInteger("resolution"), 0u);
    EXPECT_EQ(StoredInteger("sound"), 1u);
    EXPECT_EQ(StoredInteger("blur"), 1u);
    EXPECT_EQ(StoredString("customize"), "");
}

// What the dialog reads and OK writes back unchanged: written comma text
// survives a start and an OK exactly.
TEST_F(SettingsDialogTest, StoredCustomStringsSurviveOkUnchanged)
{
    const char* texts[] = {
        "\"a b\",c,\"\"\"q\"\"\"", "\"\"", "x,,y", "\"one, two\",three", "\"tab\there\"", "plain",
    };
    for (const char* text : texts) {
        Store(0, 1, text);
        SettingsDialog* form = OpenDialog();
        form->SaveAndClose();
        EXPECT_EQ(StoredString("customize"), text);
        delete form;
    }
}

// A long "customize" reaches the memo whole and OK writes it back whole: a
// megabyte of short items.
TEST_F(SettingsDialogTest, AMegabyteOfCustomStringsSurvivesOkWhole)
{
    std::string text = "ab";
    while (text.size() < 1u << 20) text += ",ab";
    Store(0, 1, text.c_str());
    SettingsDialog* form = OpenDialog();
    EXPECT_EQ(form->customStringsMemo->Lines().Count(), int(text.size() + 1) / 3);
    form->SaveAndClose();
    const std::string stored = StoredString("customize");
    EXPECT_TRUE(stored == text) << stored.size() << " of " << text.size() << " characters stored";
}

TEST_F(SettingsDialogTest, AStoredIndexBeyondTheListSelectsNothingAndOkWritesMinusOne)
{
    Store(100000, 1, "a");
    SettingsDialog* form = OpenDialog();
    EXPECT_EQ(form->resolutionList->ItemIndex(), -1);
    form->SaveAndClose();
    EXPECT_EQ(StoredInteger("resolution"), 0xFFFFFFFFu);
}

struct OpenedAddress {
    int calls = 0;
    HWND window = nullptr;
    std::string operation, file;
    bool parameters = false, directory = false;
    INT show = -1;
};

TEST_F(SettingsDialogTest, TheLinkOpensTheMakersAddressAndCloses)
{
    OpenedAddress opened;
    system.shellExecute = [&opened](HWND window, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters,
                                    LPCWSTR directory, INT show) {
        ++opened.calls;
        opened.window = window;
        opened.operation = operation ? Utf8Text(operation) : "(null)";
        opened.file = file ? Utf8Text(file) : "(null)";
        opened.parameters = parameters != nullptr;
        opened.directory = directory != nullptr;
        opened.show = show;
        return reinterpret_cast<HINSTANCE>(INT_PTR(42));  // above 32: success
    };
    SettingsDialog* form = OpenDialog();
    form->OpenWebLink();

    EXPECT_EQ(opened.calls, 1);
    EXPECT_EQ(opened.window, form->Handle());
    EXPECT_EQ(opened.operation, "open");
    EXPECT_EQ(opened.file, kWebAddress);
    EXPECT_EQ(opened.file, form->webLink->Caption());
    EXPECT_FALSE(opened.parameters);
    EXPECT_FALSE(opened.directory);
    EXPECT_EQ(opened.show, SW_SHOWNORMAL);
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(StoredType("resolution"), DWORD(REG_NONE));  // the link stores nothing
}

// shell32 comes when the link first needs it, and answers as ShellExecuteW.
TEST_F(SettingsTest, DefaultEmptiesTheCustomStrings)
{
    Store(0, 1, "keep,these");
    SettingsDialog* form = Start();
    ASSERT_EQ(form->customStringsMemo->Lines().Count(), 2);
    form->RestoreDefaultStrings();
    EXPECT_EQ(form->customStringsMemo->Lines().Count(), 0);
}

// A write refused for any other reason (here the user's own key) shows the
// registry error and leaves the dialog open.
TEST_F(SettingsDialogTest, AnyOtherRefusedWriteShowsTheErrorAndKeepsTheDialogOpen)
{
    Store(0, 0, "user", HKEY_CURRENT_USER);
    ASSERT_TRUE(DenyWriting(HKEY_CURRENT_USER, kKey));
    SettingsDialog* form = OpenDialog();
    EXPECT_EQ(MessageOf([&] { form->SaveAndClose(); }), "Failed to set data for 'resolution'");
    EXPECT_TRUE(form->Visible());
    EXPECT_EQ(StoredType("resolution"), DWORD(REG_NONE));  // nothing went to the machine's key
}

// The user's key comes first; the machine's applies to a user who saved
// nothing. OK writes back where the settings came from.
TEST_F(SettingsDialogTest, TheUsersKeyComesFirstAndOkWritesWhereTheSettingsCameFrom)
{
    struct Case {
        const char* what;
        bool machine, user;
        HKEY readFrom, other;
    } cases[] = {
        {"machine only", true, false, HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER},
        {"user only", false, true, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE},
        {"both", true, true, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE},
    };
    for (const Case& c : cases) {
        if (c.machine) Store(0, 0, "machine", HKEY_LOCAL_MACHINE);
        if (c.user) Store(0, 1, "user", HKEY_CURRENT_USER);
        SettingsDialog* form = OpenDialog();
        ASSERT_EQ(form->customStringsMemo->Lines().Count(), 1) << c.what;
        EXPECT_EQ(form->customStringsMemo->Lines()[0], c.readFrom == HKEY_CURRENT_USER ? "user" : "machine")
            << c.what;
        const std::string otherBefore = StoredString("customize", c.other);

        form->customStringsMemo->Lines().Clear();
        form->customStringsMemo->Lines().Add("written");
        form->SaveAndClose();
        EXPECT_FALSE(form->Visible()) << c.what;
        EXPECT_EQ(StoredString("customize", c.readFrom), "written") << c.what;
        EXPECT_EQ(StoredString("customize", c.other), otherBefore) << c.what;
        delete form;
        Forget();
    }
}

// A standard user may not write the machine's key: OK stores the same three
// values under the user's own key, which later runs read first.
TEST_F(SettingsDialogTest, OkFallsBackToTheUsersKeyWhenTheMachineRefusesAccess)
{
    Store(0, 0, "machine");
    ASSERT_TRUE(DenyWriting(HKEY_LOCAL_MACHINE, kKey));
    SettingsDialog* form = OpenDialog();
    form->soundCheck->SetChecked(true);
    form->SaveAndClose();

    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(StoredType("resolution", HKEY_CURRENT_USER), DWORD(REG_DWORD));
    EXPECT_EQ(StoredInteger("resolution", HKEY_CURRENT_USER), 0u);
    EXPECT_EQ(StoredInteger("sound", HKEY_CURRENT_USER), 1u);
    EXPECT_EQ(StoredInteger("blur", HKEY_CURRENT_USER), 1u);
    EXPECT_EQ(StoredString("customize", HKEY_CURRENT_USER), "machine");
    EXPECT_EQ(StoredInteger("sound"), 0u);  // the machine's stay as they were
    delete form;

    SettingsDialog* next = OpenDialog();
    EXPECT_TRUE(next->soundCheck->Checked());
}

// A settings run (/c) that finds a value it cannot read shows the registry
// error once, then opens with that value's default, so that OK repairs it.
class SettingsRepairTest : public SettingsDialogTest {
protected:
    void SetUp() override
    {
        SettingsDialogTest::SetUp();
        app.OnException = [this](TObject*, const Exception& e) { shown.push_back(e.Message()); };
    }
    std::vector<std::string> shown;
};

TEST_F(SettingsRepairTest, AnUnreadableValueShowsItsErrorOnceAndTakesItsDefault)
{
    // Stored: item 1, sound unticked, one line; each case spoils some of it.
    using Write = void (*)(TRegistry&);
    struct Case {
        const char* what;
        Write spoil;
        const char* message;
        int index;
        bool ticked;
        int lines;
    } cases[] = {
        {"text sound", [](TRegistry& reg) { reg.WriteString("sound", "1"); }, "Invalid data type for 'sound'",
         1, true, 1},
        {"no resolution", [](TRegistry&) { RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kKey, "resolution"); },
         "Failed to get data for 'resolution'", 0, false, 1},
        {"number customize", [](TRegistry& reg) { reg.WriteInteger("customize", 3); },
         "Invalid data type for 'customize'", 1, false, 0},
        {"text resolution and no sound",
         [](TRegistry& reg) {
             reg.WriteString("resolution", "2");
             RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kKey, "sound");
         },
         "Invalid data type for 'resolution'", 0, true, 1},
    };
    for (const Case& c : cases) {
        Store(1, 0, "kept");
        {
            TRegistry reg;
            reg.SetRootKey(HKEY_LOCAL_MACHINE);
            ASSERT_TRUE(reg.OpenKey(kKey, false));
            c.spoil(reg);
        }
        shown.clear();
        SettingsDialog* form = new SettingsDialog(&app, ReadSettings(true), system);
        EXPECT_EQ(shown, std::vector<std::string>{c.message}) << c.what;
        EXPECT_EQ(form->resolutionList->ItemIndex(), c.index) << c.what;
        EXPECT_EQ(form->soundCheck->Checked(), c.ticked) << c.what;
        EXPECT_EQ(form->customStringsMemo->Lines().Count(), c.lines) << c.what;

        form->SaveAndClose();
        for (const char* name : {"resolution", "sound"})
            EXPECT_EQ(StoredType(name), DWORD(REG_DWORD)) << c.what << ": " << name;
        EXPECT_EQ(StoredType("customize"), DWORD(REG_SZ)) << c.what;
        delete form;
        Forget();
    }
}

// "blur", whether the desktop is blurred when the saver locks the computer:
// absent, as from an earlier version, it is ticked, with no error; a number
// ticks it unless it is 0; text cannot be read, which stops a run and which
// a settings run shows before it opens with the box ticked. OK stores the
// box as a number.
TEST_F(SettingsRepairTest, TheBlurIsTickedUnlessStoredAsZero)
{
    using Write = void (*)(TRegistry&);
    struct Case {
        const char* what;
        Write store;
        bool ticked;
        const char* message;  // none: read without an error
    } cases[] = {
        {"absent", [](TRegistry&) {}, true, nullptr},
        {"0", [](TRegistry& reg) { reg.WriteInteger("blur", 0); }, false, nullptr},
        {"1", [](TRegistry& reg) { reg.WriteInteger("blur", 1); }, true, nullptr},
        {"7", [](TRegistry& reg) { reg.WriteInteger("blur", 7); }, true, nullptr},
        {"text", [](TRegistry& reg) { reg.WriteString("blur", "0"); }, true, "Invalid data type for 'blur'"},
    };
    for (const Case& c : cases) {
        Store(1, 0, "kept");
        {
            TRegistry reg;
            reg.SetRootKey(HKEY_LOCAL_MACHINE);
            ASSERT_TRUE(reg.OpenKey(kKey, false));
            c.store(reg);
        }
        if (c.message)
            EXPECT_EQ(MessageOf([] { ReadSettings(false); }), c.message) << c.what;
        else
            EXPECT_EQ(ReadSettings(false).blurWhenLocked, c.ticked) << c.what;

        shown.clear();
        SettingsDialog* form = new SettingsDialog(&app, ReadSettings(true), system);
        EXPECT_EQ(shown, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << c.what;
        EXPECT_EQ(form->blurCheck->Checked(), c.ticked) << c.what;
        form->blurCheck->SetChecked(!c.ticked);
        form->SaveAndClose();
        EXPECT_EQ(StoredType("blur"), DWORD(REG_DWORD)) << c.what;
        EXPECT_EQ(StoredInteger("blur"), c.ticked ? 0u : 1u) << c.what;
        delete form;
        Forget();
    }
}

}  // namespace
