#include "glview/status_log.h"

#include "framework/canvas.h"

StatusLog::StatusLog(int width, int height, const RECT& blackArea)
{
    picture_.SetSize(width, height);
    TCanvas* canvas = picture_.Canvas();
    canvas->Brush.Color = clBlack;
    canvas->FillRect(blackArea);
}

void StatusLog::Write(int x, const std::string& text, TColor colour)
{
    TCanvas* canvas = picture_.Canvas();
    canvas->Font.Color = colour;
    canvas->TextOut(x, line_ * kLineHeight, text);
}

void StatusLog::Heading(const std::string& text)
{
    Write(kLabelX, text, kTextColour);
    Advance();
}

void StatusLog::Value(const std::string& text, TColor colour)
{
    Write(kValueX, text, colour);
    Advance();
}
