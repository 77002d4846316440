// SPDX-License-Identifier: GPL-3.0-or-later

#include "scoring.h"

#include "facecounts.h"

namespace game {

namespace {

// The highest face shown by at least `count` dice, times `count`.
int highestOfAKind(const Faces &faces, int count)
{
    const FaceCounts counts(faces);
    int score = 0;
    for (int face = LowestFace; face <= HighestFace; ++face) {
        if (counts.of(face) >= count)
            score = count * face;
    }
    return score;
}

bool showsEachOf(const Faces &faces, int lowest, int highest)
{
    const FaceCounts counts(faces);
    for (int face = lowest; face <= highest; ++face) {
        if (counts.of(face) < 1)
            return false;
    }
    return true;
}

} // namespace

int scoreFace(const Faces &faces, int face)
{
    int score = 0;
    for (int die = 1; die <= DiceCount; ++die) {
        if (faces[die] == face)
            score += face;
    }
    return score;
}

int scorePair(const Faces &faces)
{
    return highestOfAKind(faces, 2);
}

// Every face shown at least twice adds its pair, so a full house counts as
// two pairs, and four or five of a kind, being one face, as none.
int scoreTwoPairs(const Faces &faces)
{
    const FaceCounts counts(faces);
    int pairs = 0;
    int score = 0;
    for (int face = LowestFace; face <= HighestFace; ++face) {
        if (counts.of(face) >= 2) {
            ++pairs;
            score += 2 * face;
        }
    }
    return pairs >= 2 ? score : 0;
}

int scoreThreeOfAKind(const Faces &faces)
{
    return highestOfAKind(faces, 3);
}

int scoreFourOfAKind(const Faces &faces)
{
    return highestOfAKind(faces, 4);
}

int scoreSmallStraight(const Faces &faces)
{
    return showsEachOf(faces, 1, 5) ? 15 : 0;
}

int scoreLargeStraight(const Faces &faces)
{
    return showsEachOf(faces, 2, 6) ? 20 : 0;
}

// Exactly one face twice and exactly one face three times.
int scoreFullHouse(const Faces &faces)
{
    const FaceCounts counts(faces);
    int pairs = 0;
    int threes = 0;
    int score = 0;
    for (int face = LowestFace; face <= HighestFace; ++face) {
        if (counts.of(face) == 2) {
            ++pairs;
            score += 2 * face;
        }
    }
    for (int face = LowestFace; face <= HighestFace; ++face) {
        if (counts.of(face) == 3) {
            ++threes;
            score += 3 * face;
        }
    }
    return pairs == 1 && threes == 1 ? score : 0;
}

int scoreChance(const Faces &faces)
{
    int score = 0;
    for (int die = 1; die <= DiceCount; ++die)
        score += faces[die];
    return score;
}

int scoreYatzy(const Faces &faces)
{
    return highestOfAKind(faces, 5) > 0 ? 50 : 0;
}

} // namespace game
