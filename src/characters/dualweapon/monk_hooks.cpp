// What the dual-weapon class calls above the character code, with the defaults of unregistered slots.
#include "characters/dualweapon/monk_hooks.h"

#include "core/hook_slot.h"

namespace {

// Keeps one set of function pointers that starts as do-nothing defaults and is replaced slot by
// slot on registration. Readers get a reference to the live set, so a later registration also
// shows through a reference fetched earlier. Calling an unregistered slot needs no null check.
bool NotAllowed(int) { return false; }
bool NoWord() { return false; }
void NoMagic(int, int) {}
void NoTile(int, int) {}
void NoNumber(const float*, int, const float*, float, uint8_t, uint8_t) {}

constexpr MonkHooks kDefaults = {NotAllowed, NoWord, NotAllowed, NoMagic, NoTile, NoNumber};

MonkHooks g_Hooks = kDefaults;

}  // namespace

void RegisterMonkHooks(const MonkHooks& h) {
    const MonkHooks& d = kDefaults;
    // The default is passed along as the fallback for a null field, so a new hook needs both a
    // default above and a line here.
    SetHookSlot(g_Hooks.IsSkillAllowedOnMap, h.IsSkillAllowedOnMap, d.IsSkillAllowedOnMap);
    SetHookSlot(g_Hooks.HeroNameHasMakerWord, h.HeroNameHasMakerWord, d.HeroNameHasMakerWord);
    SetHookSlot(g_Hooks.CheckSkillRequestGap, h.CheckSkillRequestGap, d.CheckSkillRequestGap);
    SetHookSlot(g_Hooks.SendRequestMagic, h.SendRequestMagic, d.SendRequestMagic);
    SetHookSlot(g_Hooks.SendRequestTilePosition, h.SendRequestTilePosition, d.SendRequestTilePosition);
    SetHookSlot(g_Hooks.CreateDamageNumber, h.CreateDamageNumber, d.CreateDamageNumber);
}

const MonkHooks& GetMonkHooks() { return g_Hooks; }
