// Times the settings dialog's opening, as a settings run (/c) opens it, with
// a stored "customize" of short items of 1 KB, 100 KB and 1 MB, beside its
// opening with an empty one in the same run: the stored text read into the
// settings' list, the dialog made with its memo filled, prepared, shown and
// painted. Prints the median of three of each and its ratio to the empty
// one's.
#include "bench/support/timing.h"
#include "framework/application.h"
#include "host/settings.h"
#include "host/settings_run.h"
#include "shared/system_calls.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 3;

// Comma text of two-letter items, `size` bytes long or one item more.
std::string ShortItems(std::size_t size)
{
    std::string text;
    while (text.size() < size) text += text.empty() ? "ab" : ",ab";
    return text;
}

double OpeningSeconds(const std::string& customize)
{
    const double start = Seconds();
    Settings settings;
    settings.customStrings.SetCommaText(customize);
    SettingsRun run(settings, RealSystemCalls());
    run.Dialog().Show();
    UpdateWindow(run.Dialog().Handle());
    return Seconds() - start;
}

}  // namespace

int main()
{
    TApplication application;
    application.SetTitle("Kestrune");
    struct Size {
        const char* name;
        std::size_t bytes;
    } sizes[] = {{"empty", 0}, {"1 KB", 1u << 10}, {"100 KB", 100u << 10}, {"1 MB", 1u << 20}};
    OpeningSeconds("");  // what a first dialog loads, loaded for all
    std::printf("%-9s %9s %12s %9s\n", "customize", "items", "opening ms", "ratio");
    double emptyMs = 0;
    for (const Size& size : sizes) {
        const std::string customize = ShortItems(size.bytes);
        std::vector<double> opening;
        for (int run = 0; run < kRuns; ++run) opening.push_back(OpeningSeconds(customize));
        const double ms = Median(opening) * 1000;
        if (size.bytes == 0) emptyMs = ms;
        std::printf("%-9s %9zu %12.1f %9.1f\n", size.name, (customize.size() + 1) / 3, ms, ms / emptyMs);
    }
    return 0;
}
