// The module functions through which the host learns what the saver module
// needs.
#pragma once

#include "framework/strings.h"
#include "glview/requirements.h"

#include <string>

std::string SaverName();
bool SaverUsesDesktop();
bool SaverHasSoundOption();
Requirements SaverRequirements();
bool SaverHasCustomStrings();
void SaverDefaultStrings(TStrings& strings);
void SaverParseStrings(TStrings& strings);
bool SaverNeedsDataFile();
