// The turn-and-strike skills of class codes 1, 3 and 4: the hero turns to the aimed point and strikes
// from its own tile; skill 238 also spreads its effects around the hero.
#include "hero/class134_skill_cases.h"

#include "assets/sound_effects.h"
#include "characters/animation_speed.h"
#include "characters/character_actions.h"
#include "characters/combat_actions.h"
#include "characters/path_finder.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/hero_attributes.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "effects/effect_pool.h"
#include "effects/skills/explosion_bursts.h"
#include "effects/ribbons/ribbon_pool.h"
#include "hero/hero_control.h"
#include "hero/requests/skill_requests.h"
#include "hero/skills/skill_cast_common.h"
#include "hero/skills/skill_range.h"

namespace {

enum class Heading { Byte256, Byte255 };

struct StrikeRow {
    bool mountGate;     // riding one of the four mounts ends the case before the turn
    int minStrength;    // 0: no strength gate
    bool rangeTest;
    Heading heading;
    bool offsetByte;    // extra byte 1: the clamped offset of the target tile, else 0
    bool reverseByte;   // extra byte 2: the reverse heading, else 0
    int action;
};

StrikeRow RowOf(int skill) {
    switch (skill) {
        case 55: case 490: case 493: return {false, 596, true, Heading::Byte256, true, false, 65};
        case 56: case 482: return {true, 0, true, Heading::Byte255, true, true, 145};
        case 236: return {false, 0, true, Heading::Byte255, true, true, 184};
        case 237: return {false, 0, true, Heading::Byte255, true, true, 183};
        default: return {false, 0, false, Heading::Byte256, false, false, 65};  // 41, 330, 332, 481
    }
}

uint8_t HeadingOf(Heading h, float angle) { return HeadingByte(angle, h == Heading::Byte255 ? 255.0f : 256.0f); }

// The request from the hero's tile; a name with the maker's word keeps only the request back.
void SendStrike(CHARACTER* hero, int skill, uint8_t heading, uint8_t extra1, uint8_t extra2, int key) {
    SendRequestAreaSkill(skill, hero->PositionX, hero->PositionY, heading, extra1, extra2, key, nullptr);
}

void SpreadEffectsAround(CHARACTER* hero) {
    OBJECT& o = hero->Object;
    const float grey[3] = {0.5f, 0.5f, 0.5f};
    for (int i = 0; i < 5; ++i) SpawnEffect(EFFECT_GLITTER, o.Position, o.Angle, grey, 3, &o, -1, 0, 0, 0, 0.5f, -1);
    for (int i = 0; i < 8; ++i) {
        float start[3];
        start[0] = o.Position[0] - 119.0f + static_cast<float>(Random() % 240);
        start[2] = o.Position[2] + 49.0f + static_cast<float>(Random() % 60);
        start[1] = o.Position[1];
        // A character's own object carries no effect key of its own: 0.
        SpawnRibbon(32403, start, o.Position, o.Angle, 0, &o, 20.0f, 0, 0, g_HeroAreaSerial, -1, nullptr, -1);
    }
    if (hero == g_pHero && g_SelectedCharacter >= 0 && g_SelectedCharacter < MAX_CHARACTERS)
        SpawnExplosion(g_Characters[g_SelectedCharacter].Object.Position, true, 6);
}

}  // namespace

void StrikeFromHeroTile(CHARACTER* hero, int skill, float range) {
    const StrikeRow row = RowOf(skill);
    if (row.mountGate && IsMountModel(hero->Helper.Type)) return;
    OBJECT& o = hero->Object;
    FaceHeroTargetPoint(hero, &o);
    if (row.minStrength > 0 && StatTotal(g_HeroAttributes->strength, g_HeroAttributes->addedStrength) < row.minStrength)
        return;
    if (row.rangeTest && !IsWithinRange(hero, g_TargetX, g_TargetY, range)) return;
    SendStrike(hero, skill, HeadingOf(row.heading, o.Angle[2]), row.offsetByte ? TargetOffsetByte(hero) : 0,
               row.reverseByte ? BackHeadingByte(o.Angle[2]) : 0, QueuedTargetKey(hero));
    UpdateAttackAnimationSpeeds();
    SetAction(&o, row.action, true);
    hero->Moving = 0;
}

void StrikeAround(CHARACTER* hero, float range) {
    OBJECT& o = hero->Object;
    FaceHeroTargetPoint(hero, &o);
    if (!IsWithinRange(hero, g_TargetX, g_TargetY, range)) {
        if (FindPathTo(hero->PositionX, hero->PositionY, g_TargetX, g_TargetY, &hero->Path, range, 2)) hero->Moving = 1;
        return;
    }
    int key = QueuedTargetKey(hero);
    // Every queued target is named, also one the hero may not hit.
    if (key == 0xFFFF) {
        if (const CHARACTER* target = QueuedSkillTargetCharacter()) key = target->Key & 0xFFFF;
    }
    SendStrike(hero, 238, HeadingByte(o.Angle[2], 255.0f), TargetOffsetByte(hero), BackHeadingByte(o.Angle[2]), key);
    UpdateAttackAnimationSpeeds();
    hero->Moving = 0;
    SetAction(&o, MountCastAction(hero), true);  // in a safe zone too
    SpreadEffectsAround(hero);
    PlaySoundEffect(837);
}
