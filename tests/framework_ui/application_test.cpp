// The application's loop: idle handling, termination, exceptions from
// handlers, the error box and its time, the application window, the
// executable's path.
#include "framework/application.h"

#include "framework/control.h"
#include "framework/controls.h"
#include "framework/form.h"
#include "framework/system_error.h"
#include "framework/sysutils.h"
#include "framework/timer.h"
#include "tests/framework_ui/ui_probes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using ui_probes::BoxReader;
using ui_probes::Watchdog;

// Collects the reported messages in order, so that a test can compare the whole sequence. The
// handler keeps a pointer to the recorder, which therefore must not move while errors can arrive.
struct Recorder {
    std::vector<std::string> messages;
    void Attach(TApplication& app)
    {
        app.OnException = [this](TObject*, const Exception& e) { messages.push_back(e.Message()); };
    }
};

TEST(ApplicationTest, IsTheGlobalApplicationWhileItLives)
{
    {
        TApplication app;
        EXPECT_EQ(Application, &app);
        // The application's hidden window serves as the owner for its forms, and SetTitle has to
        // reach that window's text as well.
        const HWND window = ApplicationLink()->OwnerWindow();
        EXPECT_TRUE(IsWindow(window));
        EXPECT_FALSE(IsWindowVisible(window));
        app.SetTitle("Kestrune");
        char title[32] = {};
        GetWindowTextA(window, title, sizeof title);
        EXPECT_STREQ(title, "Kestrune");
    }
    EXPECT_EQ(Application, nullptr);
}

TEST(ApplicationTest, IdleLeftNotDoneRunsAgainWithoutMessages)
{
    TApplication app;
    int calls = 0;
    app.OnIdle = [&](TObject* sender, bool& done) {
        EXPECT_EQ(sender, &app);
        EXPECT_TRUE(done);  // every call starts with done set
        // Clearing done asks for another call at once. No message is posted here, so a loop that
        // waited in spite of this would never reach 200 calls, and the watchdog would have to end
        // it.
        done = false;
        if (++calls == 200) app.Terminate();
    };
    Watchdog watchdog(5s);
    app.Run();
    EXPECT_FALSE(watchdog.Fired()) << "the loop waited for a message";
    EXPECT_EQ(calls, 200);
    EXPECT_TRUE(app.Terminated());
}

TEST(ApplicationTest, IdleLeftDoneWaitsForTheNextMessage)
{
    TApplication app;
    int calls = 0;
    // Leaves done set, so after each call the loop has to wait until a message arrives.
    app.OnIdle = [&](TObject*, bool&) { ++calls; };
    // Taken here, on the thread that runs the loop; inside the lambda the call would give the
    // poster's own id.
    DWORD thread = GetCurrentThreadId();
    std::thread poster([thread] {
        for (int i = 0; i < 3; ++i) {
            // The pauses let the loop empty its queue between messages, so that each message can
            // bring an idle call of its own.
            std::this_thread::sleep_for(100ms);
            PostThreadMessageA(thread, WM_NULL, 0, 0);
        }
        std::this_thread::sleep_for(100ms);
        // Ends Run by the message alone, with no call of Terminate.
        PostThreadMessageA(thread, WM_QUIT, 0, 0);
    });
    app.Run();
    // A std::thread that is destroyed while still joinable ends the program.
    poster.join();
    // One idle call per emptied queue: the first, then one per message.
    EXPECT_GE(calls, 1);
    // Four calls are expected, one at the start and three for the posted messages. The limit
    // leaves room for a few stray messages, yet a loop that spins would go far beyond it.
    EXPECT_LE(calls, 6);
}

TEST(ApplicationTest, TerminateBeforeRunEndsAtOnceAndShowsNothing)
{
    TApplication app;
    auto* form = new TForm(&app);
    app.SetMainForm(form);
    int idles = 0;
    app.OnIdle = [&](TObject*, bool&) { ++idles; };
    // The request must outlast the start of Run: a loop that cleared it on entry would show the
    // form and then wait for messages.
    app.Terminate();
    app.Run();
    EXPECT_EQ(idles, 0);
    EXPECT_FALSE(IsWindowVisible(form->Handle()));
}

TEST(ApplicationTest, RunShowsTheMainForm)
{
    TApplication app;
    auto* form = new TForm(&app);
    app.SetMainForm(form);
    // Run shows the main form only; this one belongs to the same application and must stay hidden.
    auto* second = new TForm(&app);
    bool shown = false;
    app.OnIdle = [&](TObject*, bool&) {
        // Read from within the loop, since the question is whether the form is visible while the
        // application runs.
        shown = IsWindowVisible(form->Handle()) != 0;
        app.Terminate();
    };
    app.Run();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(IsWindowVisible(second->Handle()));
}

TEST(ApplicationTest, ExceptionFromIdleIsReportedAndTheLoopGoesOn)
{
    TApplication app;
    Recorder recorder;
    recorder.Attach(app);
    int calls = 0;
    app.OnIdle = [&](TObject*, bool& done) {
        // Set before the throw, so the loop goes on to the next call without waiting for a
        // message. Calls 1 and 2 throw and the third terminates, which leaves two messages.
        done = false;
        if (++calls < 3) throw Exception("idle failed " + std::to_string(calls));
        app.Terminate();
    };
    Watchdog watchdog(5s);
    app.Run();
    EXPECT_FALSE(watchdog.Fired());
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(recorder.messages, (std::vector<std::string>{"idle failed 1", "idle failed 2"}));
}

TEST(ApplicationTest, ExceptionsFromEventHandlersAreReportedAndTheLoopGoesOn)
{
    TApplication app;
    Recorder recorder;
    recorder.Attach(app);
    auto* form = new TForm(&app);
    app.SetMainForm(form);
    auto* button = new TButton(form, form);
    button->OnClick = [](TObject*) { throw Exception("click"); };
    form->OnKeyDown = [](TObject*, WORD& key, TShiftState) { throw Exception("key " + std::to_string(key)); };
    form->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int x, int y) {
        throw Exception("mouse " + std::to_string(x) + "," + std::to_string(y));
    };
    // Moves of the real mouse may reach the form as well, so only one exact position throws.
    form->OnMouseMove = [](TObject*, TShiftState, int x, int y) {
        if (x == 3 && y == 4) throw Exception("move");  // the one posted below
    };
    auto* timer = new TTimer(form);
    timer->SetInterval(20);
    int ticks = 0;
    timer->OnTimer = [&](TObject*) {
        // Terminate does not leave the handler, so the second tick still throws, and "timer" is
        // recorded twice.
        if (++ticks == 2) app.Terminate();
        throw Exception("timer");
    };

    // Sent rather than posted, so the click is handled before Run starts and comes first in the
    // record.
    SendMessageA(form->Handle(), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED),
                 reinterpret_cast<LPARAM>(button->Handle()));
    // Posted messages are fetched before WM_TIMER, which Windows delivers only when nothing else
    // is waiting. That puts the key, the button and the move ahead of the ticks. The key is
    // reported as 81, the code of 'Q'.
    PostMessageA(form->Handle(), WM_KEYDOWN, 'Q', 0);
    PostMessageA(form->Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(7, 9));
    PostMessageA(form->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(3, 4));
    Watchdog watchdog(5s);
    app.Run();
    // Set only after the loop has ended, so that no earlier change of size adds an entry; "resize"
    // must be the last one.
    form->OnResize = [](TObject*) { throw Exception("resize"); };
    form->SetBounds(form->Left(), form->Top(), form->Width() + 10, form->Height());

    EXPECT_FALSE(watchdog.Fired());
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(recorder.messages,
              (std::vector<std::string>{"click", "key 81", "mouse 7,9", "move", "timer", "timer", "resize"}));
}

TEST(ApplicationTest, ProcessMessagesHandlesWhatIsPendingAndReturns)
{
    TApplication app;
    auto* form = new TForm(&app);
    app.SetMainForm(form);
    int keys = 0;
    form->OnKeyDown = [&](TObject*, WORD&, TShiftState) { ++keys; };
    for (int i = 0; i < 3; ++i) PostMessageA(form->Handle(), WM_KEYDOWN, 'A', 0);
    // Runs outside Run: it must take all three keys from the queue, return once the queue is
    // empty, and leave the application unterminated.
    app.ProcessMessages();
    EXPECT_EQ(keys, 3);
    EXPECT_FALSE(app.Terminated());
}

TEST(ApplicationTest, ShowExceptionShowsTheMessageUnderTheTitle)
{
    TApplication app;
    app.SetTitle("Kestrune");
    // Has to be in place before ShowException, which returns only after the box has been closed.
    BoxReader reader(GetCurrentProcessId());
    app.ShowException(Exception("'abc' is not a valid integer value"));
    reader.Wait();
    EXPECT_EQ(reader.caption, "Kestrune");
    EXPECT_EQ(reader.text, "'abc' is not a valid integer value");
    EXPECT_TRUE(reader.hasOk);
}

TEST(ApplicationTest, ShowExceptionShowsTheSystemsReasonOnALineBelow)
{
    TApplication app;
    app.SetTitle("Kestrune");
    BoxReader reader(GetCurrentProcessId());
    app.ShowException(SystemError("CreateWindowEx failed for KestruneForm", ERROR_NOT_ENOUGH_MEMORY));
    reader.Wait();
    // Asked of the system at run time, because the wording depends on the Windows language.
    const std::string reason = SystemErrorText(ERROR_NOT_ENOUGH_MEMORY);
    // With an empty reason the box would show no second line, and the comparison below would
    // expect a line break that is not there.
    ASSERT_FALSE(reason.empty());
    EXPECT_EQ(reader.caption, "Kestrune");
    EXPECT_EQ(reader.text, "CreateWindowEx failed for KestruneForm\n" + reason);
}

// An error box set to end by itself ends once it has been up that long,
// with nobody pressing OK; one without a time is still up long after that,
// waiting for OK.
TEST(ApplicationTest, AnErrorBoxEndsByItselfAfterItsTimeOrWaitsForOk)
{
    struct Case {
        const char* what;
        DWORD closeAfter;
    } cases[] = {{"ends after 300 ms", 300}, {"waits for OK", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TApplication app;
        app.SetTitle("Kestrune");
        app.CloseErrorBoxesAfter(c.closeAfter);
        BoxReader reader(GetCurrentProcessId(), 2s);
        app.ShowException(Exception("Change resolution failed!"));
        const auto gone = std::chrono::steady_clock::now();
        reader.Wait();
        EXPECT_EQ(reader.caption, "Kestrune");
        EXPECT_EQ(reader.text, "Change resolution failed!");
        EXPECT_EQ(reader.pressed, c.closeAfter == 0);
        if (c.closeAfter) {
            // Found a little after it came up, and gone once its time is up.
            const auto up = std::chrono::duration_cast<std::chrono::milliseconds>(gone - reader.found);
            EXPECT_GE(up, std::chrono::milliseconds(c.closeAfter) - 100ms);
            EXPECT_LT(up, 2s);
        }
    }
}

// A box shown while another is up, from an event that the outer box's loop
// delivers: each ends by its own time, the outer one once the inner one has
// gone, and nobody presses OK.
TEST(ApplicationTest, AnErrorBoxInsideAnotherEndsAndSoDoesTheOuterOne)
{
    TApplication app;
    app.CloseErrorBoxesAfter(300);
    auto* form = new TForm(&app);
    auto* timer = new TTimer(form);
    timer->SetInterval(100);
    int inner = 0;
    timer->OnTimer = [&](TObject*) {
        timer->SetEnabled(false);
        ++inner;
        app.ShowException(Exception("inner"));
    };
    const auto shown = std::chrono::steady_clock::now();
    Watchdog watchdog(10s);
    app.ShowException(Exception("outer"));
    const auto up = std::chrono::steady_clock::now() - shown;
    EXPECT_FALSE(watchdog.Fired()) << "a box waited for OK";
    EXPECT_EQ(inner, 1);
    // The inner box came 100 ms after the outer one and stayed its 300.
    EXPECT_GE(up, 350ms);
    EXPECT_LT(up, 5s);
}

TEST(ApplicationTest, ExeNameIsTheExecutablesPath)
{
    TApplication app;
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    // The full path, not the bare file name.
    EXPECT_EQ(app.ExeName(), path);
}

}  // namespace
