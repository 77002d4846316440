// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/facesource.h"
#include "game/game.h"
#include "solver/analysis.h"

#include <QObject>

#include <memory>
#include <vector>

// The game being played, as the windows share it: every move of the player
// reaches the engine here, and each tells what it changed. The windows draw
// from the game's state when they hear of a change. The analysis of the game
// as it stands is worked out once for every move and shared.
class GameSession : public QObject {
    Q_OBJECT

public:
    explicit GameSession(QObject *parent = nullptr);
    ~GameSession() override;

    const game::Game &game() const { return game_; }
    // Throws take their faces from this source instead of the clock-seeded
    // generator; the game's tests script the dice with it.
    void useFaceSource(std::unique_ptr<game::FaceSource> faces);

    // The player's moves; a move that the rules refuse changes nothing and
    // tells nothing.
    void throwDice();
    void toggle(int die);
    void recordIn(int row);
    void startNew();

    // Advice for a position of this game has been shown: the game is
    // assisted and is not offered to the best-results list.
    void markAssisted();
    // Whether the player wants live advice: the advisor then ranks the
    // choices, once the player has said yes for the game.
    bool liveAdvice() const { return liveAdvice_; }
    void setLiveAdvice(bool on);

    // The player declined live advice for this game; the next game asks
    // again.
    void declineAdvice() { adviceDeclined_ = true; }
    bool adviceDeclined() const { return adviceDeclined_; }

    // Every decision of the game so far against the best one.
    const std::vector<optimal::Decision> &analysis(const optimal::Solver &solver);

signals:
    // The free dice were thrown; a throw after a complete game began a new
    // game first.
    void thrown(bool newGame);
    void toggled(int die);
    // A throw was recorded and the turn ended.
    void recorded(const game::Game::Recording &recording);
    // The recording that filled the last category: told after `recorded`.
    void finished();
    // The new-game button cleared the sheet.
    void newGameStarted();
    // Live advice was turned on or off.
    void liveAdviceChanged(bool on);

private:
    game::Game game_;
    std::unique_ptr<game::FaceSource> faces_;
    game::GameRecord analysedRecord_;
    std::vector<optimal::Decision> analysis_;
    bool analysed_ = false;
    bool adviceDeclined_ = false;
    bool liveAdvice_ = false;
};
