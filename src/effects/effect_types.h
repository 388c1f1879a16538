// The per-type bodies of the effects: the creator's set-up and the per-tick step, found by type range.
#pragma once

struct OBJECT;

// What the tick frame hands every per-tick body.
struct EffectTickLights {
    float Flicker;   // 0.7 .. 1.0, fading out over the last five ticks of life
    float White[3];  // (1, 1, 1)
};

// The set-up after the creator's defaults.
using EffectCreateBody = void (*)(OBJECT* effect);
// One tick of the type; false when the body ended the run itself (no animation, movement or countdown).
using EffectUpdateBody = bool (*)(OBJECT* effect, int slot, const EffectTickLights& lights);

struct EffectTypeBody {
    EffectCreateBody Create;
    EffectUpdateBody Update;
};

// Gives a type its bodies; false (and nothing kept) for a type that neither dispatch reaches:
// 9..191 and 200, 201..674 and 687, the model types 1108, 1109, 2673, 2674, 3705, 9511..9513, 31764
// and 32002, the texture types 32039..32291, 32368 and 32369..32469.
bool RegisterEffectTypeBody(int type, EffectCreateBody create, EffectUpdateBody update);
// The bodies of the type; null for a type without any.
const EffectTypeBody* FindEffectTypeBody(int type);
// Forgets every registered body (tests).
void ClearEffectTypeBodies();
