// The effects' definitions of the upward calls of the character code's model and skill passes, for
// programs that do not link them.
#include "fakes/effects/characters_calls_passes.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "characters/upcalls.h"
#include "fakes/fake_calls.h"

namespace fakes {

// Answers the model and skill passes' effect queries and removals from the live lists that the
// creators' fake owns, so an effect made or listed there can be found and removed here. Removals,
// object swing points and damage numbers are logged, and all but ribbon and particle removals are
// also kept as structures. The reset hook clears only this file's own lists; the live ones are
// emptied by the hook beside their definitions.
std::vector<NamedEffect> g_RemovedEffects;
std::vector<ObjectSwingPoint> g_ObjectSwingPoints;
std::vector<MadeDamageNumber> g_DamageNumbersMade;

namespace {

const ResetHook s_Reset([] {
    g_RemovedEffects.clear();
    g_ObjectSwingPoints.clear();
    g_DamageNumbersMade.clear();
});

std::string Named(int type, int subType) { return std::to_string(type) + " sub " + std::to_string(subType); }

bool Matches(const NamedEffect& e, int type, const OBJECT* owner, int subType) {
    // Type and owner must match exactly, so a null owner finds only entries without one. A
    // negative sub-type is a wildcard: an entry of sub-type 2 matches -1 and 2, but not 0.
    return e.type == type && e.owner == owner && (subType < 0 || e.subType == subType);
}

bool Find(const std::vector<NamedEffect>& live, int type, const OBJECT* owner, int subType) {
    return std::any_of(live.begin(), live.end(), [&](const NamedEffect& e) { return Matches(e, type, owner, subType); });
}

bool Free(std::vector<NamedEffect>& live, int type, const OBJECT* owner, int subType) {
    const size_t before = live.size();
    // std::remove_if only moves the kept entries to the front; erase then drops the tail. With
    // three entries of which two match, the size goes from 3 to 1 and the answer is true; with no
    // match the list is unchanged and the answer is false.
    live.erase(std::remove_if(live.begin(), live.end(),
                              [&](const NamedEffect& e) { return Matches(e, type, owner, subType); }),
               live.end());
    return live.size() != before;
}

}  // namespace

}  // namespace fakes

// Queries are not logged, so a test can count removals and creations without the lookups between
// them.
bool HasEffect(int type, const OBJECT* owner, int subType) { return fakes::Find(fakes::g_LiveEffects, type, owner, subType); }

bool HasRibbon(int type, const OBJECT* target, int subType) {
    return fakes::Find(fakes::g_LiveRibbons, type, target, subType);
}

bool RemoveEffectsOf(int type, const OBJECT* owner, int subType) {
    fakes::Record("RemoveEffectsOf", fakes::Named(type, subType));
    // Noted before the removal and whether or not anything matches, with the sub-type as asked
    // for, so a wildcard call shows up as -1.
    fakes::g_RemovedEffects.push_back({type, owner, subType});
    return fakes::Free(fakes::g_LiveEffects, type, owner, subType);
}

void RemoveRibbons(int type, const OBJECT* target, int subType) {
    fakes::Record("RemoveRibbons", fakes::Named(type, subType));
    // The result of Free is dropped because this call returns nothing; a test sees the effect in
    // g_LiveRibbons.
    fakes::Free(fakes::g_LiveRibbons, type, target, subType);
}

bool RemoveParticleOfType(int type) {
    fakes::Record("RemoveParticleOfType", std::to_string(type));
    // No list of live particles is kept, so the answer is that none was removed.
    return false;
}

void AddObjectSwingPoint(const void* owner, const float a[3], const float b[3], const float colour[3], int kind,
                         bool isShort, int key, int life) {
    fakes::Record("AddObjectSwingPoint", "kind " + std::to_string(kind));
    fakes::ObjectSwingPoint p{owner, {}, {}, {}, kind, isShort, key, life};
    // Copies the floats, so the entry stays valid after the caller's arrays are gone; only the
    // owner remains a pointer.
    for (int k = 0; k < 3; ++k) p.a[k] = a[k], p.b[k] = b[k], p.colour[k] = colour[k];
    fakes::g_ObjectSwingPoints.push_back(p);
}

void CreateDamageNumber(const float position[3], int value, const float colour[3], float size, uint8_t rising,
                        uint8_t waiting) {
    // The text carries the value alone; position, colour, size and the two bytes are found in
    // g_DamageNumbersMade.
    fakes::Record("CreateDamageNumber", std::to_string(value));
    fakes::MadeDamageNumber n{{}, value, {}, size, rising, waiting};
    for (int k = 0; k < 3; ++k) n.position[k] = position[k], n.colour[k] = colour[k];
    fakes::g_DamageNumbersMade.push_back(n);
}
