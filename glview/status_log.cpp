/*
 * Keeps positioned, coloured texts in a list and paints them in the order written onto a new
 * bitmap. Render leaves the list and the current line unchanged, so writing can go on after it.
 */
#include "glview/status_log.h"

#include "framework/canvas.h"

StatusLog::StatusLog(int width, int height, const RECT& blackArea)
    : width_(width), height_(height), blackArea_(blackArea)
{}

void StatusLog::Write(int x, const std::string& text, TColor colour)
{
    // line_ starts at 1, so the first line lies at y = 16 and the third at 48.
    texts_.push_back({x, line_ * kLineHeight, text, colour});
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

std::unique_ptr<TBitmap> StatusLog::Render() const
{
    auto picture = std::make_unique<TBitmap>();
    picture->SetSize(width_, height_);
    TCanvas* canvas = picture->Canvas();
    canvas->Brush.Color = clBlack;
    canvas->FillRect(blackArea_);
    for (const Text& t : texts_) {
        canvas->Font.Color = t.colour;
        canvas->TextOut(t.x, t.y, t.text);
    }
    return picture;
}
