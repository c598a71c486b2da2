/*
 * Gives a run's window its starting look, with DesignFont supplying the font that ApplyFormDesign
 * sets.
 */
#include "host/form_design.h"

#include "host/resource.h"

TFont DesignFont()
{
    TFont font;
    font.Name = "MS Sans Serif";
    font.Height = -11;
    font.Color = clWindowText;
    return font;
}

void ApplyFormDesign(TForm& form)
{
    form.SetBorderStyle(bsToolWindow);
    form.SetClientSize(280, 416);
    form.SetCaption("Settings");
    form.SetColor(clBlack);
    form.SetFont(DesignFont());
    form.SetFormStyle(fsStayOnTop);
    form.SetPosition(poScreenCenter);
    // A null name yields the handle of the process's executable, so both icon sizes are looked up
    // in that file's resources.
    HINSTANCE instance = GetModuleHandleA(nullptr);
    form.SetIcon(
        static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_KESTRUNE), IMAGE_ICON, 32, 32, 0)),
        static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_KESTRUNE), IMAGE_ICON, 16, 16, 0)));
}
