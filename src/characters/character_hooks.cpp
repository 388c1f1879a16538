// What the character code calls in the subsystems above it, with the defaults of unregistered slots.
#include "characters/character_hooks.h"

#include "core/hook_slot.h"

namespace {

// The stubs below fill slots that nobody registered, so callers can call through any slot without
// a null test. A stub is shared by slots of the same signature when doing nothing, or the same
// neutral answer, suits them all.
void NoCharacter(CHARACTER*) {}
void NoPetInfo(CHARACTER*, const PET_INFO*) {}
void NoPet(int, int, const float*, CHARACTER*) {}
// False tells the set-up code that no module took the monster, so it goes on with its own
// equipment.
bool NotHandled(CHARACTER*, int) { return false; }
// Fills both monster action slots; false reports that no action was picked.
bool NoAction(CHARACTER*, OBJECT*) { return false; }
bool NoSound(OBJECT*) { return false; }
void NoState(uint8_t) {}
// Serves the event state and the detail state alike, so both read 0 until a module registers.
int NoEventState() { return 0; }
bool NoHolder(CHARACTER*) { return false; }
bool NoWar() { return false; }
// -1 stands for no NPC, as 0 could be a valid index.
int NoTalkNpc() { return -1; }
void NoBlood(OBJECT*) {}
// Fills slots without arguments or result, which includes the swing trail update and the siege
// target reset as well as the killed notice.
void NoNotice() {}
int NoTargetKey(CHARACTER*) { return -1; }
bool NoSiege() { return false; }
bool NoHighlight(int) { return false; }
// The answer is a null pointer, so a caller has to test it before reading a timer.
uint16_t* NoTimers() { return nullptr; }
void NoExplosion(const float*, int, int) {}
void NoBalloon(CHARACTER*, const char*) {}
void NoLabel(const char*, const float*) {}
void NoObject(OBJECT*) {}
void NoSwingPoint(CHARACTER*, const float*, const float*, const float*, int, bool, int) {}
void NoSparks(int, CHARACTER*, const float*, const float*) {}
void NoPuffs(int, OBJECT*, float, float, float) {}
void NoEquipmentEffect(CHARACTER*, int, int, int) {}
int NoDuelist(CHARACTER*) { return -1; }
// Shared by the weapon trail and the monster skill drawing, which have the same signature.
void NoTrail(CHARACTER*, OBJECT*, BmdModel*) {}
void NoGuildMark(int, int) {}
// Null means that no monster was made; the caller must test the answer before using it.
CHARACTER* NoWorldMonster(int, int, int, int) { return nullptr; }
bool NoMasterSkill(int) { return false; }
bool NoMonsterEffects(CHARACTER*, OBJECT*, BmdModel*) { return false; }
void NoRing(const float*, int) {}
void NoSmallParticle(int, const float*, float, const float*, float) {}
void NoEnergyRibbons(OBJECT*, const float*) {}
// Answers 0, where the talk NPC, target key and duelist defaults answer -1, so a test for a
// negative value does not catch this default.
int NoSkillSlot(int) { return 0; }

// The entries are matched to the fields by position alone. Neighbours with the same signature,
// such as the two monster effect slots, could be swapped without a compile error, so a new field
// needs its stub at exactly the same place in this list.
constexpr CharacterHooks kDefaults = {NoCharacter, NoCharacter,  NoPetInfo,    NoPet,     NoCharacter,
                                      NotHandled,  NotHandled,   NoCharacter,  NoAction,  NoAction,
                                      NoSound,     NoState,      NoEventState, NoEventState,
                                      NoHolder,    NoWar,        NoTalkNpc,    NoBlood,   NoNotice,
                                      NoTargetKey, NoNotice,     NoSiege,      NoCharacter,
                                      NoCharacter, NoNotice,     NoHighlight,
                                      NoTimers,    NoExplosion,  NoBalloon,    NoLabel,   NoObject,
                                      NoObject,    NoSwingPoint, NoSparks,     NoPuffs,   NoCharacter,
                                      NoCharacter, NoEquipmentEffect, NoDuelist, NoTrail,
                                      NoTrail,     NoGuildMark, NoWorldMonster, NoMasterSkill,
                                      NoMonsterEffects, NoMonsterEffects, NoRing,
                                      NoSmallParticle, NoEnergyRibbons, NoSkillSlot};

// Copied from a constant table, so it is filled before any run-time initialiser of another source
// file runs. A call made before registration therefore reaches a stub and not a null pointer.
CharacterHooks g_Hooks = kDefaults;

}  // namespace

// Each line hands over the live slot, the caller's field and the default, which is how a null
// field ends up with a stub. A new hook needs a field, an entry in kDefaults and a line here;
// without the line the registered function would never be called. Nothing is locked, so register
// before other threads read the table.
void RegisterCharacterHooks(const CharacterHooks& h) {
    const CharacterHooks& d = kDefaults;
    CharacterHooks& s = g_Hooks;
    SetHookSlot(s.DeletePetDarkSpirit, h.DeletePetDarkSpirit, d.DeletePetDarkSpirit);
    SetHookSlot(s.CreatePetDarkSpirit, h.CreatePetDarkSpirit, d.CreatePetDarkSpirit);
    SetHookSlot(s.SetPetInfo, h.SetPetInfo, d.SetPetInfo);
    SetHookSlot(s.CreatePet, h.CreatePet, d.CreatePet);
    SetHookSlot(s.DeletePets, h.DeletePets, d.DeletePets);
    SetHookSlot(s.KorvathSetMonsterEquipment, h.KorvathSetMonsterEquipment, d.KorvathSetMonsterEquipment);
    SetHookSlot(s.CastleSiegeSetMonsterEquipment, h.CastleSiegeSetMonsterEquipment, d.CastleSiegeSetMonsterEquipment);
    SetHookSlot(s.SetChaosCastleArmour, h.SetChaosCastleArmour, d.SetChaosCastleArmour);
    // All three arguments must name the same field. A mixed-up name still compiles when the
    // signatures match, as with this slot and the siege attack action.
    SetHookSlot(s.PickMonsterAction, h.PickMonsterAction, d.PickMonsterAction);
    SetHookSlot(s.CastleSiegeSetMonsterAttackAction, h.CastleSiegeSetMonsterAttackAction,
                d.CastleSiegeSetMonsterAttackAction);
    SetHookSlot(s.EmitMonsterSound, h.EmitMonsterSound, d.EmitMonsterSound);
    SetHookSlot(s.SetZedivez3rdState, h.SetZedivez3rdState, d.SetZedivez3rdState);
    SetHookSlot(s.GetZedivezEventState, h.GetZedivezEventState, d.GetZedivezEventState);
    SetHookSlot(s.GetZedivezDetailState, h.GetZedivezDetailState, d.GetZedivezDetailState);
    SetHookSlot(s.IsHolyItemHolder, h.IsHolyItemHolder, d.IsHolyItemHolder);
    SetHookSlot(s.IsZozAvuzWarState, h.IsZozAvuzWarState, d.IsZozAvuzWarState);
    SetHookSlot(s.GetTalkNpc, h.GetTalkNpc, d.GetTalkNpc);
    SetHookSlot(s.SpawnBloodAtBone, h.SpawnBloodAtBone, d.SpawnBloodAtBone);
    SetHookSlot(s.ShowKilledNotice, h.ShowKilledNotice, d.ShowKilledNotice);
    SetHookSlot(s.GetAttackableTargetKey, h.GetAttackableTargetKey, d.GetAttackableTargetKey);
    SetHookSlot(s.UpdateSwingTrails, h.UpdateSwingTrails, d.UpdateSwingTrails);
    SetHookSlot(s.IsCastleSiegeInProgress, h.IsCastleSiegeInProgress, d.IsCastleSiegeInProgress);
    SetHookSlot(s.UpdateSiegeMonsterPosition, h.UpdateSiegeMonsterPosition, d.UpdateSiegeMonsterPosition);
    SetHookSlot(s.AddSiegeMark, h.AddSiegeMark, d.AddSiegeMark);
    SetHookSlot(s.ResetSiegeTarget, h.ResetSiegeTarget, d.ResetSiegeTarget);
    SetHookSlot(s.IsCharacterHighlighted, h.IsCharacterHighlighted, d.IsCharacterHighlighted);
    SetHookSlot(s.HeroEffectTimers, h.HeroEffectTimers, d.HeroEffectTimers);
    SetHookSlot(s.SpawnExplosion, h.SpawnExplosion, d.SpawnExplosion);
    SetHookSlot(s.SetSpeechBalloon, h.SetSpeechBalloon, d.SetSpeechBalloon);
    SetHookSlot(s.QueueWorldLabel, h.QueueWorldLabel, d.QueueWorldLabel);
    // Shares its signature and stub with the slot on the next line, so a swap of the two would go
    // unnoticed by the compiler.
    SetHookSlot(s.UpdateSiegeMonsterActions, h.UpdateSiegeMonsterActions, d.UpdateSiegeMonsterActions);
    SetHookSlot(s.UpdateType696Effect, h.UpdateType696Effect, d.UpdateType696Effect);
    SetHookSlot(s.AddWeaponSwingPoint, h.AddWeaponSwingPoint, d.AddWeaponSwingPoint);
    SetHookSlot(s.SpawnHitSparkBurst, h.SpawnHitSparkBurst, d.SpawnHitSparkBurst);
    SetHookSlot(s.SpawnPuffsAtObjectOffset, h.SpawnPuffsAtObjectOffset, d.SpawnPuffsAtObjectOffset);
    SetHookSlot(s.MovePetDarkSpirit, h.MovePetDarkSpirit, d.MovePetDarkSpirit);
    SetHookSlot(s.RenderPetDarkSpirit, h.RenderPetDarkSpirit, d.RenderPetDarkSpirit);
    SetHookSlot(s.UpdateSummonEquipmentEffect, h.UpdateSummonEquipmentEffect, d.UpdateSummonEquipmentEffect);
    SetHookSlot(s.GetDuelistIndex, h.GetDuelistIndex, d.GetDuelistIndex);
    SetHookSlot(s.DrawWeaponTrail, h.DrawWeaponTrail, d.DrawWeaponTrail);
    SetHookSlot(s.DrawMonsterSkill, h.DrawMonsterSkill, d.DrawMonsterSkill);
    SetHookSlot(s.CreateGuildMarkTexture, h.CreateGuildMarkTexture, d.CreateGuildMarkTexture);
    SetHookSlot(s.SpawnWorldMonster, h.SpawnWorldMonster, d.SpawnWorldMonster);
    SetHookSlot(s.HasMasterSkill, h.HasMasterSkill, d.HasMasterSkill);
    // Drawing and ticking take the same arguments and return the same type; keep the names in step
    // so that a tick function does not land in the draw slot.
    SetHookSlot(s.DrawMonsterEffects, h.DrawMonsterEffects, d.DrawMonsterEffects);
    SetHookSlot(s.TickMonsterEffects, h.TickMonsterEffects, d.TickMonsterEffects);
    SetHookSlot(s.SpawnRingOfBursts, h.SpawnRingOfBursts, d.SpawnRingOfBursts);
    SetHookSlot(s.SpawnSmallParticle, h.SpawnSmallParticle, d.SpawnSmallParticle);
    SetHookSlot(s.SpawnEnergyRibbonsAt, h.SpawnEnergyRibbonsAt, d.SpawnEnergyRibbonsAt);
    SetHookSlot(s.FindHeroSkillSlot, h.FindHeroSkillSlot, d.FindHeroSkillSlot);
}

// Gives a reference to the live table, not a copy. A caller that keeps the reference sees later
// registrations, whereas one that copies a function pointer out of it keeps the old one.
const CharacterHooks& GetCharacterHooks() { return g_Hooks; }
