// Text read off the screen as a person would read it: Debian's tesseract
// on a screenshot enlarged three times (its best size for ordinary 13-pixel
// text), also when the text is turned by a few degrees.
#pragma once

#include "tests/support/screen_probe.h"

#include <windows.h>

#include <istream>
#include <string>
#include <vector>

// The words read in `area` of `picture`, lower-cased, letters only, in
// reading order. The area is kept as NAME.bmp and NAME.png, and what was
// read as NAME.txt, in the current folder, to look at (all three named in
// the evidence of the run).
std::vector<std::string> ReadWords(const Picture& picture, const RECT& area, const std::string& name);

// The words of `text`, lower-cased, letters only, in reading order.
std::vector<std::string> WordsOf(std::istream& text);

// The share of the words of `expected` that `read` holds, each counted as
// often as it occurs in both: 1 when every word was read.
double ShareOfWordsRead(const std::vector<std::string>& read, const std::vector<std::string>& expected);
