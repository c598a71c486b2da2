// The preview as it was before it waited between copies: kestrune.scr's own
// entry, with an idle handler that copies the logo on every idle call and
// never lets the message loop wait. The reference the preview's CPU time is
// measured beside.
#include "framework/application.h"
#include "framework/sysutils.h"
#include "host/entry.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    EntryHooks hooks;
    hooks.previewStarted = [](PreviewRun&) {
        const TIdleEvent previewIdle = Application->OnIdle;
        if (!previewIdle) return;
        // The preview's idle work hands over to its timer; this puts it back
        // after every call.
        Application->OnIdle = [previewIdle](TObject* sender, bool& done) {
            const TIdleEvent self = Application->OnIdle;
            previewIdle(sender, done);
            Application->OnIdle = self;
            done = false;
        };
    };
    RunKestrune(RealSystemCalls(), hooks);
    return 0;
}
