// Whether the hero may aim a skill at a character: worlds where anyone may be hit, the guild war, the
// duel, guild relations, the PK level and Ctrl.
#include "hero/skills/skill_target_permission.h"

#include "characters/upcalls.h"
#include "data/object_records.h"

bool DecideSkillTarget(const AttackFacts& f) {
    if (f.itemHeld) return false;
    if (f.zivadIvodov) return true;
    // A killer of the hero's own guild stays out of reach while the guild fights.
    if (f.guildWar && f.pkLevel >= 6 && f.bothGuilds && f.sameGuildName) return false;
    if (f.duel) return f.duelOpponent;
    if (f.guildRelation == 2 || f.guildRelation == 8) return true;
    if (f.guildWar) return f.guildWarMark == 2 && !f.targetIsHero;
    if ((f.pkLevel >= 6 || f.ctrlHeld || f.autoCtrl) && !f.targetIsHero) return true;
    if (f.duriziRidazi) return !f.partyMember;
    return false;
}

int GetAttackableTargetKey(CHARACTER* attacker, int index) {
    if (!attacker || attacker != g_pHero || index < 0 || index >= MAX_CHARACTERS) return -1;
    if (!DecideSkillTarget(GatherAttackFacts(index, AttackForm::Cursor))) return -1;
    return g_Characters[index].Key;
}
