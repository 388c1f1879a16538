// The cursed temple system (interface 31): the match the server reports and the event skill; registered
// under its id and layer, it draws nothing yet.
#pragma once
#include <cstdint>

#include "ui/framework/new_ui_empty_window.h"

struct CHARACTER;
struct OBJECT;

constexpr int ITEM_TYPE_HOLY_ITEM = 7232;

// The running match as the server reports it; the defaults stand until the first report of a match.
struct CursedTempleMatch {
    uint32_t remainingSeconds = 0;
    uint16_t holderKey = 0xFFFF;  // who carries the holy item, 0xFFFF nobody
    uint16_t holderX = 0, holderY = 0;
    uint16_t alliedScore = 0, illusionScore = 0;
    uint16_t memberCount = 0;
    struct Member {
        uint16_t key = 0xFFFF;
        uint8_t spare = 0xFF, x = 0, y = 0;
    } members[5];
    int32_t team = 2;  // 0 allied, 1 illusion, 2 none yet
    uint16_t skillPoints = 0;
    bool scoreEffect = false;  // a score change waits for its banner
    uint32_t clockStart = 0;   // the tick the game's clock started
};

class CNewUICursedTempleSystem : public VORN3B::CNewUIEmptyWindow {
public:
    // A game scene's new window starts from no match.
    CNewUICursedTempleSystem() { ResetGame(); }
    int GetInterfaceId() const override { return 31; }
    float GetLayerDepth() override { return 1.5f; }
    // The character carries the holy item (least form: the hero's equipment or bag holds it).
    static bool IsHolyItemHolder(const CHARACTER* character);
    // STAND-IN (event windows): the event's own talk. The statue (380), and a storage (383, 384) for
    // the hero who carries the holy item, open the holy-item boxes with the NPC's key; any other NPC
    // gets the talk request. The team of a storage is not told apart yet.
    static void TalkToNpc(int npcType, int npcKey);
    static CursedTempleMatch& Match();
    // Back to the defaults for a new match.
    static void ResetGame();
    // STAND-IN (event windows): the match clock's start is kept; the window draws no clock yet.
    static void StartTimer();
    // C1 BF 01: time, holder, scores (a change is announced), team and the party members.
    static void UpdateGameInfo(const uint8_t* frame);
    // C1 BF 06: the hero's event skill points; a gain is told in the system log.
    static void SetSkillPoint(const uint8_t* frame);
    // C1 BF 07: skill 210 ends buff 34 with its effects 418 on the character, 211 buff 65 with 419.
    static void SetCharacterEffect(const uint8_t* frame);
    // C1 BF 02: the answer to an event skill; the hero's next request may go once it came.
    static void ReceiveSkillUse(const uint8_t* frame);
    // Shift held while the hero waits for no event skill answer.
    static bool IsEventSkillMode();
    // The hero's selected event skill, its cost, target and range; C1 BF 02 when they hold. Clears the
    // right button's press of this tick unless the target stands out of range.
    static void UseEventSkill(CHARACTER* caster, OBJECT* casterObject, int selectedCharacter);
};
