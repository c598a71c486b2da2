// The monitors beside the primary one during a full-screen run, one record
// each. Windows starts one saver process for all monitors; the intro plays
// on the primary monitor while every other one is covered in black, so
// that the desktop is not left readable there, and input there ends the
// run as on the run's window. Once the checks have passed, each monitor
// with a picture gets a view on its cover, on which it turns its own part
// of the desktop. The primary monitor is the run's window's, and no record.
#pragma once

#include "framework/form.h"
#include "glview/gl_view.h"
#include "host/desktop_capture.h"
#include "host/desktop_pictures.h"
#include "module/saver.h"
#include "module/turning_desktop.h"
#include "shared/system_calls.h"

#include <memory>
#include <string>
#include <vector>

struct OtherMonitor {
    // The display device's name: what tells the monitor from another as
    // the layout changes.
    std::string device;
    // A black, borderless, topmost window without a cursor over the
    // monitor, whose keys, buttons and mouse moves raise the run's window's
    // own input events.
    std::unique_ptr<TForm> cover;
    // Its own part of the desktop (or the wallpaper as laid out on it), at
    // its own resolution, until the turning desktop takes it; none for a
    // monitor that came after the capture, or a module that does not show
    // the desktop.
    DesktopSnapshot picture;
    // A view on the cover once the checks have passed, for a monitor with
    // a picture; none where it could not be made: the monitor stays black.
    // Declared after the cover, so that it goes first.
    std::unique_ptr<GlView> view;
    // Its Saver, which the turning desktop owns; none while it turns
    // nothing.
    const Saver* turn = nullptr;
};

using OtherMonitors = std::vector<std::unique_ptr<OtherMonitor>>;

// A record for each monitor of `monitors` but the primary one, in their
// order, each with its own picture from `pictures` (none without them),
// then each covered: every picture is taken before the first cover shows.
OtherMonitors CoverOtherMonitors(const TForm& window, const std::vector<DisplayMonitor>& monitors,
                                 DesktopPictures* pictures);

// A double-buffered view on the cover of each monitor that has a picture,
// through `system`; one whose view cannot be made stays black. The last
// view made is left current.
void MakeViews(OtherMonitors& others, const SystemCalls& system);

// The records after a display change, by the monitors' device names: a
// monitor gone goes with its Saver first (off `turning`, when there is
// one), then its view and its cover; one that came (or stopped being the
// primary) gets a black cover without a picture; each cover is placed on
// its monitor.
void FollowMonitors(OtherMonitors& others, const TForm& window, const std::vector<DisplayMonitor>& monitors,
                    TurningDesktop* turning);
