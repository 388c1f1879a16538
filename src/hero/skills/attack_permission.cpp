// Attack permission of the hero: the rule on gathered facts and the two forms that gather them.
#include "hero/skills/attack_permission.h"

#include <cstring>

#include "characters/upcalls.h"
#include "data/model_numbers.h"
#include "world/upcalls.h"
#include "data/guild_mark_cache.h"
#include "data/guild_war_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "data/upcalls.h"
#include "hero/hero_control.h"
#include "platform/window.h"
#include "receive/guild_war_marks.h"
#include "receive/upcalls.h"
#include "ui/framework/key_state_table.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "world_behaviours/duel_manager.h"
#include "world_behaviours/world_hooks.h"
#include "world_modules/world_modules.h"

namespace {

constexpr int kVirtualKeyControl = 0x11;
constexpr int kStaffSkin = 194;

// Marks 6 to 11 and marks 12 and 13 are the two opposing sides of the siege rule; a mark outside
// both ranges matches neither.
bool IsAttackerMark(uint8_t m) { return m >= 6 && m <= 11; }
bool IsDefenderMark(uint8_t m) { return m == 12 || m == 13; }
bool Has15to17(const OBJECT& o) { return o.Buffs.IsBuffed(15) || o.Buffs.IsBuffed(16) || o.Buffs.IsBuffed(17); }

// The guild names of two slots of the guild mark cache; one guild may hold more than one slot.
bool SameGuildName(int16_t a, int16_t b) {
    if (a < 0 || a >= MAX_GUILD_MARKS || b < 0 || b >= MAX_GUILD_MARKS) return false;
    // The compare is bounded by the field size, so a name that fills the whole field without a
    // terminator is not read past its end.
    return std::strncmp(g_GuildMarks[a].guildName, g_GuildMarks[b].guildName, sizeof g_GuildMarks[a].guildName) == 0;
}

// Duriz Ridazi: the cursed-temple worlds.
bool IsDuriziRidaziWorld() { return g_MapManager.IsCursedTemple(); }

}  // namespace

AttackFacts GatherAttackFacts(int index, AttackForm form) {
    AttackFacts f;
    f.itemHeld = CNewUIInventoryCtrl::GetPickedItem() != nullptr;
    f.selected = index >= 0 && index < MAX_CHARACTERS;
    f.heroStaff = IsHeroStaffCharacter();
    f.heroAuthority = HasHeroAuthorityFlag();
    f.zivadIvodov = CMapManager::IsChaosCastle(g_MapManager.WorldActive);
    f.guildWar = g_bGuildWarActive != 0;
    f.battleSoccer = g_bGuildWarSoccer != 0;
    f.autoCtrl = g_bAutoCtrl;
    f.ctrlHeld = form == AttackForm::Cursor ? IsKeyHeld(kVirtualKeyControl) : platform::IsVirtualKeyHeld(kVirtualKeyControl);
    f.siege = IsCastleSiegeInProgress();
    f.duriziRidazi = IsDuriziRidaziWorld();
    // Everything below reads the character table and the hero. Leaving here keeps the defaults,
    // among them kind 0, which the rule refuses once it reaches its test for players.
    if (!f.selected || !g_pHero) return f;
    const CHARACTER& c = g_Characters[index];
    const CHARACTER& h = *g_pHero;
    f.targetIsHero = &c == g_pHero;
    f.kind = c.Object.Kind;
    f.heroBuff98 = h.Object.Buffs.IsBuffed(98);
    f.heroMark = h.MarkKind;
    f.targetMark = c.MarkKind;
    f.heroBuff14 = h.Object.Buffs.IsBuffed(14);
    f.heroBuff15to17 = Has15to17(h.Object);
    f.targetBuff14 = c.Object.Buffs.IsBuffed(14);
    f.targetBuff15to17 = Has15to17(c.Object);
    f.targetBuff18 = c.Object.Buffs.IsBuffed(18);
    f.pkLevel = c.PKLevel;
    f.guildRelation = c.GuildRelationship;
    f.bothGuilds = c.GuildIndex != -1 && h.GuildIndex != -1;
    // The -1 test runs first, so two characters without a guild never count as sharing a name.
    f.sameGuildName = f.bothGuilds && SameGuildName(c.GuildIndex, h.GuildIndex);
    f.duel = g_DuelMgr.IsDuelEnabled();
    f.duelOpponent = f.duel && g_DuelMgr.IsDuelPlayer(&c, 1, 1);
    f.guildWarMark = c.GuildWarState;
    f.partyMember = CursedTemple::GetInstance()->IsPartyMember(index);
    return f;
}

// The first test that returns decides, so the order is the rule itself: moving a line changes who
// can be hit even though its condition stays the same.
bool DecideAttack(const AttackFacts& f, AttackForm form) {
    const bool cursor = form == AttackForm::Cursor;
    if (f.itemHeld) return false;
    if (cursor && !f.selected) return false;
    if (cursor && f.heroStaff && f.heroAuthority) return false;
    // Stands before the kind tests, so in these worlds kind, guild, duel and Ctrl do not matter
    // for anyone but the hero, who goes on to the rules below.
    if (f.zivadIvodov && !f.targetIsHero) return true;
    // Monsters are settled here. During a guild war they can be hit only when it is the soccer
    // one; otherwise only buff 98 in the cursor form forbids it.
    if (f.kind == 2) {
        if (f.guildWar) return f.battleSoccer;
        return !(cursor && f.heroBuff98);
    }
    // From here on the target is a player.
    if (f.kind != 1) return false;
    if (f.siege) {
        // Hero mark 7 against target mark 12 is decided by buff 18 alone. Marks 7 and 9 are on one
        // side, so the pair falls through to the buff tests and then the ordinary rules.
        if ((IsAttackerMark(f.heroMark) && IsDefenderMark(f.targetMark)) ||
            (IsDefenderMark(f.heroMark) && IsAttackerMark(f.targetMark)))
            return !f.targetBuff18;
        // Buffs 15 to 17 take precedence over 14: a hero with both is compared on 15 to 17 only. A
        // target in the same buff group is not refused here but left to the rules below.
        if (f.heroBuff15to17) {
            if (!f.targetBuff15to17) return !f.targetBuff18;
        } else if (f.heroBuff14) {
            if (!f.targetBuff14) return !f.targetBuff18;
        }
    }
    if (f.guildRelation == 2 || f.guildRelation == 8) return true;
    // Must precede the duel test: in a guild war a duel opponent with pkLevel 6 and the hero's
    // guild name is still refused.
    if (f.guildWar && f.pkLevel >= 6 && f.bothGuilds && f.sameGuildName) return false;
    // A running duel is final: nobody but the opponent can be hit, whatever their pkLevel or the
    // Ctrl key, except the rivals already let through above.
    if (f.duel) return f.duelOpponent;
    if (cursor && f.heroBuff98) return false;
    // Also final, so during a guild war neither Ctrl nor a high pkLevel opens up a player outside
    // the enemy guild.
    if (f.guildWar) return f.guildWarMark == 2 && !f.targetIsHero;
    // The automatic Ctrl setting counts in the cursor form only; the other form needs the key
    // itself or a pkLevel of at least 6.
    if (cursor) {
        if ((f.pkLevel >= 6 || f.ctrlHeld || f.autoCtrl) && !f.targetIsHero) return true;
    } else {
        if (f.pkLevel >= 6) return true;
        if (f.ctrlHeld && !f.targetIsHero) return true;
    }
    if (f.duriziRidazi && !f.partyMember) return true;
    return false;
}

bool CanAttackCharacter() {
    return DecideAttack(GatherAttackFacts(g_SelectedCharacter, AttackForm::Cursor), AttackForm::Cursor);
}

bool IsAttackableCharacter(CHARACTER* character) {
    if (!character) return false;
    // The index comes from the pointer's distance to the table start, so the character must be an
    // element of g_Characters and not a copy.
    const int index = static_cast<int>(character - g_Characters);
    if (index < 0 || index >= MAX_CHARACTERS) return false;
    return DecideAttack(GatherAttackFacts(index, AttackForm::AnyCharacter), AttackForm::AnyCharacter);
}

bool IsHeroStaffCharacter() {
    if (!g_pHero) return false;
    const OBJECT& o = g_pHero->Object;
    if (o.Kind == 1 && o.Type == MODEL_PLAYER && o.Skin == kStaffSkin) return true;
    if (o.Buffs.IsBuffed(28)) return true;
    // Bit 0x08 also satisfies HasHeroAuthorityFlag, so it alone blocks the cursor form; 0x20 or
    // 0x04 alone meets just one of the two conditions.
    return (g_pHero->ControlFlags & (0x08 | 0x20)) != 0;
}

bool HasHeroAuthorityFlag() { return g_pHero && (g_pHero->ControlFlags & (0x04 | 0x08)) != 0; }

