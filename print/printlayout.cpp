// SPDX-License-Identifier: GPL-3.0-or-later

#include "printlayout.h"

namespace print {

namespace {

// Half the width, a half rounded to the even neighbour.
int halfOf(int width)
{
    // Width 5 gives 2, already even, and stays; width 7 gives 3, which goes up to 4.
    int half = width / 2;
    if (width % 2 != 0 && half % 2 != 0)
        ++half;
    return half;
}

} // namespace

int fontHeight(int points, int dpiY)
{
    // Adding 36, half of 72, rounds to the nearest pixel: 12 points at 300 dpi give 50, and 14
    // give 58.
    return (points * dpiY + 36) / 72;
}

Line listLine(const Page &page, int place, const std::string &name, const std::string &result)
{
    // From place 10 on, one space fewer makes up for the extra digit.
    const std::string separator = place < 10 ? ".  " : ". ";
    return {{page.dpiX, std::to_string(place) + separator + name}, {page.dpiX + halfOf(page.width), result}};
}

Line sheetLine(const Page &page, const std::string &label, const std::string &score)
{
    return {{page.dpiX, label}, {3 * page.dpiX, score}};
}

std::vector<PlacedText> layOut(const Page &page, const std::string &heading, const std::vector<Line> &lines)
{
    std::vector<PlacedText> placed;
    int sheet = 0;
    int y = page.dpiY;
    placed.push_back({sheet, page.dpiX, y, HeadingPoints, heading});
    y += 2 * fontHeight(HeadingPoints, page.dpiY);

    const int lineHeight = fontHeight(LinePoints, page.dpiY);
    bool pageFull = false;
    for (const Line &line : lines) {
        // The new page waits until there is a line to put on it.
        if (pageFull) {
            ++sheet;
            pageFull = false;
        }
        for (const Piece &piece : line) {
            // An empty piece is left out, but its line still takes up its height.
            if (!piece.text.empty())
                placed.push_back({sheet, piece.x, y, LinePoints, piece.text});
        }
        y += lineHeight;
        // At 300 dpi and height 3300, lines start at 416 and step by 50; after 52 of them y is
        // 3016, past 3000, so the page is full.
        if (y >= page.height - page.dpiY) {
            y = page.dpiY;
            pageFull = true;
        }
    }
    return placed;
}

} // namespace print
