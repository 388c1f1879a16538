// The hero's magic request and the rules every skill request passes.
#include "hero/requests/skill_requests.h"

#include <cstdlib>

#include "characters/effects/teleport_ranged_attacks.h"
#include "characters/upcalls.h"
#include "pets/upcalls.h"
#include "core/one_of.h"
#include "world/upcalls.h"
#include "core/constants/maker_word.h"
#include "core/debug_console.h"
#include "core/text_search.h"
#include "data/object_records.h"
#include "data/skill_table.h"
#include "data/world_number.h"
#include "effects/magic_serial.h"
#include "hero/requests/hero_requests.h"
#include "net/packet_builder.h"
#include "platform/clock.h"
#include "world_modules/world_modules.h"

// Builds the skill packets and holds the rules in front of them: the map, the hero's name and the
// time since the last request. SendRequestMagicUnderRules applies all three before it sends, while
// SendRequestMagic applies none, so its direct callers must have done so. The area and straight
// requests test only the name here. The tick below is the shared state of the time rule and moves
// each time that rule is passed.
uint32_t g_SkillRequestTick = 0;

namespace {

constexpr int64_t REQUEST_GAP_MS = 300;

// High byte first: 300 (0x012C) goes as 0x01, 0x2C.
void AddWord(CStreamPacketEngine& e, int value) {
    e.AddByte(static_cast<uint8_t>(value >> 8)).AddByte(static_cast<uint8_t>(value));
}

}  // namespace

bool IsSkillAllowedOnMap(int skill) {
    // The listed skills need both a siege world and a siege in progress; others are allowed on
    // every map.
    if (!IsOneOf(skill, {44, 45, 46, 57, 73, 74, 269})) return true;
    return CMapManager::IsSiegeWarfareWorld(g_MapManager.WorldActive) && IsCastleSiegeInProgress();
}

bool IsSkillUsable(OBJECT* object, int skill) {
    if (!IsSkillAllowedOnMap(skill)) return false;
    constexpr int kNeedsBuff19 = 2;
    const bool needsBuff = SkillInfoOf(skill).useKind == kNeedsBuff19;
    // A null object fails only for a skill that needs the buff.
    return !needsBuff || (object && object->Buffs.IsBuffed(19));
}

bool HeroNameHasMakerWord() { return g_pHero && NameHasWord(g_pHero->Name, sizeof g_pHero->Name, MAKER_WORD_LOWER); }

bool HeroNameHasCapitalMakerWord() { return g_pHero && NameHasWord(g_pHero->Name, sizeof g_pHero->Name, MAKER_WORD); }

static bool HeroNameHas(const char* makerWord) {
    return g_pHero && NameHasWord(g_pHero->Name, sizeof g_pHero->Name, makerWord);
}

bool IsSkillWithoutRequestDelay(int skill) {
    return IsOneOf(skill, {40, 43, 261, 263, 336, 339, 342, 392, 552, 555, 559});
}

bool CheckSkillRequestGap(int skill) {
    const uint32_t now = platform::GetTickCount();
    // A signed 32-bit difference, both ways: a clock that went back holds requests as well, and the
    // wrap of the tick count is crossed as 2^32 ms later, not earlier.
    const int32_t diff = static_cast<int32_t>(now - g_SkillRequestTick);
    // Widened to 64 bits first, because the absolute value of the lowest 32-bit number does not
    // fit in 32 bits.
    const int64_t gap = std::llabs(static_cast<int64_t>(diff));
    // A gap of exactly 300 ms is still refused, 301 passes. An exempt skill skips the wait but
    // still sets the tick below, so it holds back the next ordinary skill.
    if (!IsSkillWithoutRequestDelay(skill) && gap <= REQUEST_GAP_MS) return false;
    g_SkillRequestTick = now;
    return true;
}

void SendRequestMagic(int skill, int targetKey) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x19);
    AddWord(e, skill);
    AddWord(e, targetKey);
    e.Send(true, false);
    CvaskConsoleDebug::GetInstance()->Write(1, "0x19 [SendRequestMagic(%d %d)]", skill, targetKey);
}

bool SendRequestMagicUnderRules(int skill, int targetKey, const char* makerWord) {
    // The gap test stands last because passing it sets the tick: a request refused for its map or
    // name does not delay the next one.
    if (!IsSkillAllowedOnMap(skill) || HeroNameHas(makerWord) || !CheckSkillRequestGap(skill)) return false;
    SendRequestMagic(skill, targetKey);
    return true;
}

namespace {

void SendAreaRequest(int skill, int tileX, int tileY, uint8_t heading, uint8_t byte6, uint8_t byte7, int targetKey,
                     uint8_t serial) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x1E);
    AddWord(e, skill);
    e.AddByte(static_cast<uint8_t>(tileX)).AddByte(static_cast<uint8_t>(tileY)).AddByte(heading);
    e.AddByte(byte6).AddByte(byte7);
    AddWord(e, targetKey);
    e.AddByte(serial);
    e.Send(true, false);
}

}  // namespace

// True means that the request went out. On false, neither g_LastSkill nor the serial has changed.
bool SendRequestAreaMagic(int skill, int tileX, int tileY, uint8_t heading, uint8_t byte6, uint8_t byte7,
                          int targetKey, uint8_t* serialSlot, const char* makerWord) {
    if (HeroNameHas(makerWord)) return false;
    g_LastSkill = skill;
    // Drawn only for a request that goes: a held-back one leaves the rolling serial where it was.
    const uint8_t serial = GetNextMagicSerial(serialSlot);
    SendAreaRequest(skill, tileX, tileY, heading, byte6, byte7, targetKey, serial);
    return true;
}

bool SendRequestAreaSkill(int skill, int tileX, int tileY, uint8_t angle, uint8_t byte6, uint8_t byte7, int targetKey,
                          uint8_t* serialSlot) {
    return SendRequestAreaMagic(skill, tileX, tileY, angle, byte6, byte7, targetKey, serialSlot, MAKER_WORD_LOWER);
}

void SendRequestStraightAttack(int skill, int targetKey) {
    if (HeroNameHasCapitalMakerWord()) return;
    CStreamPacketEngine e;
    e.Init(0xC1, 0x4A);
    AddWord(e, skill);
    e.AddByte(0);
    AddWord(e, targetKey);
    e.Send(true, false);
}

// Tests no rule itself, so map, name and gap are up to the caller.
void SendRequestMonkSkillTargets(int skill, int targetKey) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x4B);
    AddWord(e, skill);
    AddWord(e, targetKey);
    e.Send(false, false);
}
