// The settings dialog's link in a build without a web address: it reads
// "About Kestrune" and opens the about page in the module folder beside the
// executable, by its full path. The program is built with that folder
// beside it, as the packages install it, in a folder whose name is not
// ASCII.
#include "framework/application.h"
#include "framework/form.h"
#include "framework/wide_text.h"
#include "host/kestrunef.h"
#include "host/web_link.h"
#include "shared/system_calls.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

struct Opened {
    int calls = 0;
    std::wstring operation, file;
    bool parameters = false, directory = false;
    INT show = -1;
};
Opened opened;

HINSTANCE WINAPI RecordOpen(HWND, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory,
                            INT show)
{
    ++opened.calls;
    opened.operation = operation ? operation : L"(null)";
    opened.file = file ? file : L"(null)";
    opened.parameters = parameters != nullptr;
    opened.directory = directory != nullptr;
    opened.show = show;
    return reinterpret_cast<HINSTANCE>(INT_PTR(42));  // above 32: success
}

std::wstring ExecutableFolder()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring exe = path;
    return exe.substr(0, exe.rfind(L'\\') + 1);
}

std::string Contents(const std::wstring& path)
{
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "";
    std::string text(GetFileSize(file, nullptr), '\0');
    DWORD read = 0;
    ReadFile(file, text.data(), DWORD(text.size()), &read, nullptr);
    CloseHandle(file);
    text.resize(read);
    return text;
}

TEST(AboutLink, ReadsAboutKestruneAndOpensTheInstalledPageByItsFullPath)
{
    ASSERT_EQ(kWebAddress, std::string());  // this program's build has no web address
    ASSERT_GT(Utf8Text(ExecutableFolder()).size(),
              ExecutableFolder().size());  // the folder's name is not ASCII

    TApplication app;
    SystemCalls system = RealSystemCalls();
    system.shellExecute = RecordOpen;
    TForm* main = nullptr;
    app.CreateForm(main);
    TForm1* form = new TForm1(&app, CommandLine{}, system);
    form->Show();
    EXPECT_EQ(form->Label2->Caption(), "About Kestrune");

    opened = Opened{};
    form->Label2Click(form->Label2);
    EXPECT_EQ(opened.calls, 1);
    EXPECT_EQ(opened.operation, L"open");
    EXPECT_EQ(opened.file, ExecutableFolder() + L"Orvanel\\about.html");
    EXPECT_FALSE(opened.parameters);
    EXPECT_FALSE(opened.directory);
    EXPECT_EQ(opened.show, SW_SHOWNORMAL);
    EXPECT_FALSE(form->Visible());

    // The page is there: a static page about Kestrune, with no scripts.
    const std::string page = Contents(opened.file);
    EXPECT_NE(page.find("<title>About Kestrune</title>"), std::string::npos);
    EXPECT_NE(page.find("Permission is hereby granted"), std::string::npos);
    EXPECT_EQ(page.find("<script"), std::string::npos);
}

}  // namespace
