// The files a test saves to look at (its pictures), named in the evidence
// of its run: a test that runs in a lane finds the folder of its evidence
// in KESTRUNE_EVIDENCE (scripts/with-evidence.sh), whose saved.txt lists
// them by their Unix paths.
#pragma once

#include <string>

// Adds the file (a Windows path, relative ones from the current folder) to
// the list; nothing outside a run that keeps evidence.
void ListInEvidence(const std::string& path);
