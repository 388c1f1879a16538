// The type passes of placed objects by model number: effect, monster, NPC and item models, in the
// group before the world hooks and the group after them.
#pragma once

struct OBJECT;
class BmdModel;

// True when the object's type is drawn before the world hooks and was drawn (no closing passes).
bool RenderTypePassesBeforeHooks(OBJECT* object, BmdModel* model);
// True when the object's type has passes after the world hooks and they were drawn; false leaves
// the default pass to the caller.
bool RenderTypePassesAfterHooks(OBJECT* object, BmdModel* model, int extra);
// The closing passes of the types that have their own, after the buff passes (also when a world
// hook drew the object).
void RenderTypeClosingPasses(OBJECT* object, BmdModel* model);
