// Reading logo.dat (JPEG decoding included) against libjpeg-turbo's djpeg
// decoding the same three pictures, measured side by side in one run.
//
// djpeg decodes one file per process, so its figure is the time of a djpeg
// run on each picture less the time of a djpeg run on an 8 x 8 picture: the
// process start, the library's loading and the output's setup are not
// decoding. The archive is read in this process. Each round measures the
// three in turn; the medians over all rounds give the ratio.
//   usage: archive_bench LOGO.dat DJPEG TINY.jpg PICTURE.jpg...
#include "content/datfile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs djpeg on the picture, its output thrown away; the wall time in us.
double TimeDjpeg(const std::string& djpeg, const std::string& picture)
{
    std::vector<std::string> args = {djpeg, "-outfile", "/dev/null", picture};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const Clock::time_point start = Clock::now();
    pid_t pid;
    if (posix_spawn(&pid, djpeg.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", djpeg.c_str());
        std::exit(2);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double elapsed = Since(start);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed on %s\n", djpeg.c_str(), picture.c_str());
        std::exit(2);
    }
    return elapsed;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: archive_bench LOGO.dat DJPEG TINY.jpg PICTURE.jpg...\n");
        return 2;
    }
    const std::string archive = argv[1], djpeg = argv[2], tiny = argv[3];
    const std::vector<std::string> pictures(argv + 4, argv + argc);
    constexpr int Rounds = 200;
    constexpr double Limit = 1.2;

    std::vector<double> reader, decoder, startup;
    for (int round = 0; round < Rounds; ++round) {
        const Clock::time_point start = Clock::now();
        {
            const DatFile dat(archive);
            if (dat.entryNames.Count() != int(pictures.size())) {
                std::fprintf(stderr, "%s holds %d entries, expected %zu\n", archive.c_str(),
                             dat.entryNames.Count(), pictures.size());
                return 2;
            }
        }
        reader.push_back(Since(start));

        double full = 0, bare = 0;
        for (const std::string& picture : pictures) {
            full += TimeDjpeg(djpeg, picture);
            bare += TimeDjpeg(djpeg, tiny);
        }
        decoder.push_back(full);
        startup.push_back(bare);
    }

    const double ours = Median(reader);
    const double theirs = Median(decoder) - Median(startup);
    std::printf("reading %s: %.0f us (median of %d)\n", archive.c_str(), ours, Rounds);
    std::printf("djpeg on its %zu pictures: %.0f us, less %.0f us of process start: %.0f us\n",
                pictures.size(), Median(decoder), Median(startup), theirs);
    if (theirs <= 0) {
        std::printf("djpeg's decoding time is lost in its start-up noise; no ratio\n");
        return 1;
    }
    const double ratio = ours / theirs;
    std::printf("ratio %.2f (limit %.2f): %s\n", ratio, Limit, ratio <= Limit ? "ok" : "too slow");
    return ratio <= Limit ? 0 : 1;
}
