// Resource names shared by the resource script and the code.
#pragma once

#define IDI_KESTRUNE 1
#define IDB_PREVIEW_LOGO 101
#define IDS_DESCRIPTION 1  // the name Windows lists the screen saver under
