// The casts of the queued skill on its target: the targeted weapon skills, the magic skills and the
// class-2 support and bow skills.
#include "hero/skills/skill_casts.h"

#include "assets/sound_effects.h"
#include "characters/action_inputs.h"
#include "characters/animation_speed.h"
#include "characters/character_actions.h"
#include "characters/combat_actions.h"
#include "core/constants/maker_word.h"
#include "core/one_of.h"
#include "core/random.h"
#include "data/hero_attributes.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/world_number.h"
#include "effects/particles/particle_pool.h"
#include "hero/skills/ammunition.h"
#include "hero/hero_control.h"
#include "hero/requests/hero_requests.h"
#include "hero/requests/skill_requests.h"
#include "hero/skills/skill_cast_common.h"
#include "hero/skills/skill_target_permission.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world_behaviours/direction.h"

namespace {

// Plays out the queued skill on the queued character: each cast function fetches the target and
// skill number from the queue, aims the hero, sets a body action and sends the request to the
// server. The queue must therefore be filled before a call, as UseSkillOnTarget does for
// CastTargetSkill. A null hero, object or target ends a cast before anything changes. The three
// functions differ in the skills they accept and in what they test before sending.
constexpr int kSwingSound = 60;
// Either bit closes a tile to the position request: attribute 0x05 masked with 0x0C leaves 4, so
// it is closed, while 0x01 leaves 0 and is open.
constexpr uint16_t kTileClosed = 0x0004 | 0x0008;
constexpr int kAgilityForShots = 646;

// Without a direction instance this answers false, so skill 49 then depends on the world number
// alone.
bool IsZedivezEarly() { return CDirection::GetInstance() && CDirection::GetInstance()->m_ZedivezDirection.IsEarlyState(); }

// The body action of a targeted weapon skill on the player body; -1 leaves the action as it is.
int TargetSkillAction(const CHARACTER* hero, int skill) {
    if (IsOneOf(skill, {43, 336, 342})) return 71;
    if (skill == 44) return 137;
    if (skill == 47) return hero->Helper.Type == MODEL_MOUNT_7830 ? 99 : 70;
    if (skill == 49) {
        const int world = g_MapManager.WorldActive;
        return world == 8 || world == 10 || IsZedivezEarly() ? 69 : 68;
    }
    if (IsOneOf(skill, {60, 61, 74, 78, 238, 508, 509, 514, 518, 520})) return -1;
    // The offset gives skill 19 action 60 and skill 22 action 63. IsBusy in targeted_skill_use.cpp
    // treats 60 to 63 as a running stroke, so a change here has to be matched there.
    return RidesMount(hero, MODEL_MOUNT_7830) ? 97 : 41 + skill;
}

void RequestTargetTile(CHARACTER* hero, const OBJECT* o, const CHARACTER& target, int skill) {
    if (o->Buffs.IsBuffed(57) || hero->Helper.Type == MODEL_MOUNT_7797) return;
    if (IsOneOf(skill, {78, 518, 520})) return;
    // A tile is 100 units wide and the fraction is cut off: position 12350 gives tile 123.
    uint8_t x = static_cast<uint8_t>(static_cast<int>(hero->SkillTargetPosition[0] / 100.0f));
    uint8_t y = static_cast<uint8_t>(static_cast<int>(hero->SkillTargetPosition[1] / 100.0f));
    if (CMapManager::IsBloodCastle(g_MapManager.WorldActive) || IsOneOf(skill, {44, 57, 60, 509}) ||
        IsNeighbourTileTarget(target))
        StepTowardHero(o->Angle[2], x, y);
    // Tested after the step toward the hero, so it judges the tile that would be sent and not the
    // one the target stands on.
    if (g_TerrainAttribute[GetTerrainIndex(x, y)] & kTileClosed) return;
    if (IsOneOf(skill, {47, 49, 60, 61, 74, 508, 509, 514}) || (skill >= 5455 && skill <= 5459)) return;
    SendRequestTilePosition(x, y);
}

}  // namespace

void CastTargetSkill(CHARACTER* hero, OBJECT* o) {
    CHARACTER* target = QueuedSkillTargetCharacter();
    if (!hero || !o || !target) return;
    const int skill = QueuedSkillNumber();
    // A hero who was still walking stops here, so the stroke is not played over a walk.
    hero->Moving = 0;
    if (o->Type != MODEL_PLAYER) {
        SetCharacterAttackAction(hero);
    } else {
        UpdateAttackAnimationSpeeds();
        const int action = TargetSkillAction(hero, skill);
        // A negative action keeps the running one; passing -1 on would ask for an action that does
        // not exist.
        if (action >= 0) SetAction(o, action, true);
    }
    if (!IsOneOf(skill, {60, 61, 74, 78, 260, 261, 508, 509, 514, 518, 520, 551, 552, 554, 555})) {
        const float white[3] = {1.0f, 1.0f, 1.0f};
        SpawnParticle(PARTICLE_SHINY03, o->Position, o->Angle, white, 0, 0.0f, o);
        // The remainder is 0 or 1, so sound 60 or 61 is played.
        PlaySoundEffect(kSwingSound + Random() % 2);
    }
    // RequestTargetTile works from the hero's heading and target position, so the aim has to come
    // before it.
    AimHeroAt(hero, o, *target);
    // Skill 238 sends no magic request here, yet it still gets the particle, the sound and the
    // tile request.
    if (skill != 238) SendRequestMagicUnderRules(skill, target->Key, MAKER_WORD);
    RequestTargetTile(hero, o, *target, skill);
}

void CastMagicSkill(CHARACTER* hero, OBJECT* o) {
    CHARACTER* target = QueuedSkillTargetCharacter();
    if (!hero || !o || !target) return;
    const int skill = QueuedSkillNumber();
    // Leaves before the aim, so these weapon skills do not even turn the hero here.
    if (IsOneOf(skill, {43, 47, 336, 342})) return;
    // Skill 73 is cast only with a group-5 item in the right hand.
    if (skill == 73 && !(hero->Weapon[0].Type >= 3697 && hero->Weapon[0].Type <= 4208)) return;
    AimHeroAt(hero, o, *target);
    if (IsOneOf(skill, {1, 2, 3, 4, 7, 11, 17, 45, 379, 384, 389, 480, 489, 491})) {
        SendRequestMagicUnderRules(skill, target->Key, MAKER_WORD);
        SetCharacterMagicAction(hero);
    } else if (skill == 73) {
        SendRequestMagicUnderRules(skill, target->Key, MAKER_WORD);
        SetAction(o, 138, true);
        UpdateAttackAnimationSpeeds();
    } else if (IsOneOf(skill, {13, 382, 484})) {
        // The key is -1 when the target may not be attacked; the request is still sent, since an
        // area skill also carries its tile and heading.
        const int key = GetAttackableTargetKey(hero, g_QueuedSkillTarget);
        const int x = static_cast<int>(hero->SkillTargetPosition[0] / 100.0f);
        const int y = static_cast<int>(hero->SkillTargetPosition[1] / 100.0f);
        SendRequestAreaMagic(skill, x, y, HeadingByte(o->Angle[2], 256.0f), 0, 0, key, nullptr, MAKER_WORD);
        SetCharacterMagicAction(hero);
    }
}

void CastClass2Skill(CHARACTER* hero, OBJECT* o) {
    CHARACTER* target = QueuedSkillTargetCharacter();
    if (!hero || !o || !target) return;
    const int skill = QueuedSkillNumber();
    // The aim precedes the tests below, so a skill refused for its number, agility or ammunition
    // has already turned the hero.
    AimHeroAt(hero, o, *target);
    const bool cast = IsOneOf(skill, {26, 27, 28, 234, 413, 417, 420, 422, 423});
    const bool shot = skill == 51 || skill == 424;
    if (!cast && !shot && skill != 46) return;
    // Agility 645 refuses the shot and 646 lets it through.
    if (shot && HeroAgility() < kAgilityForShots) return;
    // Shots and skill 46 need ammunition; the magic casts skip the check.
    if (!cast && !CheckHeroAmmunition()) return;
    SendRequestMagicUnderRules(skill, target->Key, MAKER_WORD);
    if (cast) SetCharacterMagicAction(hero);
    else if (shot) SetCharacterAttackAction(hero);
    else SetCharacterBowAction(hero);
}
