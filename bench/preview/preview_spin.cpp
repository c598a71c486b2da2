// The preview as it was before it waited between copies: kestrune.scr's own
// entry, with an idle handler that copies the logo on every idle call and
// never lets the message loop wait. The reference the preview's CPU time is
// measured beside.
#include "framework/application.h"
#include "framework/sysutils.h"
#include "host/entry.h"
#include "host/kestrunef.h"

namespace {

void CopyOnEveryIdle(TObject* sender, bool& done)
{
    Form1->AppIdle(sender, done);
    Application->OnIdle = CopyOnEveryIdle;  // the preview's idle hands over to its timer
    done = false;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    RunKestrune(RealSystemCalls(), [] {
        if (Application->OnIdle) Application->OnIdle = CopyOnEveryIdle;
    });
    return 0;
}
