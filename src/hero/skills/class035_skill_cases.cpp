// The class 0/3/5 case blocks that send their own request: the charge pair 40/58 and the requests at
// the hero's tile or the target point.
#include "hero/skills/class035_skill_cases.h"

#include "characters/animation_speed.h"
#include "characters/character_actions.h"
#include "characters/combat_actions.h"
#include "core/constants/maker_word.h"
#include "core/one_of.h"
#include "data/object_records.h"
#include "data/party_manager.h"
#include "effects/magic_serial.h"
#include "hero/hero_control.h"
#include "hero/mouse_picking.h"
#include "hero/requests/skill_requests.h"
#include "hero/skills/skill_cast_common.h"
#include "hero/skills/skill_range.h"
#include "hero/skills/skill_target_permission.h"
#include "net/game_session.h"

namespace {

constexpr int kNoTarget = 0xFFFF;

uint8_t Heading(const CHARACTER* hero) { return HeadingByte(hero->Object.Angle[2], 256.0f); }

// The start (58) names the hero; the release (40) the character under the cursor when the hero may hit
// it, else the hero.
void UseChargeSkill(CHARACTER* hero, int skill) {
    int key = g_HeroKey;
    if (skill == 40) {
        const int k = GetAttackableTargetKey(hero, g_SelectedCharacter);
        if (k != -1) key = k;
    }
    SendRequestMagicUnderRules(skill, key, MAKER_WORD_LOWER);
    UpdateAttackAnimationSpeeds();
    SetAction(&hero->Object, skill == 58 ? 72 : 73, true);
    hero->Moving = 0;
}

// Sent at once with the current facing and no serial.
void RequestAtHeroTileNow(CHARACTER* hero, int skill, int action) {
    SendRequestAreaSkill(skill, hero->PositionX, hero->PositionY, Heading(hero), 0, 0, kNoTarget, nullptr);
    UpdateAttackAnimationSpeeds();
    SetAction(&hero->Object, action, true);
    hero->Moving = 0;
}

// A party member under the cursor gets the skill (after a walk into reach); anyone else leaves it to
// the hero. False when the use ends here (the member out of reach).
bool UsePartyOrSelfSkill(CHARACTER* hero, int skill, float range) {
    CPartyManager* party = CPartyManager::GetInstance();
    const bool member = g_SelectedCharacter >= 0 && g_SelectedCharacter < MAX_CHARACTERS && party &&
                        party->IsPartyMemberIndex(g_SelectedCharacter);
    if (!member) {
        SendRequestMagicUnderRules(skill, g_HeroKey, MAKER_WORD_LOWER);
        SetCharacterMagicAction(hero);
        g_HeldAttackMode = -1;
        return true;
    }
    hero->TargetIndex = static_cast<int16_t>(g_SelectedCharacter);
    g_QueuedSkillIsSlot = 1;
    g_QueuedSkill = g_pHero->SkillSlot;
    g_QueuedSkillTarget = g_SelectedCharacter;
    if (!IsWithinRange(hero, g_TargetX, g_TargetY, range)) {
        WalkToCastQueuedSkill(hero, &hero->Object, range);
        return false;
    }
    SendRequestMagicUnderRules(skill, g_Characters[g_QueuedSkillTarget].Key, MAKER_WORD_LOWER);
    SetCharacterMagicAction(hero);
    return true;
}

// Asked of the server on the hero itself unless one of the three buffs already stands.
void UseSelfCastSkill(CHARACTER* hero, int skill) {
    const Buff& buffs = hero->Object.Buffs;
    if (buffs.IsBuffed(82) || buffs.IsBuffed(138) || buffs.IsBuffed(139)) return;
    SendRequestMagicUnderRules(skill, g_HeroKey, MAKER_WORD_LOWER);
    hero->Moving = 0;
}

}  // namespace

// After the default path has turned the hero to the target point; the request draws a serial.
void RequestAtHeroTileAfterTurn(CHARACTER* hero, int skill) {
    SendRequestAreaSkill(skill, hero->PositionX, hero->PositionY, Heading(hero), 0, 0, kNoTarget, &g_HeroAreaSerial);
    SetCharacterMagicAction(hero);
}

// Skill 12 at the hero's tile; 5 and 38 (with their variants) at the tile of the target point, 38
// naming the queued target when the hero may hit it.
void RequestAtTargetPoint(CHARACTER* hero, int skill) {
    const bool at12 = skill == 12;
    const bool at38 = IsOneOf(skill, {38, 39, 387, 5445, 5446, 5447, 5448, 5449});
    int key = kNoTarget;
    if (at38 && g_QueuedSkillTarget != -1) key = GetAttackableTargetKey(hero, g_QueuedSkillTarget);
    const int x = at12 ? hero->PositionX : TargetPointTileX(hero);
    const int y = at12 ? hero->PositionY : TargetPointTileY(hero);
    SendRequestAreaSkill(skill, x, y, Heading(hero), 0, 0, key, nullptr);
    if (at12) {
        UpdateAttackAnimationSpeeds();
        SetAction(&hero->Object, 152, true);
        hero->Moving = 0;
        g_TurnRequestFrames = 0;
        return;
    }
    SetCharacterMagicAction(hero);
    if (at38) hero->Moving = 0;
}

void UseClass035SkillCase(CHARACTER* hero, int skill, float range, bool targetPointFound) {
    if (skill == 58 || skill == 40) {
        UseChargeSkill(hero, skill);
    } else if (IsOneOf(skill, {10, 388})) {
        RequestAtHeroTileNow(hero, skill, 154);
    } else if (IsOneOf(skill, {14, 381, 486})) {
        RequestAtHeroTileNow(hero, skill, 153);
    } else if (IsOneOf(skill, {16, 403, 404, 406})) {
        if (UsePartyOrSelfSkill(hero, skill, range)) UseClass035DefaultPath(hero, skill, range, targetPointFound);
    } else if (IsOneOf(skill, {233, 380, 383})) {
        UseSelfCastSkill(hero, skill);
        UseClass035DefaultPath(hero, skill, range, targetPointFound);
    } else {
        UseClass035DefaultPath(hero, skill, range, targetPointFound);
    }
}
