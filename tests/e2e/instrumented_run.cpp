/*
 * Turns a run's report file into event lines that tests match, and stores a mode of another depth
 * before each InsideRun test.
 */
#include "instrumented_run.h"

#include <fstream>

std::vector<std::string> Events(const std::string& report)
{
    // Stays empty when the report cannot be opened, so a caller may poll before the file exists.
    std::vector<std::string> events;
    std::ifstream file(report);
    for (std::string line; std::getline(file, line);) events.push_back(line);
    return events;
}

bool InOrder(const std::vector<std::string>& events, const std::vector<std::string>& expected)
{
    size_t next = 0;
    // One forward pass: an event meets only the next expected entry, so an entry listed twice
    // needs two events.
    for (const std::string& event : events)
        if (next < expected.size() && event == expected[next]) ++next;
    return next == expected.size();
}

bool Has(const std::vector<std::string>& events, const std::string& prefix)
{
    // "mode" matches "mode 16", whatever the depth.
    for (const std::string& event : events)
        if (event.compare(0, prefix.size(), prefix) == 0) return true;
    return false;
}

std::string Bits(const char* event, DWORD bits)
{
    return std::string(event) + " " + std::to_string(bits);
}

std::string Printed(const std::vector<std::string>& events)
{
    std::string text;
    for (const std::string& event : events) text += event + "; ";
    return text;
}

void InsideRun::SetUp()
{
    ForgetSettings();
    other = ModeOfAnotherDepth();
    ASSERT_NE(other.entry, 0u) << "the display offers no mode of another depth";
    ASSERT_TRUE(StoreSettings(other.entry));
    desktop = CurrentBitsPerPel();
    char path[MAX_PATH];
    GetFullPathNameA("instrumented_report.txt", MAX_PATH, path, nullptr);
    report = path;
    // Events left by an earlier run would otherwise pass for this one's.
    DeleteFileA(report.c_str());
}

void InsideRun::TearDown()
{
    ForgetSettings();
}
