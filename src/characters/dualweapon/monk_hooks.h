// What the dual-weapon class calls above the character code: the hero's request rules and senders
// and the damage numbers, registered at start-up.
#pragma once
#include <cstdint>

// A slot nobody registered sends nothing, allows no skill and shows no number.
struct MonkHooks {
    bool (*IsSkillAllowedOnMap)(int skill);
    // The hero's name carries the word that keeps its skill requests at home.
    bool (*HeroNameHasMakerWord)();
    // The spacing of magic requests; true (and the time renewed) when one may go now.
    bool (*CheckSkillRequestGap)(int skill);
    void (*SendRequestMagic)(int skill, int targetKey);
    void (*SendRequestTilePosition)(int tileX, int tileY);
    void (*CreateDamageNumber)(const float position[3], int value, const float colour[3], float size,
                               uint8_t rising, uint8_t waiting);
};

// Null fields keep their defaults.
void RegisterMonkHooks(const MonkHooks& hooks);
// Every field is set.
const MonkHooks& GetMonkHooks();
