// The settings dialog's link, at its foot: the maker's web address when the
// build has one (the CMake setting KESTRUNE_WEB_ADDRESS), otherwise the about
// page that both packages install in the module folder.
#pragma once

#include <string>

// The build's web address, from a source file that CMake writes
// (web_address.cpp.in); empty when the build has none.
extern const char kWebAddress[];

struct WebLink {
    std::string caption;  // the label's text
    std::string target;   // what the link opens: the address, or the page's full path in UTF-8
};

// The link of this build. The about page is opened by its full path: the
// executable's folder, the module's folder and the page's name.
WebLink MakerLink();
