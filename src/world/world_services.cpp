// The character renderer that the world passes still reach through a table: object models and parts.
#include "world/world_services.h"

#include "core/hook_slot.h"

namespace {

bool NothingToDraw(OBJECT*, bool, int, int) { return false; }
void DrawNothing(OBJECT*, bool, int, int) {}
void DrawNoPart(OBJECT*, int, CharacterPart*, const float*, float, int, int, int, bool, bool, bool, int, int) {}

constexpr WorldServices kNone = {NothingToDraw, DrawNothing, DrawNoPart};
WorldServices s_Services = kNone;

}  // namespace

void SetWorldServices(const WorldServices& s) {
    WorldServices& w = s_Services;
    SetHookSlot(w.PrepareObjectModel, s.PrepareObjectModel, kNone.PrepareObjectModel);
    SetHookSlot(w.RenderObjectMeshes, s.RenderObjectMeshes, kNone.RenderObjectMeshes);
    SetHookSlot(w.RenderPartObject, s.RenderPartObject, kNone.RenderPartObject);
}

const WorldServices& GetWorldServices() { return s_Services; }
