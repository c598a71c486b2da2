// The settings dialog's link: the build's web address, or the about page.
#include "host/web_link.h"

#include "framework/application.h"
#include "module/saver_module.h"

namespace {

// Written beside logo.dat by the build (assets/about.html.in).
const char kAboutPage[] = "about.html";

}  // namespace

WebLink MakerLink()
{
    if (kWebAddress[0] != '\0') return {kWebAddress, kWebAddress};
    const std::string exe = Application->ExeName();
    const std::string folder = exe.substr(0, exe.rfind('\\') + 1);
    return {"About Kestrune", folder + SaverName() + "\\" + kAboutPage};
}
