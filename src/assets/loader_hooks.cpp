// The start-up loaders' calls up, registered by the program.
#include "assets/loader_hooks.h"

#include "core/hook_slot.h"

namespace {

// Holds one table of function pointers through which the loaders call subsystems above them. The
// table starts out filled with do-nothing functions, registration replaces its slots one by one,
// and callers read it through the getter, so they can call a slot without testing it for null.
void Nothing() {}
void NothingWithPath(const char*) {}
// Returning false tells the caller that no cloth was made.
bool NoCloth(int, int, int, const float*, int, int, float, float, int, int, int) { return false; }

// The entries are matched to the struct's fields by position. A field added there needs its entry
// at the same place here, or its slot is left null.
constexpr AssetLoaderHooks kNone = {Nothing, Nothing, Nothing, NothingWithPath, NothingWithPath,
                                    Nothing, Nothing, Nothing, Nothing, Nothing,
                                    Nothing, Nothing, Nothing, Nothing, Nothing,
                                    Nothing, NoCloth, Nothing};
// Copied from a constant, so the slots are callable even before start-up registers anything.
AssetLoaderHooks s_Hooks = kNone;

}  // namespace

// Each slot is passed with its kNone function as the fallback for a null field. A new field needs
// its own line here, or what is registered for it never reaches the table.
void SetAssetLoaderHooks(const AssetLoaderHooks& h) {
    AssetLoaderHooks& s = s_Hooks;
    SetHookSlot(s.InitPathFinder, h.InitPathFinder, kNone.InitPathFinder);
    SetHookSlot(s.CreateTextRenderer, h.CreateTextRenderer, kNone.CreateTextRenderer);
    SetHookSlot(s.LoadServerList, h.LoadServerList, kNone.LoadServerList);
    SetHookSlot(s.LoadMasterSkillTreeData, h.LoadMasterSkillTreeData, kNone.LoadMasterSkillTreeData);
    SetHookSlot(s.LoadMasterSkillTooltip, h.LoadMasterSkillTooltip, kNone.LoadMasterSkillTooltip);
    SetHookSlot(s.LoadChangeRingModels, h.LoadChangeRingModels, kNone.LoadChangeRingModels);
    SetHookSlot(s.LoadChangeRingTextures, h.LoadChangeRingTextures, kNone.LoadChangeRingTextures);
    SetHookSlot(s.LoadMonkModels, h.LoadMonkModels, kNone.LoadMonkModels);
    SetHookSlot(s.LoadMonkTextures, h.LoadMonkTextures, kNone.LoadMonkTextures);
    SetHookSlot(s.LoadXmasModels, h.LoadXmasModels, kNone.LoadXmasModels);
    SetHookSlot(s.LoadXmasMagicBoxModel, h.LoadXmasMagicBoxModel, kNone.LoadXmasMagicBoxModel);
    SetHookSlot(s.LoadXmasTextures, h.LoadXmasTextures, kNone.LoadXmasTextures);
    SetHookSlot(s.LoadXmasSounds, h.LoadXmasSounds, kNone.LoadXmasSounds);
    SetHookSlot(s.LoadNewYearModels, h.LoadNewYearModels, kNone.LoadNewYearModels);
    SetHookSlot(s.LoadNewYearSounds, h.LoadNewYearSounds, kNone.LoadNewYearSounds);
    SetHookSlot(s.LoadUmbrellaSounds, h.LoadUmbrellaSounds, kNone.LoadUmbrellaSounds);
    SetHookSlot(s.CreateClothGrid, h.CreateClothGrid, kNone.CreateClothGrid);
    SetHookSlot(s.UpdateAttackAnimationSpeeds, h.UpdateAttackAnimationSpeeds, kNone.UpdateAttackAnimationSpeeds);
}

// Returns the live table, so a reference kept by a caller sees later registrations.
const AssetLoaderHooks& GetAssetLoaderHooks() { return s_Hooks; }
