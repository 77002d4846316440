/*
 * Counts a turn's throws up to the limit and draws each die's new face.
 */
#include "turn.h"

namespace game {

bool Turn::startThrow()
{
    if (HeittoKerta >= MaxThrows)
        return false;
    ++HeittoKerta;
    Kirjattu = false;
    return true;
}

void Turn::roll(int die, FaceSource &faces)
{
    Nopat[die] = faces.nextFace();
}

} // namespace game
