// The hooks of the per-world modules that world loading and the world-object passes ask (least form).
// No per-world module is built yet: the hooks decline and the load hooks find nothing to do; the
// Korvath worlds get the least water surface.
#include "world/modules/world_modules.h"

#include "data/world_number.h"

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
}  // namespace KorvathWorld

namespace CastleSiegeWorld {
bool SetupWorldObject(OBJECT*) { return false; }
bool TickWorldObject(OBJECT*) { return false; }
bool DrawWorldObjectEffects(OBJECT*, BmdModel*) { return false; }
void LoadWorld() {}
bool UpdateAmbientEffect(int&, int&) { return false; }
bool ObjectAmbientEffect(OBJECT*, int&, int&) { return false; }
}  // namespace CastleSiegeWorld

namespace HuntingGroundWorld {
bool SetupWorldObject(OBJECT*) { return false; }
bool TickWorldObject(OBJECT*) { return false; }
bool DrawWorldObjectEffects(OBJECT*, BmdModel*) { return false; }
}  // namespace HuntingGroundWorld

namespace ZozAvuz35 {
bool SetupWorldObject(OBJECT*) { return false; }
bool TickWorldObject(OBJECT*) { return false; }
bool DrawWorldObjectEffects(OBJECT*, BmdModel*) { return false; }
}  // namespace ZozAvuz35

namespace EdrinWorld {
bool SetupWorldObject(OBJECT*) { return false; }
bool TickWorldObject(OBJECT*) { return false; }
bool DrawWorldObjectEffects(OBJECT*, BmdModel*) { return false; }
}  // namespace EdrinWorld

namespace ZozAvuz34 {
bool SetupWorldObject(OBJECT*) { return false; }
bool TickWorldObject(OBJECT*) { return false; }
bool DrawWorldObjectEffects(OBJECT*, BmdModel*) { return false; }
// No ZozAvuz state message has been received: the free state.
int GetOccupationState() { return 0; }
}  // namespace ZozAvuz34

namespace Zedivez1stWorld {
bool SetupWorldObject(OBJECT*) { return false; }
bool TickWorldObject(OBJECT*) { return false; }
bool DrawWorldObjectEffects(OBJECT*, BmdModel*) { return false; }
bool DrawWorldObjectOverlay(OBJECT*, BmdModel*) { return false; }
}  // namespace Zedivez1stWorld

namespace Zedivez2ndWorld {
bool SetupWorldObject(OBJECT*) { return false; }
bool TickWorldObject(OBJECT*) { return false; }
bool DrawWorldObjectEffects(OBJECT*, BmdModel*) { return false; }
bool DrawWorldObjectOverlay(OBJECT*, BmdModel*) { return false; }
void LoadEntranceNpcModel() {}
}  // namespace Zedivez2ndWorld

namespace Zedivez3rdWorld {
bool SetupWorldObject(OBJECT*) { return false; }
bool TickWorldObject(OBJECT*) { return false; }
bool DrawWorldObjectEffects(OBJECT*, BmdModel*) { return false; }
bool DrawWorldObjectOverlay(OBJECT*, BmdModel*) { return false; }
void ClearState() {}
}  // namespace Zedivez3rdWorld

namespace GMNewTown {
bool SetupWorldObject(OBJECT*) { return false; }
bool TickWorldObject(OBJECT*) { return false; }
bool DrawWorldObjectEffects(OBJECT*, BmdModel*) { return false; }
bool DrawWorldObjectOverlay(OBJECT*, BmdModel*) { return false; }
}  // namespace GMNewTown

namespace GMSwampOfQuiet {
bool SetupWorldObject(OBJECT*) { return false; }
bool TickWorldObject(OBJECT*) { return false; }
bool DrawWorldObjectEffects(OBJECT*, BmdModel*) { return false; }
bool DrawWorldObjectOverlay(OBJECT*, BmdModel*) { return false; }
}  // namespace GMSwampOfQuiet

CGM3rdChangeUp* CGM3rdChangeUp::GetInstance() {
    static CGM3rdChangeUp s_instance;
    return &s_instance;
}
bool CGM3rdChangeUp::SetupWorld41Object(OBJECT*) { return false; }
bool CGM3rdChangeUp::SetupWorld42Object(OBJECT*) { return false; }
bool CGM3rdChangeUp::TickWorldObject(OBJECT*) { return false; }
bool CGM3rdChangeUp::DrawWorldObjectEffects(OBJECT*, BmdModel*) { return false; }
bool CGM3rdChangeUp::DrawWorldObjectOverlay(OBJECT*, BmdModel*) { return false; }

// No siege state message has been received.
bool IsCastleSiegeInProgress() { return false; }
