// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace print {

// A printer page in the printer's own pixels, measured from the top left
// corner of its printable area.
struct Page {
    int dpiX = 0;   // pixels per inch across: the left margin
    int dpiY = 0;   // pixels per inch down: the top and the bottom margin
    int width = 0;  // printable width
    int height = 0; // printable height
};

inline constexpr int HeadingPoints = 14;
inline constexpr int LinePoints = 12;

// A piece of text on a line, at its distance from the page's left edge.
struct Piece {
    int x = 0;
    std::string text;
};
using Line = std::vector<Piece>;

// Text placed on a page: its top left corner and its size in points.
struct PlacedText {
    int page = 0; // 0 is the first page
    int x = 0;
    int y = 0;
    int points = 0;
    std::string text;
};

// A font of this many points, in the page's pixels: its line advance.
int fontHeight(int points, int dpiY);

// A list line: the place number, its separator and the name, and the result
// at half the page's width.
Line listLine(const Page &page, int place, const std::string &name, const std::string &result);
// A score sheet line: the row's label, and its score three inches in.
Line sheetLine(const Page &page, const std::string &label, const std::string &score);

// Puts the heading at the top margin and the lines below it, one line height
// apart. A page is full once the next line would start within the bottom
// margin; the lines then go on at the top of a new page, which has no
// heading. A printout never ends with an empty page.
std::vector<PlacedText> layOut(const Page &page, const std::string &heading, const std::vector<Line> &lines);

} // namespace print
