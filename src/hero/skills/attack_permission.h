// Attack permission of the hero: the one rule, in the form for the character under the cursor and
// in the form for any character, and the hero's standing as staff.
#pragma once
#include <cstdint>

#include "ui/windows/hud/hot_key_window.h"

struct CHARACTER;

// What the rule looks at, gathered once so that the rule itself reads no global.
struct AttackFacts {
    bool itemHeld = false;         // an item is held on the cursor
    bool selected = true;          // a character is given (the cursor form: g_SelectedCharacter != -1)
    bool heroStaff = false;        // IsHeroStaffCharacter()
    bool heroAuthority = false;    // HasHeroAuthorityFlag()
    bool zivadIvodov = false;      // the current world is a Zivad Ivodov world
    bool targetIsHero = false;
    uint8_t kind = 0;              // 1 player, 2 monster, 4 NPC
    bool guildWar = false;
    bool battleSoccer = false;
    bool heroBuff98 = false;
    bool siege = false;            // a castle siege is in progress
    uint8_t heroMark = 0, targetMark = 0;  // siege marks
    bool heroBuff14 = false, heroBuff15to17 = false;
    bool targetBuff14 = false, targetBuff15to17 = false, targetBuff18 = false;
    uint8_t guildRelation = 0;     // 2 and 8 rival
    uint8_t pkLevel = 0;
    bool bothGuilds = false;       // both guild indices are other than -1
    bool sameGuildName = false;
    bool duel = false, duelOpponent = false;
    uint8_t guildWarMark = 0;      // 2 a member of the enemy guild
    bool ctrlHeld = false;         // per-tick table (cursor form) or the live state (any-character form)
    bool autoCtrl = false;
    bool duriziRidazi = false;
    bool partyMember = false;
};

enum class AttackForm { Cursor, AnyCharacter };

// The facts about g_Characters[index] (an index outside 0..399 gathers only the world and the hero);
// the form says which Ctrl state is read.
AttackFacts GatherAttackFacts(int index, AttackForm form);

// The rule on gathered facts; the two forms differ in steps 2, 3, 5, 11 and 13.
bool DecideAttack(const AttackFacts& facts, AttackForm form);

// May the hero attack the character at g_SelectedCharacter.
bool CanAttackCharacter();
// May the hero attack this character.
bool IsAttackableCharacter(CHARACTER* character);
bool IsHeroStaffCharacter();
bool HasHeroAuthorityFlag();
