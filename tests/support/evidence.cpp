#include "tests/support/evidence.h"

#include "tests/support/unix_command.h"

#include <cstdlib>
#include <fstream>

void ListInEvidence(const std::string& path)
{
    const char* evidence = std::getenv("KESTRUNE_EVIDENCE");
    if (!evidence || !*evidence) return;
    const std::string unixPath = UnixPath(path);
    // The folder is a Unix path: Wine shows the Unix file system as drive Z:.
    if (!unixPath.empty())
        std::ofstream("Z:" + std::string(evidence) + "/saved.txt", std::ios::app) << unixPath << '\n';
}
