// The settings dialog's link: the build's web address, or the about page.
#include "host/web_link.h"

#include "host/module_folder.h"

namespace {

// Written beside logo.dat by the build (assets/about.html.in).
const char kAboutPage[] = "about.html";

}  // namespace

WebLink MakerLink()
{
    if (kWebAddress[0] != '\0') return {kWebAddress, kWebAddress};
    return {"About Kestrune", ModuleFolder() + "\\" + kAboutPage};
}
