// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "play/targetadvice.h"

#include <QString>

// What the target asks, as the lines of its chance name it: "lyödä paras
// tulos 287", "päästä listalle sijalle 5 (yli 250)", "saada loppusummaksi
// vähintään 300", or where the list's aim is at the optimal player's median,
// "yltää optimaalisen pelaajan mediaaniin 249".
QString aimWords(const play::TargetAdvice &target);
