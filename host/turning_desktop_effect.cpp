#include "host/turning_desktop_effect.h"

#include "framework/files.h"
#include "framework/sysutils.h"
#include "module/saver_module.h"

#include <cstdlib>
#include <ctime>

std::unique_ptr<Saver> MakeTurningDesktop(GLV* view, TBitmap* desktop, float aspect,
                                          std::int32_t triangleRate, std::uint32_t (*ticks)())
{
    auto saver = std::make_unique<Saver>(ticks);
    std::srand(unsigned(std::time(nullptr)));
    saver->glView = view;
    saver->deskBitmap = desktop;
    saver->desktopAspect = aspect;
    saver->quadric.reset(gluNewQuadric());
    saver->triangleRate = triangleRate;

    const std::string dataFileName = SaverName() + ".dat";
    if (FileExists(dataFileName))
        saver->dataFile = std::make_unique<DatFile>(dataFileName);
    else if (SaverNeedsDataFile())
        throw Exception("Can't find " + dataFileName);
    return saver;
}
