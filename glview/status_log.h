// The off-screen log of the start-up checks: text lines 16 pixels apart on a
// black picture, drawn in the canvas's default font on an opaque black
// background. Labels stand at x = 16, required extension names at x = 48
// and values at x = 400; a label and its value share a line.
//
// The log reaches the screen only when a check fails, so the texts are kept
// as they are written and the picture is drawn from them only when it is
// asked for: a start that passes never makes it.
#pragma once

#include "framework/bitmap.h"
#include "framework/graphics.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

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

    // The picture of everything written so far.
    std::unique_ptr<TBitmap> Render() const;

private:
    struct Text {
        int x, y;
        std::string text;
        TColor colour;
    };

    int width_, height_;
    RECT blackArea_;
    std::vector<Text> texts_;
    int line_ = 1;
};
