// The effect code as the character code's model and skill passes meet it in a program that does not link it.
#pragma once
#include <cstdint>
#include <vector>

#include "fakes/effects/assets_calls.h"

struct OBJECT;

namespace fakes {

// RemoveEffectsOf and RemoveRibbons take away what they match in the live lists of the creators' fake
// (sub-type -1: any).
// Every RemoveEffectsOf call, in order.
extern std::vector<NamedEffect> g_RemovedEffects;

struct ObjectSwingPoint {
    const void* owner;
    float a[3], b[3], colour[3];
    int kind;
    bool isShort;
    int key, life;
};
extern std::vector<ObjectSwingPoint> g_ObjectSwingPoints;

struct MadeDamageNumber {
    float position[3];
    int value;
    float colour[3];
    float size;
    uint8_t rising, waiting;
};
extern std::vector<MadeDamageNumber> g_DamageNumbersMade;

}  // namespace fakes
