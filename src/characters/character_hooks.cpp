// What the character code calls in the subsystems above it, with the defaults of unregistered slots.
#include "characters/character_hooks.h"

namespace {

void NoCharacter(CHARACTER*) {}
void NoPetInfo(CHARACTER*, const PET_INFO*) {}
void NoPet(int, int, const float*, CHARACTER*) {}
bool NotHandled(CHARACTER*, int) { return false; }

constexpr CharacterHooks kDefaults = {NoCharacter, NoCharacter, NoPetInfo, NoPet, NoCharacter,
                                      NotHandled,  NotHandled,  NoCharacter};

CharacterHooks g_Hooks = kDefaults;

template <typename F>
void Take(F& slot, F given, F fallback) {
    slot = given ? given : fallback;
}

}  // namespace

void RegisterCharacterHooks(const CharacterHooks& hooks) {
    Take(g_Hooks.DeletePetDarkSpirit, hooks.DeletePetDarkSpirit, kDefaults.DeletePetDarkSpirit);
    Take(g_Hooks.CreatePetDarkSpirit, hooks.CreatePetDarkSpirit, kDefaults.CreatePetDarkSpirit);
    Take(g_Hooks.SetPetInfo, hooks.SetPetInfo, kDefaults.SetPetInfo);
    Take(g_Hooks.CreatePet, hooks.CreatePet, kDefaults.CreatePet);
    Take(g_Hooks.DeletePets, hooks.DeletePets, kDefaults.DeletePets);
    Take(g_Hooks.KorvathSetMonsterEquipment, hooks.KorvathSetMonsterEquipment, kDefaults.KorvathSetMonsterEquipment);
    Take(g_Hooks.CastleSiegeSetMonsterEquipment, hooks.CastleSiegeSetMonsterEquipment,
         kDefaults.CastleSiegeSetMonsterEquipment);
    Take(g_Hooks.SetChaosCastleArmour, hooks.SetChaosCastleArmour, kDefaults.SetChaosCastleArmour);
}

const CharacterHooks& GetCharacterHooks() { return g_Hooks; }
