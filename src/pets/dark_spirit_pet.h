// Re-making the dark spirit pet of a character that carries it.
#pragma once

struct CHARACTER;

constexpr int MODEL_DARK_SPIRIT_PART = 7798;

// A character whose pet part is the dark spirit gets its pet object made again; others are left alone.
void CreatePetDarkSpiritIfEquipped(CHARACTER* character);
