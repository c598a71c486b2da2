// The installed application link: one per process, on the GUI thread.
#include "framework/application_link.h"

namespace {
TApplicationLink* installed = nullptr;
}

TApplicationLink* ApplicationLink()
{
    return installed;
}

bool InstallApplicationLink(TApplicationLink* link)
{
    if (installed) return false;
    installed = link;
    return true;
}

void UninstallApplicationLink(TApplicationLink* link)
{
    if (installed == link) installed = nullptr;
}
