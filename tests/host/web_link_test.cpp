// The settings dialog's link in a build without a web address: it reads
// "About Kestrune" and opens the about page in the module folder beside the
// executable, by its full path. The program is built with that folder
// beside it, as the packages install it, and runs the same case again from
// a copy in a folder whose name is not ASCII.
#include "framework/application.h"
#include "framework/form.h"
#include "framework/wide_text.h"
#include "host/module_folder.h"
#include "host/settings.h"
#include "host/settings_dialog.h"
#include "host/web_link.h"
#include "shared/system_calls.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Opened {
    int calls = 0;
    std::wstring operation, file;
    bool parameters = false, directory = false;
    INT show = -1;
};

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

    TApplication app;
    Opened opened;
    SystemCalls system = RealSystemCalls();
    system.shellExecute = [&opened](HWND, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters,
                                    LPCWSTR directory, INT show) {
        ++opened.calls;
        opened.operation = operation ? operation : L"(null)";
        opened.file = file ? file : L"(null)";
        opened.parameters = parameters != nullptr;
        opened.directory = directory != nullptr;
        opened.show = show;
        return reinterpret_cast<HINSTANCE>(INT_PTR(42));  // above 32: success
    };
    app.SetMainForm(new TForm(&app));
    SettingsDialog* form = new SettingsDialog(&app, ReadSettings(false), system);
    form->Show();
    EXPECT_EQ(form->webLink->Caption(), "About Kestrune");

    form->OpenWebLink();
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

// The case above, from a copy of this program and its module folder in a
// folder named in Polish, Chinese and Greek.
TEST(AboutLink, OpensThePageFromAFolderWhoseNameIsNotAscii)
{
    wchar_t temp[MAX_PATH] = {};
    ASSERT_NE(GetTempPathW(MAX_PATH, temp), 0u);
    const std::wstring folder = std::wstring(temp) +
                                L"Za\u017c\u00f3\u0142\u0107 \u5f20\u4f1f \u03a9\u03bc\u03ad\u03b3\u03b1 " +
                                std::to_wstring(GetCurrentProcessId()) + L"\\";
    const std::wstring copy = folder + L"about_link_test.exe";
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW((folder + L"Orvanel").c_str(), nullptr));
    ASSERT_TRUE(CopyFileW(self, copy.c_str(), TRUE));
    ASSERT_TRUE(CopyFileW((ExecutableFolder() + L"Orvanel\\about.html").c_str(),
                          (folder + L"Orvanel\\about.html").c_str(), TRUE));

    // The copy reports in XML, which shows that it ran the case; GoogleTest
    // opens the report by a narrow path, which stays in the temporary folder.
    const std::wstring report =
        std::wstring(temp) + L"about_link_" + std::to_wstring(GetCurrentProcessId()) + L".xml";
    std::wstring commandLine = L"\"" + copy +
                               L"\" --gtest_filter=AboutLink.ReadsAboutKestrune* \"--gtest_output=xml:" +
                               report + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(CreateProcessW(copy.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &process));
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_EQ(exitCode, 0u) << "the copy's case failed";
    const std::string xml = Contents(report);
    EXPECT_NE(xml.find("<testsuites tests=\"1\" failures=\"0\""), std::string::npos) << xml;

    DeleteFileW(report.c_str());
    DeleteFileW((folder + L"Orvanel\\about.html").c_str());
    DeleteFileW(copy.c_str());
    RemoveDirectoryW((folder + L"Orvanel").c_str());
    RemoveDirectoryW(folder.c_str());
}

}  // namespace
