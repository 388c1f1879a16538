// The dev server's area skills and the monk's chosen targets: who is struck, and the frames that tell it.
#include "devserver/world/area_skills.h"

#include <cstdio>

#include "core/packet_reader.h"
#include "devserver/request_log.h"
#include "devserver/world/fight_rules.h"
#include "devserver/world/spawns.h"
#include "devserver/world/world.h"
#include "net/packet_builder.h"

namespace {

constexpr uint16_t NO_MONK_TARGET = 10000;
constexpr uint16_t kArrowSquall = 235;
constexpr size_t MONK_TARGETS = 5;

bool IsMonkTargetsSkill(uint16_t skill) { return skill == 263 || skill == 559; }

// C1 0x1A: [caster key BE][skill BE][2 bytes][count][keys BE].
void TellStruck(int slot, uint16_t skill, const std::vector<uint16_t>& keys) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x1A);
    e.AddWordBE(DevPlayerKey(slot), false).AddWordBE(skill, false);
    e.AddZeros(2, false);
    // The count goes out as one byte, so the list must stay under 256 keys; StrikeDevArea, the one
    // caller, asks for at most DEV_AREA_SKILL_TARGETS.
    e.AddByte(static_cast<uint8_t>(keys.size()), false);
    for (uint16_t key : keys) e.AddWordBE(key, false);
    SendToDevPlayerAndViewers(slot, e);
}

}  // namespace

bool IsDevTileTargetSkill(uint16_t skill) { return skill == 214 || skill == 216 || skill == 458 || skill == 462; }

void TellDevAreaSkill(int slot, uint16_t skill, uint8_t x, uint8_t y, uint8_t heading) {
    CStreamPacketEngine cast;
    cast.Init(0xC1, 0x1E);
    cast.AddWordBE(skill, false).AddWordBE(DevPlayerKey(slot), false);
    cast.AddByte(x, false).AddByte(y, false).AddByte(heading, false);
    SendToDevPlayerAndViewers(slot, cast);
}

void CheckDevShot(int slot, uint16_t skill, uint8_t x, uint8_t y, uint8_t heading, uint8_t aim, uint8_t back) {
    if (skill != 24 && skill != 414 && skill != 418 && skill != 54) return;
    DevPlayerState hero;
    if (!DevPlayerStateOf(slot, &hero)) return;
    // The tile in the request is compared with the position the server holds; a mismatch only
    // changes the wording of the log, and the shot is not refused here.
    const char* from = hero.x == x && hero.y == y ? "from its own tile" : "off its own tile";
    if (skill != 54) {
        LogEvent("fight: shot %u of slot %d goes %s, offsets %02X %02X", skill, slot, from, aim, back);
        return;
    }
    // Each nibble holds 0 to 15, so a step runs from -8 to 7: aim 0x97 gives dx = 9 - 8 = 1 and dy
    // = 7 - 8 = -1.
    const int dx = (aim >> 4) - 8, dy = (aim & 15) - 8;
    // The zero range limits the search to the aimed tile itself, and a key of 0 is taken as no
    // monster.
    const uint16_t at = FindDevMonsterNear(slot, x + dx, y + dy, 0, 0);
    char target[24] = "no monster";
    if (at) std::snprintf(target, sizeof target, "monster %04X", at);
    // The bytes are subtracted as ints and may go negative; adding 256 before the remainder keeps
    // the turn in 0 to 255. Heading 200 and back 72 give -128 + 256 = 128, half a turn.
    LogEvent("fight: shot 54 of slot %d goes %s, aimed %+d,%+d at %s, its heading turned by %d", slot, from, dx, dy,
             target, (back - heading + 256) % 256);
}

void DevAimedTile(uint16_t skill, uint8_t x, uint8_t y, uint8_t aim, uint8_t* areaX, uint8_t* areaY) {
    *areaX = x;
    *areaY = y;
    // Both outputs already hold the request's tile, so this return and the range check below leave
    // a valid answer.
    if (skill != kArrowSquall) return;
    // With x = 250 and a high nibble of 15, ax is 257, which would wrap to 1 if it were narrowed
    // before the check.
    const int ax = x + (aim >> 4) - 8, ay = y + (aim & 15) - 8;
    // Off the world's 256 tiles the squall falls at the caster's own tile.
    if (ax < 0 || ax > 255 || ay < 0 || ay > 255) return;
    *areaX = static_cast<uint8_t>(ax);
    *areaY = static_cast<uint8_t>(ay);
}

std::vector<uint16_t> StrikeDevArea(int slot, uint16_t skill, uint8_t x, uint8_t y, uint16_t named) {
    int level = 0, points = 0;
    uint64_t experience = 0;
    if (!DevPlayerProgress(slot, &level, &experience, &points)) return {};
    const std::vector<uint16_t> keys =
        DevMonstersNear(slot, x, y, DEV_AREA_SKILL_RANGE, named, DEV_AREA_SKILL_TARGETS);
    // Nothing in reach means no 0x1A frame, rather than one with a count of zero.
    if (keys.empty()) return keys;
    LogEvent("fight: area skill %u of slot %d at %d,%d strikes %zu", skill, slot, x, y, keys.size());
    // The keys were chosen before the first blow, so the frame sent afterwards names the same
    // monsters in the same order whatever the blows do to them.
    for (uint16_t key : keys)
        StrikeDevMonsterFor(slot, key, skill, DevHeroMinDamage(level, true), DevHeroMaxDamage(level, true));
    TellStruck(slot, skill, keys);
    return keys;
}

void TellDevStraightAttack(int slot, uint16_t skill, uint16_t target) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x4A);
    e.AddWordBE(skill, false).AddWordBE(DevPlayerKey(slot), false);
    // Key 0x0012 goes out as 0x8012; OnMonkSkillTargets masks the same bit off the key it
    // receives.
    e.AddWordBE(static_cast<uint16_t>(target | 0x8000), false);
    SendToDevPlayerAndViewers(slot, e);
}

// False means only that the request was too short; a hero that cannot act and a refused skill both
// return true, without an answer frame.
bool OnMonkSkillTargets(int slot, PacketReader& fields) {
    const uint16_t skill = fields.WordBE(), target = fields.WordBE();
    if (fields.Overrun()) return false;
    DevPlayerState hero;
    if (!DevPlayerCanAct(slot) || !DevPlayerStateOf(slot, &hero)) return true;
    if (!IsMonkTargetsSkill(skill)) {
        LogEvent("fight: targets of skill %u asked by slot %d: refused", skill, slot);
        return true;
    }
    const std::vector<uint16_t> keys =
        DevMonstersNear(slot, hero.x, hero.y, DEV_AREA_SKILL_RANGE, static_cast<uint16_t>(target & 0x7FFF), MONK_TARGETS);
    LogEvent("fight: skill %u of slot %d goes to %zu monsters", skill, slot, keys.size());
    CStreamPacketEngine e;
    e.Init(0xC1, 0x4B);
    e.AddByte(0, false).AddWord(skill, false);
    // All five places are always written: two keys found are followed by three times 10000.
    for (size_t i = 0; i < MONK_TARGETS; ++i) e.AddWord(i < keys.size() ? keys[i] : NO_MONK_TARGET, false);
    SendToDevPlayer(slot, e);
    return true;
}
