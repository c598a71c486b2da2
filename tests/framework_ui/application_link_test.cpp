// The application link: what forms and controls reach of the application,
// with the application installed, with a stand-in installed, and with none.
#include "framework/application_link.h"

#include "framework/application.h"
#include "framework/control.h"
#include "framework/controls.h"
#include "framework/form.h"
#include "framework/sysutils.h"
#include "tests/framework_ui/ui_probes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <new>
#include <string>
#include <vector>

namespace {

using ui_probes::BoxReader;

// Stands in for the application: a window of its own as the owner, and a
// record of what the framework told it.
class LinkProbe : public TApplicationLink {
public:
    // A popup of no size that is never shown: it only has to be a real window, so that forms can
    // have it as their owner.
    LinkProbe()
        : owner_(CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr))
    {}
    // Windows destroys owned windows along with their owner, so forms made under the probe have to
    // be gone before it is.
    ~LinkProbe() { DestroyWindow(owner_); }

    HWND OwnerWindow() const override { return owner_; }
    void ReportException(const Exception& e) override { reported.push_back(e.Message()); }
    // Records the question whatever the answer. True means the link has dealt with the close and
    // the form stays as it is; false lets the form hide itself.
    bool FormClosing(TForm& form) override
    {
        closing.push_back(&form);
        return takesClose;
    }
    void FormDestroying(TForm& form) override { destroying.push_back(&form); }

    std::vector<std::string> reported;
    std::vector<TForm*> closing, destroying;
    bool takesClose = false;

private:
    HWND owner_;
};

// A probe installed for one test.
class ApplicationLinkTest : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so no test works with a link other
    // than the probe.
    void SetUp() override { ASSERT_TRUE(InstallApplicationLink(&probe)); }
    void TearDown() override
    {
        // The link is shared by the whole process. Other tests begin by expecting none, so it has
        // to be cleared after each test.
        UninstallApplicationLink(&probe);
        EXPECT_EQ(ApplicationLink(), nullptr);
    }
    LinkProbe probe;
};

TEST(ApplicationLink, TheApplicationIsTheLinkWhileItLives)
{
    EXPECT_EQ(ApplicationLink(), nullptr);
    {
        TApplication app;
        std::vector<std::string> handled;
        app.OnException = [&](TObject* sender, const Exception& e) {
            EXPECT_EQ(sender, &app);
            handled.push_back(e.Message());
        };
        TApplicationLink* link = ApplicationLink();
        ASSERT_NE(link, nullptr);
        EXPECT_TRUE(IsWindow(link->OwnerWindow()));
        // Reporting through the link must end in the application's OnException, with the
        // application as sender.
        link->ReportException(Exception("reported"));
        EXPECT_EQ(handled, std::vector<std::string>{"reported"});
        {
            // Checked both while the second application lives and after it is gone: neither its
            // construction nor its destruction may touch the link.
            TApplication second;  // leaves the installed application as it is
            EXPECT_EQ(ApplicationLink(), link);
        }
        EXPECT_EQ(ApplicationLink(), link);
    }
    EXPECT_EQ(ApplicationLink(), nullptr);
}

TEST(ApplicationLink, ClosingTheMainFormEndsTheLoopAndAnotherFormHides)
{
    TApplication app;
    auto* main = new TForm(&app);
    app.SetMainForm(main);
    auto* other = new TForm(&app);
    other->Show();
    int idles = 0;
    app.OnIdle = [&](TObject*, bool&) {
        // Only the first idle call acts. The other form's close is sent, so its effect can be
        // checked on the spot; the main form's close is posted, so the running loop has to fetch
        // it and then end.
        if (++idles == 1) {
            SendMessageA(other->Handle(), WM_CLOSE, 0, 0);
            EXPECT_FALSE(app.Terminated());
            PostMessageA(main->Handle(), WM_CLOSE, 0, 0);
        }
    };
    ui_probes::Watchdog watchdog(std::chrono::seconds(5));
    app.Run();
    EXPECT_FALSE(watchdog.Fired()) << "closing the main form did not end the loop";
    EXPECT_TRUE(app.Terminated());
    EXPECT_TRUE(main->Visible());  // the application took the close
    EXPECT_FALSE(other->Visible());
    // Deleted by hand while the application still lives, since otherwise nothing could look at
    // MainForm() afterwards.
    delete main;
    EXPECT_EQ(app.MainForm(), nullptr);  // a destroyed main form is forgotten
}

TEST_F(ApplicationLinkTest, TopLevelWindowsAreOwnedByTheLinksWindow)
{
    TForm form(nullptr);
    // Owner and parent are different relations in Windows: a top-level form has an owner, while
    // the panel is a child window whose parent is the form.
    EXPECT_EQ(GetWindow(form.Handle(), GW_OWNER), probe.OwnerWindow());
    TPanel panel(&form, &form);
    EXPECT_EQ(GetParent(panel.Handle()), form.Handle());
}

TEST_F(ApplicationLinkTest, ExceptionsFromEventsReachTheInstalledSink)
{
    TForm form(nullptr);
    TButton button(&form, &form);
    // Three kinds of event throw, the last one a standard exception. Each must be caught inside
    // the framework, because a window procedure is called by Windows and no exception may pass
    // through it.
    button.OnClick = [](TObject*) { throw Exception("click"); };
    form.OnKeyDown = [](TObject*, WORD& key, TShiftState) { throw Exception("key " + std::to_string(key)); };
    form.OnResize = [](TObject*) { throw std::bad_alloc(); };
    button.Click();
    SendMessageA(form.Handle(), WM_KEYDOWN, 'K', 0);
    // The width has to change really, or there would be no resize to report. The key above arrives
    // as 75, the code of 'K'.
    form.SetBounds(form.Left(), form.Top(), form.Width() + 10, form.Height());
    EXPECT_EQ(probe.reported, (std::vector<std::string>{"click", "key 75", "Out of memory"}));
}

TEST_F(ApplicationLinkTest, ClosingAFormAsksTheLinkFirst)
{
    TForm form(nullptr);
    form.Show();
    // The first close is taken by the link, so the form must stay visible both in its own state
    // and in that of its window.
    probe.takesClose = true;
    form.Close();
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(IsWindowVisible(form.Handle()));
    probe.takesClose = false;
    SendMessageA(form.Handle(), WM_CLOSE, 0, 0);  // the title bar's close button
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(IsWindowVisible(form.Handle()));
    // Two entries: Close() and WM_CLOSE take the same path, and the link is asked each time.
    EXPECT_EQ(probe.closing, (std::vector<TForm*>{&form, &form}));
}

TEST_F(ApplicationLinkTest, ADestroyedFormTellsTheLink)
{
    auto* form = new TForm(nullptr);
    auto* owned = new TForm(form);  // deleted by its owner
    delete form;
    // The owned form is reported before its owner. Both objects are gone by now, so the pointers
    // may be compared but not followed.
    EXPECT_EQ(probe.destroying, (std::vector<TForm*>{owned, form}));
}

TEST(ApplicationLink, WithNothingInstalledFormsHaveNoOwnerAndExceptionsABareBox)
{
    ASSERT_EQ(ApplicationLink(), nullptr);
    TForm form(nullptr);
    EXPECT_EQ(GetWindow(form.Handle(), GW_OWNER), nullptr);
    form.Show();
    form.Close();
    EXPECT_FALSE(form.Visible());

    TButton button(&form, &form);
    button.OnClick = [](TObject*) { throw Exception("no application"); };
    // Made before the click, because a message box holds its caller until it is closed, and
    // nothing after the click could run to read it.
    BoxReader reader(GetCurrentProcessId());
    button.Click();
    reader.Wait();
    // The caption is empty because there is no application to take a title from.
    EXPECT_EQ(reader.caption, "");
    EXPECT_EQ(reader.text, "no application");
    EXPECT_TRUE(reader.hasOk);
}

}  // namespace
