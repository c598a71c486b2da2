// The off-screen log of the start-up checks: text lines 16 pixels apart on a
// black picture, drawn in the canvas's default font on an opaque black
// background. Labels stand at x = 16, required extension names at x = 48
// and values at x = 400; a label and its value share a line.
#pragma once

#include "framework/bitmap.h"
#include "framework/graphics.h"

#include <windows.h>

#include <string>

class StatusLog {
public:
    static constexpr int kLineHeight = 16;
    static constexpr int kLabelX = 16;
    static constexpr int kNameX = 48;
    static constexpr int kValueX = 400;

    static constexpr TColor kTextColour = 0xFFFFFF;  // headings and labels
    static constexpr TColor kPassColour = 0xFFC8C8;  // a value that meets its minimum, "ok"
    static constexpr TColor kFailColour = 0x96C8FF;  // a value below it, "failed", the exception

    // A picture of width x height whose `blackArea` is filled black.
    StatusLog(int width, int height, const RECT& blackArea);

    // Writes on the current line without advancing.
    void Write(int x, const std::string& text, TColor colour);
    void Advance() { ++line_; }
    // A heading: white at x = 16, then the next line.
    void Heading(const std::string& text);
    // A value at x = 400, then the next line.
    void Value(const std::string& text, TColor colour);

    TBitmap& Picture() { return picture_; }

private:
    TBitmap picture_;
    int line_ = 1;
};
