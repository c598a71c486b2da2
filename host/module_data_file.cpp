/*
 * Reads the module's .dat file by a relative name, so the module folder must be made current
 * first.
 */
#include "host/module_data_file.h"

#include "framework/files.h"
#include "framework/sysutils.h"
#include "module/saver_module.h"

#include <string>

std::unique_ptr<DatFile> ReadModuleDataFile()
{
    const std::string name = SaverName() + ".dat";
    if (FileExists(name)) return std::make_unique<DatFile>(name);
    if (SaverNeedsDataFile()) throw Exception("Can't find " + name);
    return nullptr;
}
