// SPDX-License-Identifier: GPL-3.0-or-later

#include "aimwords.h"

// An aim of the list that is not at the median has a number at its place.
QString aimWords(const play::TargetAdvice &target)
{
    const play::Aim &aim = target.aim();
    if (play::aimsAtMedian(aim, target.list()))
        return QStringLiteral("yltää optimaalisen pelaajan mediaaniin %1").arg(target.total());
    switch (aim.kind) {
    case play::Aim::Kind::BeatBest:
        return QStringLiteral("lyödä paras tulos %1").arg(*play::resultAt(aim, target.list()));
    case play::Aim::Kind::Place:
        return QStringLiteral("päästä listalle sijalle %1 (yli %2)").arg(aim.place).arg(*play::resultAt(aim, target.list()));
    case play::Aim::Kind::Total:
        break;
    }
    return QStringLiteral("saada loppusummaksi vähintään %1").arg(target.total());
}
