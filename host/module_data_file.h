// The saver module's own data file, which the module's Saver is given.
#pragma once

#include "content/datfile.h"

#include <memory>

// "<module name>.dat" from the current folder (the module's folder), read
// when it exists; none when it does not and the module can do without it.
// Raises "Can't find <name>.dat" when the module needs it and it is
// missing, and the reader's errors when it cannot be read.
std::unique_ptr<DatFile> ReadModuleDataFile();
