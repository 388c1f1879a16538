// The Korvath entrance ticket's tooltip: the level bands of the seven entrances.
#pragma once

// One entrance band: the hero levels it admits.
struct KorvathLevelBand {
    int minimum, maximum;
};
constexpr int KORVATH_BAND_COUNT = 7;
// Band n in row n - 1. The data gives every band the maximum 999, so only the minimum tells them apart.
extern const KorvathLevelBand g_KorvathLevelBands[KORVATH_BAND_COUNT];

namespace KorvathWorld {
// The first band (1 to 7) that admits the level; 7 when none does.
int GetKorvathLevelBand(int level);
}  // namespace KorvathWorld
