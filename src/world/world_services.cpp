// What the world passes call in the subsystems above them: object drawing, effect pools, characters, windows.
#include "world/world_services.h"

#include "core/hook_slot.h"

namespace {

bool NothingToDraw(OBJECT*, bool, int, int) { return false; }
void DrawNothing(OBJECT*, bool, int, int) {}
void Skip() {}
void SkipKey(int) {}
void SkipFolder(const char*) {}
int WholeWidth() { return 640; }
void DrawNoPart(OBJECT*, int, CharacterPart*, const float*, float, int, int, int, bool, bool, bool, int, int) {}
void DrawNoBody(BmdModel*, OBJECT*, int, float, int, float, int) {}

constexpr WorldServices kNone = {NothingToDraw, DrawNothing, Skip,       Skip,
                                 SkipKey,       Skip,        SkipFolder, WholeWidth, DrawNoPart, DrawNoBody};
WorldServices s_Services = kNone;

}  // namespace

void SetWorldServices(const WorldServices& s) {
    WorldServices& w = s_Services;
    SetHookSlot(w.PrepareObjectModel, s.PrepareObjectModel, kNone.PrepareObjectModel);
    SetHookSlot(w.RenderObjectMeshes, s.RenderObjectMeshes, kNone.RenderObjectMeshes);
    SetHookSlot(w.RenderSmallParticles, s.RenderSmallParticles, kNone.RenderSmallParticles);
    SetHookSlot(w.ClearEffectPools, s.ClearEffectPools, kNone.ClearEffectPools);
    SetHookSlot(w.DeleteCharactersExcept, s.DeleteCharactersExcept, kNone.DeleteCharactersExcept);
    SetHookSlot(w.RemoveOtherShopTitles, s.RemoveOtherShopTitles, kNone.RemoveOtherShopTitles);
    SetHookSlot(w.LoadMiniMapImage, s.LoadMiniMapImage, kNone.LoadMiniMapImage);
    SetHookSlot(w.GetFreeScreenWidth, s.GetFreeScreenWidth, kNone.GetFreeScreenWidth);
    SetHookSlot(w.RenderPartObject, s.RenderPartObject, kNone.RenderPartObject);
    SetHookSlot(w.RenderPartBody, s.RenderPartBody, kNone.RenderPartBody);
}

const WorldServices& GetWorldServices() { return s_Services; }
