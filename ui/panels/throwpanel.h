// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/game.h"

#include <QFrame>

#include <array>
#include <cstdint>

class Gauge;
class QLabel;

// The panel under the dice (PanelHeittoKerta): three lights for the throws
// of the turn, the difference to the best result (Panel4) and the gauge of
// the total against the highest possible (GaugePisteetMaksimista).
class ThrowPanel : public QFrame {
    Q_OBJECT

public:
    explicit ThrowPanel(QWidget *parent = nullptr);

    // A red light is a throw used in this turn, a lime one a throw still to
    // come (NaytaHeittoKerta).
    void showThrowsMade(int throwsMade);
    // The total minus the best result: red below 0, green from 0 up. It is
    // shown at once.
    void showDifference(std::int32_t difference);
    // Where there is no best result to compare with, the difference's
    // panel is left out.
    void leaveOutDifference();
    void showTotal(int total);

private:
    std::array<QLabel *, game::Game::MaxThrows> lights_{}; // Panel1 to Panel3
    QLabel *difference_ = nullptr;                          // Panel4
    Gauge *gauge_ = nullptr;                                // GaugePisteetMaksimista
};
