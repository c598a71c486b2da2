#include "host/turning_desktop_effect.h"

#include "framework/files.h"
#include "framework/sysutils.h"
#include "module/saver_module.h"

#include <cstdlib>
#include <ctime>

std::unique_ptr<Saver> MakeTurningDesktop(GlView& view, TBitmap& desktop, float aspect,
                                          std::int32_t triangleRate, std::uint32_t (*ticks)())
{
    std::srand(unsigned(std::time(nullptr)));
    std::unique_ptr<DatFile> dataFile;
    const std::string dataFileName = SaverName() + ".dat";
    if (FileExists(dataFileName))
        dataFile = std::make_unique<DatFile>(dataFileName);
    else if (SaverNeedsDataFile())
        throw Exception("Can't find " + dataFileName);
    return std::make_unique<Saver>(view, desktop, aspect, triangleRate, std::move(dataFile), ticks);
}
