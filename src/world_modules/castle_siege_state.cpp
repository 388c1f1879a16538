// The castle-siege world's battle state: the siege flag and what it reloads, the world's load, the side
// marks, the castle gates' blocking tiles, the siege-point sparkle and the battle area.
#include "world_modules/castle_siege_state.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "assets/monster_models.h"
#include "assets/upcalls.h"
#include "characters/passes/decoration_parts.h"
#include "characters/upcalls.h"
#include "core/scene_state.h"
#include "data/guild_mark_cache.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "net/packet_builder.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"
#include "world/world_objects.h"
#include "world_modules/castle_siege_monsters.h"

// Holds the siege flag and the side, gate and creature state that goes with it. The flag picks the
// terrain files and the music, and LoadWorld resets the music clock and the guards' alert on
// entry. UpdateMonsterPosition gathers what the creatures tell: the crown's shield, a gate met,
// the marker's place. DrawCharacterZoneEffect reads the marker, so EndCharacterPass has to come
// after it, since it forgets marker and gate for the next pass. The mark functions tie side buffs
// 14 to 17 to mark kinds 12, 6, 7 and 8.
bool g_bCastleSiegeInProgress = false;
bool IsCastleSiegeInProgress() { return g_bCastleSiegeInProgress; }

const int g_CastleGateTiles[CASTLE_GATE_COUNT][2] = {{67, 114}, {93, 114}, {119, 114},
                                                     {81, 161}, {107, 161}, {93, 204}};

namespace {

constexpr int kSiegeWorld = 30;
constexpr int kSideOne = 14;  // the side the other three fight against
constexpr int kSideMarkOne = 12;
constexpr int kCrownType = 216, kGateType = 277, kMarkerType = 278, kGuardStoneType = 283;
constexpr int kGuardTypeA = 286, kGuardTypeB = 287;
constexpr int kCrownShieldBuff = 20;
constexpr int kZoneSparkle = 32242;
constexpr float kSiegePointRadius = 380.0f;
const float kSiegePoints[4][2] = {{8200.0f, 13000.0f}, {10700.0f, 13000.0f}, {9400.0f, 18200.0f},
                                  {9400.0f, 22700.0f}};

float s_fMusicRestartTime = 0.0f;
int s_iGuardAlert = 0;
// Raised by a gate's position step and lowered by EndCharacterPass, so it speaks for one pass.
bool s_bGateSeen = false;
bool s_bCrownShielded = false;
// A 0 in either coordinate means no marker is known in this pass.
float s_vMarker[2] = {0.0f, 0.0f};

bool InSiegeWorld() { return CMapManager::IsSiegeWarfareWorld(g_MapManager.WorldActive); }

bool IsSideMark(int kind) { return (kind >= 6 && kind <= 8) || kind == kSideMarkOne; }

// The mark kind of sides 15, 16, 17.
int SideMarkKind(int side) { return side - 15 + 6; }

const GuildMarkSlot* GuildOf(const CHARACTER* c) {
    // Out-of-range indices are rejected here because the value directly indexes g_GuildMarks.
    if (!c || c->GuildIndex < 0 || c->GuildIndex >= MAX_GUILD_MARKS) return nullptr;
    return &g_GuildMarks[c->GuildIndex];
}

void SetGateTiles(int gate, bool blocked) {
    const int x = g_CastleGateTiles[gate][0], y = g_CastleGateTiles[gate][1];
    // For the gate at (67, 114) this covers x 66 to 69 in row 115.
    SetTerrainAttributeRect(x - 1, y + 1, 4, 1, TW_NOMOVE, blocked);
}

}  // namespace

void SetCastleSiegeState(bool on) {
    // Stored before the world test, so the flag is already set on a later entry into the siege
    // world.
    g_bCastleSiegeInProgress = on;
    if (g_MapManager.WorldActive != kSiegeWorld) return;
    const int n = g_MapManager.WorldActive + 1;
    char folder[16], path[96];
    std::snprintf(folder, sizeof(folder), "World%d", n);
    // The battle loads EncTerrain312.att and peace EncTerrain31.att, both from World31, as n is
    // 31.
    std::snprintf(path, sizeof(path), "Data\\%s\\EncTerrain%d.att", folder, on ? n * 10 + 2 : n);
    OpenTerrainAttribute(path);
    std::snprintf(path, sizeof(path), on ? "%s\\TerrainLight2.jpg" : "%s\\TerrainLight.jpg", folder);
    OpenTerrainLight(path);
    s_fMusicRestartTime = 0.0f;
}

bool SetSiegeCampMark(CHARACTER* character, int value) {
    if (!character || !InSiegeWorld()) return false;
    const int kind = character->MarkKind;
    if (value >= 15 && value <= 17) {
        if (kind == kSideMarkOne) DeleteCharacterMarks(character);
        character->MarkKind = static_cast<uint8_t>(SideMarkKind(value));
        return true;
    }
    if (value == kSideOne) {
        if (kind >= 6 && kind <= 8) DeleteCharacterMarks(character);
        character->MarkKind = kSideMarkOne;
        return true;
    }
    // Values outside 14 to 17 reach this point; a mark that is no side mark is left in place and
    // the answer is true.
    if (!IsSideMark(kind)) return true;
    DeleteCharacterMarks(character);
    return false;
}

void UpdateCastleGateAttribute(int x, int y, int blocked, int all) {
    for (int gate = 0; gate < CASTLE_GATE_COUNT; ++gate) {
        const int gx = g_CastleGateTiles[gate][0], gy = g_CastleGateTiles[gate][1];
        if (all) {
            // With all, x and y are ignored. The tile tested is the second of the gate's four and
            // stands for the whole row; for gate (67, 114) it is (67, 115).
            if (g_TerrainAttribute[(gy + 1) * TERRAIN_SIZE + gx] & TW_NOMOVE) SetGateTiles(gate, blocked != 0);
            continue;
        }
        if (gx == x && gy == y) {
            SetGateTiles(gate, blocked != 0);
            return;
        }
    }
}

namespace CastleSiegeWorld {

float& MusicRestartTime() { return s_fMusicRestartTime; }
int GuardAlertState() { return s_iGuardAlert; }
void SetGuardAlertState(int state) { s_iGuardAlert = state; }
bool IsCrownShielded() { return s_bCrownShielded; }

void LoadWorld() {
    if (!InSiegeWorld()) return;
    s_iGuardAlert = 0;
    s_fMusicRestartTime = 0.0f;
    // The server answers with the states of the castle gates.
    CStreamPacketEngine request;
    request.Init(0xC1, 0xB9);
    request.AddByte(0x02);
    request.Send(false, false);
    OpenMonsterModel(77);
    const float xs[5] = {6500.0f, 7100.0f, 9100.0f, 11800.0f, 12300.0f};
    const float angle[3] = {0.0f, 0.0f, 0.0f};
    for (float x : xs) {
        const float position[3] = {x, 11300.0f, 270.0f};
        // The statues stand in tile row 113 at columns 65, 71, 91, 118 and 123; TickWorldObject
        // hides them while the battle runs.
        CreateWorldObject(687, position, angle, 1.0f);
    }
}

void UpdateGuildMarks(const char* unionName) {
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        CHARACTER& c = g_Characters[i];
        Buff& buffs = c.Object.Buffs;
        // Characters skipped here keep the side buff and mark they had.
        if (!c.Object.Live || !c.Object.Visible) continue;
        DeleteCharacterMarks(&c);
        const GuildMarkSlot* guild = GuildOf(&c);
        if (guild && std::strncmp(guild->unionName, unionName, 8) == 0) {
            buffs.RegisterBuffReplacingGroup(kSideOne);
            c.MarkKind = kSideMarkOne;
            continue;
        }
        for (int side = 15; side <= 17; ++side) {
            // A character that still carries side 14 but is not in the union is caught on the
            // first turn: 14 is removed, 15 takes its place and the kind becomes 6. Without 14,
            // the loop stops at the first side it has, so 16 gives kind 7; with no side buff at
            // all no mark is set.
            const bool sideOne = buffs.IsBuffed(kSideOne);
            if (!buffs.IsBuffed(side) && !sideOne) continue;
            if (sideOne) buffs.UnregisterBuff(kSideOne);
            buffs.RegisterBuff(side);
            c.MarkKind = static_cast<uint8_t>(SideMarkKind(side));
            break;
        }
    }
}

bool HasSiegeGuild(const CHARACTER* character) {
    const GuildMarkSlot* g = GuildOf(character);
    // GuildOf gives null for a null character too, so the lines below may read the character.
    if (!g || g->guildName[0] == '\0') return false;
    if (character->GuildStatus == 0x80) return true;
    return g->unionName[0] != '\0' && std::strncmp(g->unionName, g->guildName, 8) != 0;
}

void OnSiegeBuffEnded(CHARACTER* character, int buff) {
    if (!character || buff < kSideOne || buff > 17 || !InSiegeWorld()) return;
    // The ended buff must already be off the character, or this loop finds it and the mark stays.
    for (int side = kSideOne; side <= 17; ++side)
        if (character->Object.Buffs.IsBuffed(side)) return;
    if (IsSideMark(character->MarkKind)) DeleteCharacterMarks(character);
}

bool IsWithinRange2D(float x, float y, const float position[3], float range) {
    // A true circle with height ignored: offsets of 300 and 300 make about 424, outside a range of
    // 380.
    return std::hypot(x - position[0], y - position[1]) <= range;
}

bool IsInBattleArea(const float position[3]) {
    return position[0] >= 4700.0f && position[0] <= 14800.0f && position[1] >= 5300.0f && position[1] <= 23900.0f;
}

void DrawCharacterZoneEffect(CHARACTER* character, OBJECT* object) {
    if (!character || !object || !InSiegeWorld() || !g_bCastleSiegeInProgress || !object->Visible) return;
    bool qualifies = false;
    if (object->Buffs.IsBuffed(kSideOne)) {
        for (const auto& p : kSiegePoints)
            if (IsWithinRange2D(p[0], p[1], object->Position, kSiegePointRadius)) {
                qualifies = true;
                break;
            }
    } else {
        // Without side 14, the character must share the hero's guild index and stand by the marker
        // noted earlier in this pass.
        qualifies = s_vMarker[0] != 0.0f && s_vMarker[1] != 0.0f && g_pHero &&
                    character->GuildIndex == g_pHero->GuildIndex &&
                    IsWithinRange2D(s_vMarker[0], s_vMarker[1], object->Position, kSiegePointRadius);
    }
    if (qualifies && g_iLogicTickCount % 10 == 0)
        SpawnParticle(kZoneSparkle, object->Position, object->Angle, object->Light, 0, 1.0f, nullptr);
}

void EndCharacterPass() {
    s_vMarker[0] = s_vMarker[1] = 0.0f;
    // With no gate creature met in the pass, gates whose tiles are still blocked are opened.
    if (!s_bGateSeen) UpdateCastleGateAttribute(0, 0, 0, 1);
    s_bGateSeen = false;
}

void UpdateMonsterPosition(CHARACTER* character, OBJECT* object) {
    if (!character || !object || !InSiegeWorld()) return;
    switch (character->MonsterType) {
        case kCrownType:
            object->Position[2] = GetTerrainHeight(object->Position[0], object->Position[1]) + 200.0f;
            s_bCrownShielded = object->Buffs.IsBuffed(kCrownShieldBuff);
            character->Pickable = s_bCrownShielded ? 1 : 0;
            break;
        case kGateType:
            s_bGateSeen = true;
            break;
        case kMarkerType:
            if (character->MonsterFlag == 0x80) {
                s_vMarker[0] = object->Position[0];
                s_vMarker[1] = object->Position[1];
            }
            break;
        case kGuardTypeA:
        case kGuardTypeB:
            // The guards share s_iGuardAlert, so one guard's alert reaches the others.
            UpdateGuard(character, object);
            break;
        case kGuardStoneType:
            // The guard stones stand only in a battle.
            object->HiddenMesh = g_bCastleSiegeInProgress ? -1 : -2;
            character->Pickable = g_bCastleSiegeInProgress ? 1 : 0;
            break;
        default:
            break;
    }
}

}  // namespace CastleSiegeWorld
