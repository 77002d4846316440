// SPDX-License-Identifier: GPL-3.0-or-later

#include "aimwords.h"

QString aimWords(const play::TargetAdvice &target)
{
    const play::Aim &aim = target.aim();
    const std::optional<std::int32_t> result = play::resultAt(aim, target.list());
    switch (aim.kind) {
    case play::Aim::Kind::BeatBest:
        return result ? QStringLiteral("lyödä paras tulos %1").arg(*result) : QStringLiteral("päästä listan kärkeen");
    case play::Aim::Kind::Place:
        return result ? QStringLiteral("päästä listalle sijalle %1 (yli %2)").arg(aim.place).arg(*result)
                      : QStringLiteral("päästä listalle sijalle %1").arg(aim.place);
    case play::Aim::Kind::Total:
        break;
    }
    return QStringLiteral("saada loppusummaksi vähintään %1").arg(target.total());
}
