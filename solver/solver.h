// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "checkedfile.h"
#include "game/scoresheet.h"
#include "keepspace.h"
#include "tablememory.h"

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <iosfwd>
#include <optional>
#include <stop_token>
#include <vector>

namespace optimal {

// The strategy that gives the highest expected final total (YHTEENSÄ, bonus
// included), found by backward induction over every state a game can be in
// between turns: which of the fifteen categories are filled, and the upper
// points so far, capped at the bonus threshold. The table holds, for each
// state, the expected points still to come: the future points, and the bonus
// at the end, whether reached already or still to come.
//
// Within a turn it works on keeps (KeepSpace). A keep's expectation is the
// mean of the six keeps with one die more, so every keep's expectation costs
// six additions; the best keep within a throw is the best of the throw itself
// and of the keeps with one die less, each already the best of its own.
//
// Along with the expected points it keeps two figures of the same play for
// each state: the variance of the points still to come, and the chance that
// the bonus is reached by the end. They follow the best choices, so they
// cost the same steps over again without the choosing.
class Solver {
public:
    using Filled = std::uint16_t; // a bit per category, in the sheet's order

    // Computes the whole table on the given number of threads, telling the
    // progress after each layer of states: the share done, 0 to 1.
    using Progress = std::function<void(double done)>;
    // A stop requested meanwhile ends the work within a set of states:
    // the constructor then throws Stopped.
    struct Stopped : std::exception {
        const char *what() const noexcept override { return "The solver's table was not finished."; }
    };
    explicit Solver(unsigned threads, const Progress &progress = {}, std::stop_token stop = {});

    // The table as a file keeps it: a header that names the rules' version,
    // the table and a checksum of both. A file that is cut short, damaged or
    // made under other rules reads as nothing.
    // Reading takes the file's next bytes straight into the tables.
    void write(std::ostream &file) const;
    static std::optional<Solver> read(const ReadBytes &file);

    // The expected points still to come at the start of a turn, worked out
    // again from the table in double precision.
    double valueOf(Filled filled, int upperPoints) const;
    double startValue() const;
    std::size_t tableBytes() const
    {
        return (values_.size() + variances_.size() + bonusChances_.size()) * sizeof(float) + bases_.size() * sizeof(double);
    }

    // How the points still to come spread with the best play from a state:
    // their standard deviation, and the chance of the bonus by the end.
    struct Risk {
        double standardDeviation = 0.0;
        double bonusChance = 0.0;
    };
    Risk riskOf(Filled filled, int upperPoints) const;
    Risk startRisk() const { return riskOf(0, 0); }

    // One choice after a throw: hold some of the dice and throw the others
    // again, or record the throw in a row.
    struct Choice {
        std::optional<KeepSpace::Counts> keep; // the faces held; none when recording
        int row = -1;                          // the sheet's row recorded in
        int points = 0;                        // what the row records
        double value = 0.0;                    // the points still to come, this choice made
        Risk risk;                             // and how they spread
    };
    // Every choice after throw 1, 2 or 3 of the turn with these faces, the
    // best first. A keep throws at least one die again; after the third
    // throw only recording is left. Throws std::invalid_argument for a throw
    // that no turn can have made.
    std::vector<Choice> choices(Filled filled, int upperPoints, int throwsMade, const game::Faces &faces) const;

    // The worth of every keep in one turn, with one and with two throws to
    // come: worked out once a turn, it answers each of the turn's decisions
    // at once. For playing many games, so without the risk.
    struct TurnWorth {
        Filled filled = 0;
        int upper = 0;
        std::array<std::vector<double>, 2> keeps; // by throws to come, less one
    };
    TurnWorth turnWorth(Filled filled, int upperPoints) const;
    // The first of choices(), its risk left out.
    Choice bestChoice(const TurnWorth &turn, int throwsMade, const game::Faces &faces) const;

    // A change of any rule, the bonus or the table's layout changes this.
    std::uint64_t rulesVersion() const;

private:
    // Upper points from none to the bonus threshold: more count as it.
    static constexpr int UpperStates = game::ScoreSheet::BonusThreshold + 1;

    Solver();

    static std::size_t indexOf(Filled filled, int upper) { return static_cast<std::size_t>(filled) * UpperStates + static_cast<std::size_t>(upper); }
    float &at(Filled filled, int upper) { return values_[indexOf(filled, upper)]; }
    float at(Filled filled, int upper) const { return values_[indexOf(filled, upper)]; }
    // The values of the states with some categories filled, by upper
    // points: each value is its base plus what the row holds; and, where the
    // turn follows the risk too, the states' variances and bonus chances.
    template <typename Value>
    struct StateRow {
        const Value *values;
        double base;
        const float *variances = nullptr;
        const float *bonusChances = nullptr;
    };
    auto tableRows() const
    {
        return [this](Filled filled) {
            const std::size_t first = static_cast<std::size_t>(filled) * UpperStates;
            return StateRow<float>{&values_[first], bases_[filled], &variances_[first], &bonusChances_[first]};
        };
    }
    // What a turn works out for each lane: the expected points still to
    // come and, following the risk, their variance and the bonus chance.
    struct TurnResult {
        double *values;
        double *variances = nullptr;
        double *bonusChances = nullptr;
    };

    // A state's value as the table keeps it.
    double stored(Filled filled, int upper) const { return bases_[filled] + static_cast<double>(at(filled, upper)); }
    Risk storedRisk(Filled filled, int upper) const;
    // Solves the sets of categories with this many filled; returns how many.
    std::size_t solveLayer(int filledCount, unsigned threads, const std::stop_token &stop);
    void checkThrow(Filled filled, int throwsMade, const game::Faces &faces) const;
    void addRecords(Filled filled, int upper, const game::Faces &faces, std::vector<Choice> &choices) const;
    void addKeeps(Filled filled, int upper, int throwsToCome, const KeepSpace::Counts &thrown, std::vector<Choice> &choices) const;
    void solveFilled(Filled filled, std::vector<float> &scratch);
    template <std::size_t RegisterBytes>
    void solveFilledFor(Filled filled, std::vector<float> &scratch);
    // Works out a turn, the lanes held in vector registers of RegisterBytes
    // (lanefigures.h); observe(throwsToCome, expected, shift, stride) sees
    // each keep's expectation, less the shift, with one and with two throws
    // to come: a keep's row of lanes starts every stride numbers. Following
    // the risk, the row of lanes is followed by one of mean squares (the
    // variance to come added) and one of bonus chances.
    template <typename Number, bool Risk, std::size_t RegisterBytes = sizeof(Number), typename Rows,
              typename Observer = decltype([](int, const Number *, double, std::size_t) {})>
    void turn(Filled filled, int firstUpper, std::size_t lanes, const Rows &rows, std::vector<Number> &scratch, const TurnResult &result,
              const Observer &observe = {}) const;
    template <typename Number, bool Risk, std::size_t RegisterBytes, typename Rows, typename Baseline>
    void recordThrows(Filled filled, int firstUpper, std::size_t lanes, const Rows &rowsOfStates, const Baseline &baseline, Number *records, Number *rows) const;

    // A float is exact to about seven digits, so the table keeps each state's
    // value less a base in double, that of the same categories with no upper
    // points: what is left is small, and so is its rounding error.
    using Table = std::vector<float, TableMemory<float>>;
    Table values_;
    std::vector<double> bases_; // by categories filled
    Table variances_;    // of the points still to come
    Table bonusChances_; // that the bonus is reached by the end
    int throwCount_ = 0;
    // scores_[category * throws + throw]: what the throw records there.
    std::vector<double> scores_;
    // faceCounts_[(face - 1) * throws + throw]: the dice of the throw that
    // show the face.
    std::vector<std::uint8_t> faceCounts_;
    std::vector<double> chances_; // of each throw of five dice
    // reachable_[upperFilled * 64 + points]: the upper points that the filled
    // upper categories can have made.
    std::vector<bool> reachable_;
    // laneCount_[upperFilled]: the highest upper points reachable, plus one.
    std::array<std::size_t, 64> laneCount_{};
};

} // namespace optimal
