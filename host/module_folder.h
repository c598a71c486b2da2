// The saver module's folder: the folder named after the module inside the
// executable's folder, where the module's data and the about page live.
#pragma once

#include <string>

// Its full path in UTF-8, without a final backslash. It need not exist.
std::string ModuleFolder();

// Makes the module folder the current directory; when it does not exist,
// the run goes on in the inherited one.
void EnterModuleFolder();
