#include "host/module_folder.h"

#include "framework/files.h"

#include "framework/application.h"
#include "module/saver_module.h"

std::string ModuleFolder()
{
    // The executable's folder: its path up to the last backslash.
    const std::string exe = Application->ExeName();
    return exe.substr(0, exe.rfind('\\') + 1) + SaverName();
}

void EnterModuleFolder()
{
    SetCurrentDir(ModuleFolder());
}
