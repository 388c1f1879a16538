// The hooks of the per-world modules that world loading and the world-object passes ask (least form).
// No per-world module is built yet: the object hooks decline; the castle-siege world's load and the
// second Zedivez world's entrance NPC load what those worlds need; the Korvath worlds get the least
// water surface.
#include "world/modules/world_modules.h"

#include "assets/load_data.h"
#include "assets/monster_models.h"
#include "data/world_number.h"
#include "net/packet_builder.h"
#include "platform/gl_api.h"
#include "world/terrain_grids.h"
#include "world/world_objects.h"

namespace KorvathWorld {
bool SetupWorldObject(OBJECT*) { return false; }
bool TickWorldObject(OBJECT*) { return false; }
bool DrawWorldObjectEffects(OBJECT*, BmdModel*) { return false; }
// The worlds 24-29 and 36 have a water surface in place of tile textures; its waves and its
// height come with the module, so the least surface is flat at height 0.
static bool s_bWaterSurface = false;
bool CreateWaterSurface() {
    s_bWaterSurface = CMapManager::IsWorld25Group(g_MapManager.WorldActive);
    return s_bWaterSurface;
}
float GetWaterHeight(float, float) { return 0.0f; }
bool HasWaterSurface() { return s_bWaterSurface; }
void DeleteWaterSurface() { s_bWaterSurface = false; }
int CreateBoid(OBJECT*) { return 0; }
void MoveBoid(OBJECT*) {}
bool UpdateAmbientEffect(int&, int&) { return false; }
CHARACTER* SpawnMonster(int, int, int, int) { return nullptr; }
}  // namespace KorvathWorld

namespace CastleSiegeWorld {
bool SetupWorldObject(OBJECT*) { return false; }
bool TickWorldObject(OBJECT*) { return false; }
bool DrawWorldObjectEffects(OBJECT*, BmdModel*) { return false; }

// The gate state and the siege step the gate-state answers and the siege messages set.
static int s_iGateState = 0;
static int s_iSiegeStep = 0;
int GetGateState() { return s_iGateState; }

void LoadWorld() {
    if (g_MapManager.WorldActive != 30) return;
    s_iGateState = 0;
    s_iSiegeStep = 0;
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
        CreateWorldObject(687, position, angle, 1.0f);
    }
}
bool UpdateAmbientEffect(int&, int&) { return false; }
bool ObjectAmbientEffect(OBJECT*, int&, int&) { return false; }
CHARACTER* SpawnMonster(int, int, int, int) { return nullptr; }
}  // namespace CastleSiegeWorld

namespace HuntingGroundWorld {
bool SetupWorldObject(OBJECT*) { return false; }
bool TickWorldObject(OBJECT*) { return false; }
bool DrawWorldObjectEffects(OBJECT*, BmdModel*) { return false; }
CHARACTER* SpawnMonster(int, int, int, int) { return nullptr; }
}  // namespace HuntingGroundWorld

namespace ZozAvuz35 {
bool SetupWorldObject(OBJECT*) { return false; }
bool TickWorldObject(OBJECT*) { return false; }
bool DrawWorldObjectEffects(OBJECT*, BmdModel*) { return false; }
CHARACTER* SpawnMonster(int, int, int, int) { return nullptr; }
}  // namespace ZozAvuz35

namespace EdrinWorld {
bool SetupWorldObject(OBJECT*) { return false; }
bool TickWorldObject(OBJECT*) { return false; }
bool DrawWorldObjectEffects(OBJECT*, BmdModel*) { return false; }
CHARACTER* SpawnMonster(int, int, int, int) { return nullptr; }
}  // namespace EdrinWorld

namespace ZozAvuz34 {
bool SetupWorldObject(OBJECT*) { return false; }
bool TickWorldObject(OBJECT*) { return false; }
bool DrawWorldObjectEffects(OBJECT*, BmdModel*) { return false; }
namespace {
int s_iOccupation = 0, s_iEventState = 0;
}  // namespace
int GetOccupationState() { return s_iOccupation; }
int GetEventState() { return s_iEventState; }
void SetState(int occupation, int state) {
    s_iOccupation = occupation;
    s_iEventState = state;
}
void ClearState() { SetState(0, 0); }
CHARACTER* SpawnMonster(int, int, int, int) { return nullptr; }
}  // namespace ZozAvuz34

namespace Zedivez1stWorld {
bool SetupWorldObject(OBJECT*) { return false; }
bool TickWorldObject(OBJECT*) { return false; }
bool DrawWorldObjectEffects(OBJECT*, BmdModel*) { return false; }
bool DrawWorldObjectOverlay(OBJECT*, BmdModel*) { return false; }
CHARACTER* SpawnMonster(int, int, int, int) { return nullptr; }
}  // namespace Zedivez1stWorld

namespace Zedivez2ndWorld {
bool SetupWorldObject(OBJECT*) { return false; }
bool TickWorldObject(OBJECT*) { return false; }
bool DrawWorldObjectEffects(OBJECT*, BmdModel*) { return false; }
bool DrawWorldObjectOverlay(OBJECT*, BmdModel*) { return false; }
void LoadEntranceNpcModel() {
    g_LoadData.OpenModel(1078, "Data\\Npc\\", "c_mon");
    g_LoadData.OpenTexture(1078, "Npc\\", GL_REPEAT, GL_NEAREST);
}
CHARACTER* SpawnMonster(int, int, int, int) { return nullptr; }
}  // namespace Zedivez2ndWorld

namespace Zedivez3rdWorld {
bool SetupWorldObject(OBJECT*) { return false; }
bool TickWorldObject(OBJECT*) { return false; }
bool DrawWorldObjectEffects(OBJECT*, BmdModel*) { return false; }
bool DrawWorldObjectOverlay(OBJECT*, BmdModel*) { return false; }
void ClearState() {}
CHARACTER* SpawnMonster(int, int, int, int) { return nullptr; }
}  // namespace Zedivez3rdWorld

namespace GMNewTown {
bool SetupWorldObject(OBJECT*) { return false; }
bool TickWorldObject(OBJECT*) { return false; }
bool DrawWorldObjectEffects(OBJECT*, BmdModel*) { return false; }
bool DrawWorldObjectOverlay(OBJECT*, BmdModel*) { return false; }
CHARACTER* SpawnMonster(int, int, int, int) { return nullptr; }
}  // namespace GMNewTown

namespace GMSwampOfQuiet {
bool SetupWorldObject(OBJECT*) { return false; }
bool TickWorldObject(OBJECT*) { return false; }
bool DrawWorldObjectEffects(OBJECT*, BmdModel*) { return false; }
bool DrawWorldObjectOverlay(OBJECT*, BmdModel*) { return false; }
CHARACTER* SpawnMonster(int, int, int, int) { return nullptr; }
}  // namespace GMSwampOfQuiet

CGM3rdChangeUp* CGM3rdChangeUp::GetInstance() {
    static CGM3rdChangeUp s_instance;
    return &s_instance;
}
bool CGM3rdChangeUp::SetupWorld41Object(OBJECT*) { return false; }
bool CGM3rdChangeUp::SetupWorld42Object(OBJECT*) { return false; }
bool CGM3rdChangeUp::TickWorldObject(OBJECT*) { return false; }
CHARACTER* CGM3rdChangeUp::SpawnMonster(int, int, int, int) { return nullptr; }
bool CGM3rdChangeUp::DrawWorldObjectEffects(OBJECT*, BmdModel*) { return false; }
bool CGM3rdChangeUp::DrawWorldObjectOverlay(OBJECT*, BmdModel*) { return false; }

// No siege state message has been received.
bool IsCastleSiegeInProgress() { return false; }

void UpdateCastleGateAttribute(int tileX, int tileY, int blocked, int /*all*/) {
    for (int y = tileY - 1; y <= tileY + 1; ++y)
        for (int x = tileX - 1; x <= tileX + 1; ++x) {
            if (x < 0 || y < 0 || x >= TERRAIN_SIZE || y >= TERRAIN_SIZE) continue;
            uint16_t& a = g_TerrainAttribute[y * TERRAIN_SIZE + x];
            a = blocked ? static_cast<uint16_t>(a | TW_NOMOVE) : static_cast<uint16_t>(a & ~TW_NOMOVE);
        }
}
