// Asking about, ending and detaching effects over both pools, and the small shared effect helpers.
#pragma once
#include <cstdint>

struct OBJECT;
class BmdModel;

// A live effect of the type and owner, and of the sub-type unless that is -1.
bool IsEffectOf(const OBJECT& effect, int type, const OBJECT* owner, int subType);
// Files the effect, of either pool, under its owner for the owner queries below: the creator does it
// once the owner is set, and so must anything that gives a live effect another owner.
void NoteEffectOwner(OBJECT* effect);
// Ends one effect with its clean-up: a 445 takes its six ribbons along, a 506 its swing trails; then
// the live flag and the owner are cleared and nothing else changes.
OBJECT* RemoveEffect(OBJECT* effect);
// Every live effect of the type, in the effect pool and then the hero pool.
void RemoveEffectsOfType(int type);
// Every live effect of the type and sub-type, whatever its owner, in both pools.
void RemoveEffectsOfTypeAndSubType(int type, int subType);
// Every live effect of the type, owner and sub-type (-1: any) in the effect pool; the hero pool is
// searched only when the effect pool had none. Whether any was removed.
bool RemoveEffectsOf(int type, const OBJECT* owner, int subType);
bool HasEffect(int type, const OBJECT* owner, int subType);
bool HasEffectOf(int type, const OBJECT* owner);
// Every effect-pool slot, live or not, of type 326 whose owner is of the type loses its owner.
void DetachEffectsFromOwnerType(int ownerType);
// Every effect (both pools), particle and ribbon that follows the object lets go of it: for an object
// about to be freed (a pet's), which the generation stamp cannot guard, since reading it would read freed
// memory.
void LetGoOfFollowers(const OBJECT* gone);

bool IsValueInList(const int32_t* list, int count, int value);
// The model's body light.
void SetRecordVector(BmdModel* model, float r, float g, float b);

// Three energy ribbons that fly in to the point from 500 units out, following the target.
void SpawnEnergyRibbonsAt(OBJECT* target, const float point[3]);
// The hero's guild ring again: the old one removed, a new one made in a team-battle world. After a
// revival and a teleport.
void RefreshHeroGuildRing();

// Three energy ribbons that fly in to the effect from 200 units out, following its owner.
void SpawnEnergyRibbonsToEffect(OBJECT* effect);
