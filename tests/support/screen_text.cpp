/*
 * Turns part of a picture into words and scores them against expected ones. ReadWords saves the
 * part as a bitmap, has Unix tools enlarge and read it, and passes the resulting text file to
 * WordsOf; ShareOfWordsRead then compares word lists regardless of order.
 */
#include "tests/support/screen_text.h"

#include "tests/support/evidence.h"
#include "tests/support/unix_command.h"
#include "tests/support/waits.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>

std::vector<std::string> ReadWords(const Picture& picture, const RECT& area, const std::string& name)
{
    Picture part;
    part.width = int(area.right - area.left);
    part.height = int(area.bottom - area.top);
    // The area is not clipped here, so it must lie within the picture.
    for (int y = int(area.top); y < int(area.bottom); ++y)
        for (int x = int(area.left); x < int(area.right); ++x) part.pixels.push_back(picture.At(x, y));
    part.Save(name + ".bmp");
    const std::string base = UnixPath(name);
    // The && runs tesseract only after convert has succeeded; tesseract adds .txt to the output
    // name itself. A failure or timeout yields no words.
    if (base.empty() ||
        !RunUnixCommand("convert '" + base + ".bmp' -resize 300% '" + base + ".png' && tesseract '" + base +
                            ".png' '" + base + "' >/dev/null 2>&1",
                        kTextIsReadWithin))
        return {};
    ListInEvidence(name + ".png");
    ListInEvidence(name + ".txt");

    std::ifstream text(name + ".txt");
    return WordsOf(text);
}

std::vector<std::string> WordsOf(std::istream& text)
{
    std::vector<std::string> words;
    std::string token;
    while (text >> token) {
        std::string word;
        // Letters are joined across whatever is dropped between them: "Don't" becomes "dont", and
        // "12:" leaves nothing.
        for (char c : token)
            if (std::isalpha(static_cast<unsigned char>(c)))
                word += char(std::tolower(static_cast<unsigned char>(c)));
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

double ShareOfWordsRead(const std::vector<std::string>& read, const std::vector<std::string>& expected)
{
    if (expected.empty()) return 0;
    std::map<std::string, int> left;
    for (const std::string& word : read) ++left[word];
    int found = 0;
    // Each word read can be matched only once: "a" read once against "a a" expected gives 1 / 2 =
    // 0.5.
    for (const std::string& word : expected)
        if (left[word]-- > 0) ++found;
    return double(found) / double(expected.size());
}
