// Colours, fonts and brushes as the program sets them. Needs no Windows.
#pragma once

#include <cstdint>
#include <string>

// A colour as 0x00BBGGRR, or a system colour: 0x80000000 | the Windows
// system colour index (COLOR_WINDOWTEXT, COLOR_BTNFACE, ...).
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNavy = 0x800000;
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clBtnFace = 0x8000000F;

enum TFontStyle : unsigned { fsBold = 1, fsUnderline = 2 };

struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -11;  // negative: character height in pixels (8 points at 96 dpi)
    TColor Color = clWindowText;
    unsigned Style = 0;  // TFontStyle bits
};

struct TBrush {
    TColor Color = clWhite;
};
