// The effect-type families the client shows, given their set-ups and per-tick steps once at start-up.
#include "effects/effect_families.h"

#include "effects/arrow_effects.h"
#include "effects/bolt_effects.h"
#include "effects/boss_swords.h"
#include "effects/breaking_debris.h"
#include "effects/catapult_stones.h"
#include "effects/character_auras.h"
#include "effects/character_flashes.h"
#include "effects/class_skill_models.h"
#include "effects/coin_rain_chips.h"
#include "effects/dark_lord_effects.h"
#include "effects/decoration_effects.h"
#include "effects/earthquake_blow.h"
#include "effects/energy_flame_balls.h"
#include "effects/festival_effects.h"
#include "effects/fire_effects.h"
#include "effects/firework_effects.h"
#include "effects/follow_auras.h"
#include "effects/ground_circles.h"
#include "effects/guardian_slash.h"
#include "effects/ice_stones_statues.h"
#include "effects/korvath_boss_effects.h"
#include "effects/later_class_skills.h"
#include "effects/later_world_attacks.h"
#include "effects/magic_circles.h"
#include "effects/meteor_effects.h"
#include "effects/monk_dragons.h"
#include "effects/monk_strikes.h"
#include "effects/monk_volcano.h"
#include "effects/monk_winds.h"
#include "effects/shattered_bodies.h"
#include "effects/shield_links.h"
#include "effects/shockwave_marks.h"
#include "effects/siege_debris.h"
#include "effects/spark_effects.h"
#include "effects/special_world_monsters.h"
#include "effects/spell_effects.h"
#include "effects/stone_effects.h"
#include "effects/summon_effects.h"
#include "effects/warp_relics.h"
#include "effects/zedivez_boss_effects.h"

void RegisterEffectFamilies() {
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
    RegisterSpecialWorldMonsters();
    RegisterZedivezBossEffects();
    RegisterKorvathBossEffects();
    // The summoner's effects and the creatures it calls.
    RegisterSummonEffects();
    RegisterShatteredBodies();
    RegisterIceStonesAndStatues();
    RegisterCharacterAuras();
    RegisterLaterWorldAttacks();
    RegisterGuardianSlash();
    RegisterCoinRainAndChips();
    RegisterBossSwords();
}
