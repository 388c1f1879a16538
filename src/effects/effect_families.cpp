// The effect-type families the client shows, given their set-ups and per-tick steps once at start-up.
#include "effects/effect_families.h"

#include "effects/skills/arrow_effects.h"
#include "effects/skills/bolt_effects.h"
#include "effects/bosses/boss_swords.h"
#include "effects/world/breaking_debris.h"
#include "effects/world/catapult_stones.h"
#include "effects/skills/character_auras.h"
#include "effects/skills/character_flashes.h"
#include "effects/skills/class_skill_models.h"
#include "effects/skills/coin_rain_chips.h"
#include "effects/skills/dark_lord_effects.h"
#include "effects/world/decoration_effects.h"
#include "effects/skills/earthquake_blow.h"
#include "effects/skills/energy_flame_balls.h"
#include "effects/world/festival_effects.h"
#include "effects/skills/fire_effects.h"
#include "effects/world/firework_effects.h"
#include "effects/skills/follow_auras.h"
#include "effects/skills/ground_circles.h"
#include "effects/skills/guardian_slash.h"
#include "effects/world/ice_stones_statues.h"
#include "effects/bosses/korvath_boss_effects.h"
#include "effects/skills/later_class_skills.h"
#include "effects/bosses/later_world_attacks.h"
#include "effects/skills/magic_circles.h"
#include "effects/skills/meteor_effects.h"
#include "effects/skills/monk_dragons.h"
#include "effects/skills/monk_strikes.h"
#include "effects/skills/monk_volcano.h"
#include "effects/skills/monk_winds.h"
#include "effects/world/shattered_bodies.h"
#include "effects/skills/shield_links.h"
#include "effects/world/shockwave_marks.h"
#include "effects/world/siege_debris.h"
#include "effects/skills/spark_effects.h"
#include "effects/bosses/special_world_monsters.h"
#include "effects/skills/spell_effects.h"
#include "effects/skills/stone_effects.h"
#include "effects/skills/summon_effects.h"
#include "effects/world/warp_relics.h"
#include "effects/bosses/zedivez_boss_effects.h"

// Runs the registration function of one effect family after another and returns when the last has
// finished. The calls take no arguments and no result is looked at, so nothing here reports or
// handles a failure, and the families are tied together only by whatever state their registration
// functions write. A family takes part through two entries in this file: its header among the
// includes and its call in this list.
void RegisterEffectFamilies() {
    // Down to RegisterStoneEffects the calls run in alphabetical order; after it they follow
    // looser groups. Search the whole function before adding a family, because RegisterMonkStrikes
    // sits in this first run while the other monk families come later.
    RegisterArrowEffects();
    RegisterBoltEffects();
    RegisterBreakingDebris();
    RegisterCharacterFlashes();
    RegisterClassSkillModels();
    RegisterDarkLordEffects();
    RegisterEarthquakeBlow();
    RegisterEnergyFlameBalls();
    RegisterFestivalEffects();
    RegisterFireEffects();
    RegisterFireworkEffects();
    RegisterFollowAuras();
    RegisterGroundCircles();
    RegisterLaterClassSkills();
    RegisterMagicCircles();
    RegisterMeteorEffects();
    RegisterMonkStrikes();
    RegisterShieldLinks();
    RegisterShockwaveMarks();
    RegisterSiegeDebris();
    RegisterSparkEffects();
    RegisterSpellEffects();
    RegisterStoneEffects();
    // Monk winds, dragons and volcanoes; catapult stones and the special worlds' effects.
    RegisterMonkWinds();
    RegisterMonkDragons();
    RegisterMonkVolcano();
    RegisterCatapultStones();
    RegisterDecorationEffects();
    RegisterWarpRelics();
    // This call and the two after it take their headers from the bosses folder, as do
    // RegisterLaterWorldAttacks and RegisterBossSwords further down.
    RegisterSpecialWorldMonsters();
    RegisterZedivezBossEffects();
    RegisterKorvathBossEffects();
    // The summoner's effects and the creatures it calls.
    RegisterSummonEffects();
    // The summoner heading covers just the call above; from here the list mixes families from the
    // world, skills and bosses folders.
    RegisterShatteredBodies();
    RegisterIceStonesAndStatues();
    RegisterCharacterAuras();
    RegisterLaterWorldAttacks();
    RegisterGuardianSlash();
    RegisterCoinRainAndChips();
    RegisterBossSwords();
}
