// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixedtest.h"

#include "typicalplayer.h"

#include <QFile>

#include <set>
#include <sstream>

namespace practice::fixedtest {

namespace {

// Makes, reads and keeps a list of practice positions in one text format. make() plays games from
// a fixed seed and writes a line for each position it picks. parse() reads such lines back and
// passes over the heading by its '#' marks. positions() runs parse() once, over the copy built
// into the program as a resource.
constexpr std::string_view Heading =
    "# Silmuri: the fixed test (Tasokoe). Fifty positions of the typical player's\n"
    "# games where the choice matters: a record up to a throw, a tab, the best\n"
    "# answer. Made once from a fixed seed; never changed.\n";

std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Without a further newline, end is npos and the rest of the text becomes the last line.
        // The lines are views, so the text must outlive them.
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

} // namespace

// Each position is taken at random from one game's positions after the
// throw wanted, in turn the first, the second and the third; a game that
// has none such, or only positions taken already, gives none.
std::string make(const optimal::Solver &solver)
{
    // This one player supplies both the games and the picks below, so a draw added or left out
    // changes what follows.
    TypicalPlayer player(Seed);
    std::ostringstream text;
    text << Heading;
    std::set<std::string> taken;
    for (int position = 0; position < PositionCount;) {
        // Positions 0, 1, 2, 3 want throws 1, 2, 3, 1; fifty of them split 17, 17 and 16.
        const int throwWanted = 1 + position % 3;
        std::vector<PracticePosition> found;
        for (PracticePosition &candidate : player.playGame(solver)) {
            if (gameAt(candidate.record)->throwsMade() == throwWanted && !taken.contains(candidate.record))
                found.push_back(std::move(candidate));
        }
        // The position is not counted, so the next game is searched for the same throw.
        if (found.empty())
            continue;
        const PracticePosition &chosen = found[static_cast<std::size_t>(player.below(static_cast<int>(found.size())))];
        taken.insert(chosen.record);
        text << chosen.record << '\t' << chosen.best->text() << '\n';
        ++position;
    }
    return text.str();
}

std::vector<PracticePosition> parse(std::string_view text)
{
    std::vector<PracticePosition> positions;
    for (const std::string_view line : linesOf(text)) {
        const std::size_t tab = line.find('\t');
        if (line.empty() || line.front() == '#' || tab == std::string_view::npos)
            continue;
        const std::string_view record = line.substr(0, tab);
        const std::optional<Answer> best = Answer::fromText(line.substr(tab + 1));
        if (best && gameAt(record))
            positions.push_back({std::string(record), Source::FixedTest, std::nullopt, 0.0, best});
    }
    return positions;
}

const std::vector<PracticePosition> &positions()
{
    // Read at the first call only; if the resource does not open, the list stays empty for the
    // whole run.
    static const std::vector<PracticePosition> kept = [] {
        QFile file(QStringLiteral(":/practice/tasokoe.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return std::vector<PracticePosition>();
        const QByteArray text = file.readAll();
        return parse(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    }();
    return kept;
}

} // namespace practice::fixedtest
