// TForm1's design layout and its start-up: module folder, mode list,
// stored settings, and the dispatch to the run mode.
#include "host/kestrunef.h"

#include "framework/application.h"
#include "framework/bitmap.h"
#include "framework/canvas.h"
#include "framework/files.h"
#include "framework/graphics.h"
#include "framework/pixel_density.h"
#include "framework/system_error.h"
#include "host/fullscreen.h"
#include "host/module_folder.h"
#include "host/resource.h"
#include "host/web_link.h"
#include "module/saver_module.h"

namespace {

TFont DesignFont()
{
    TFont font;
    font.Name = "MS Sans Serif";
    font.Height = -11;
    font.Color = clWindowText;
    return font;
}

}  // namespace

TForm1::TForm1(TComponent* owner, const CommandLine& commandLine, const SystemCalls& system)
    : TForm(owner), run(commandLine, system)
{
    CreateComponents();
    try {
        // If the module folder does not exist, the run goes on in the
        // inherited current directory.
        SetCurrentDir(ModuleFolder());

        BuildModeTable();
        LoadSettings();

        switch (run.commandLine.mode) {
        case RunMode::FullScreen: StartFullScreen(*this); break;
        case RunMode::Preview: SetUpPreview(); break;
        case RunMode::Settings: SetUpSettings(); break;
        case RunMode::None: Application->Terminate(); break;
        }
    } catch (...) {
        // The form never becomes whole: tear down what the start made now,
        // while this object still is one, and leave the application no idle
        // handler on it.
        Application->OnIdle = nullptr;
        FormDestroy(this);
        throw;
    }
    // Only a whole form tears down through OnDestroy. Installed earlier, a
    // failure while the controls are made would raise it from the base
    // destructor, after the run record is gone.
    OnDestroy = [this](TObject* s) { FormDestroy(s); };
}

TForm1::~TForm1()
{
    BeforeDestruction();
}

void TForm1::CreateComponents()
{
    SetBorderStyle(bsToolWindow);
    SetClientSize(280, 352);
    SetCaption("Settings");
    SetColor(clBlack);
    SetFont(DesignFont());
    SetFormStyle(fsStayOnTop);
    SetPosition(poScreenCenter);
    HINSTANCE instance = GetModuleHandleA(nullptr);
    SetIcon(static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_KESTRUNE), IMAGE_ICON, 32, 32, 0)),
            static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_KESTRUNE), IMAGE_ICON, 16, 16, 0)));
    OnKeyDown = [this](TObject* s, WORD& key, TShiftState shift) { FormKeyDown(s, key, shift); };
    OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState shift, int x, int y) {
        FormMouseDown(s, b, shift, x, y);
    };
    OnMouseMove = [this](TObject* s, TShiftState shift, int x, int y) { FormMouseMove(s, shift, x, y); };

    Panel1 = new TPanel(this, this);
    Panel1->SetBounds(0, 0, 280, 352);
    Panel1->SetAlign(alClient);
    Panel1->Hide();
    Panel1->SetTabOrder(0);

    GroupBox1 = new TGroupBox(this, Panel1);
    GroupBox1->SetBounds(8, 8, 265, 89);
    GroupBox1->SetCaption("Hardware Settings");
    GroupBox1->SetTabOrder(0);

    res = new TComboBox(this, GroupBox1);
    res->SetBounds(64, 24, 193, 21);
    res->SetItemHeight(13);
    res->AddItem("desktop resolution");
    res->SetTabOrder(0);

    Label1 = new TLabel(this, GroupBox1);
    Label1->SetBounds(8, 27, 50, 13);
    Label1->SetCaption("Resolution");

    sound = new TCheckBox(this, GroupBox1);
    sound->SetBounds(8, 64, 97, 17);
    sound->SetCaption("Enable Sound");
    sound->SetChecked(true);
    sound->SetTabOrder(1);

    customBox = new TGroupBox(this, Panel1);
    customBox->SetBounds(8, 104, 265, 193);
    customBox->SetCaption("Customize");
    customBox->SetTabOrder(1);

    customStrings = new TMemo(this, customBox);
    customStrings->SetBounds(8, 16, 249, 137);
    customStrings->SetTabOrder(0);

    Button1 = new TButton(this, Panel1);
    Button1->SetBounds(200, 304, 75, 25);
    Button1->SetCaption("OK");
    Button1->SetAnchors(akLeft | akBottom);
    Button1->SetTabOrder(2);
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };

    Button2 = new TButton(this, customBox);
    Button2->SetBounds(184, 160, 75, 25);
    Button2->SetCaption("Default");
    Button2->SetTabOrder(1);
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };

    Label2 = new TLabel(this, Panel1);
    Label2->SetBounds(0, 336, 280, 16);
    Label2->SetAlign(alBottom);
    Label2->SetAlignment(taCenter);
    Label2->SetCaption(MakerLink().caption);
    Label2->SetCursor(crHandPoint);
    Label2->SetColor(clBtnFace);
    TFont linkFont = DesignFont();
    linkFont.Height = -13;
    linkFont.Color = clNavy;
    linkFont.Style = fsBold | fsUnderline;
    Label2->SetFont(linkFont);
    Label2->OnClick = [this](TObject* s) { Label2Click(s); };

    stop = new TTimer(this);
    stop->SetEnabled(false);
    stop->SetInterval(30000);
    stop->OnTimer = [this](TObject* s) { stopTimer(s); };

    Logo = new TImage(this, this);
    Logo->SetBounds(5, 24, 140, 70);
    Logo->Hide();
    LoadLogo();
    Logo->SetAutoSize(true);

    previewTimer_ = new TTimer(this);
    previewTimer_->SetEnabled(false);
    previewTimer_->SetInterval(50);  // 20 copies a second
    previewTimer_->OnTimer = [this](TObject*) { CopyPreviewLogo(); };
}

// The preview logo: a 24-bit bitmap resource drawn into the image's picture
// of the same size and depth, which copies it unchanged.
void TForm1::LoadLogo()
{
    HBITMAP bitmap =
        static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_PREVIEW_LOGO),
                                        IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!bitmap) throw SystemError("Cannot load the preview logo", GetLastError());
    BITMAP info{};
    GetObjectA(bitmap, sizeof info, &info);
    TBitmap& picture = Logo->Picture();
    picture.SetPixelFormat(pf24bit);
    picture.SetSize(info.bmWidth, info.bmHeight);

    HDC target = picture.Canvas()->Handle();
    HDC source = CreateCompatibleDC(target);
    const DWORD reason = source ? 0 : GetLastError();
    HGDIOBJ old = source ? SelectObject(source, bitmap) : nullptr;
    const bool copied = source && BitBlt(target, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
    if (source) {
        SelectObject(source, old);
        DeleteDC(source);
    }
    DeleteObject(bitmap);
    if (!copied) throw SystemError("Cannot load the preview logo", reason);
}

void TForm1::SetUpPreview()
{
    SetBorderStyle(bsNone);
    SetPosition(poDesigned);
    const HWND window = PreviewWindowOf(run.commandLine.previewWindowText);
    run.previewWindow = window;
    // GetDC of a handle that is not a window gives the whole screen: with no
    // live preview window there is nothing to draw into, so the run ends.
    if (!IsWindow(window)) {
        Application->Terminate();
        return;
    }
    SetParentWindow(window);
    run.previewMode = true;
    Application->OnIdle = [this](TObject* s, bool& done) { AppIdle(s, done); };
}

void TForm1::SetUpSettings()
{
    run.settingsMode = true;
    SetCaption(SaverName() + " Screensaver Settings");
    // Designed at 96 pixels per inch: at the density of the monitor it opens
    // on the dialog keeps its proportions, and it follows the density of any
    // monitor it is moved to.
    ScaleTo(MonitorPixelsPerInch());
    if (!SaverHasCustomStrings()) {
        customBox->Hide();
        // OK (anchored to the bottom) and the link (aligned there) move up.
        SetHeight(MulDiv(180, PixelsPerInch(), kDesignPixelsPerInch));
    }
    Panel1->Show();
    sound->SetVisible(SaverHasSoundOption());
    Application->OnIdle = [this](TObject* s, bool& done) { AppIdle(s, done); };
}
