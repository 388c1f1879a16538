// The tables and comparisons that find the bodies of an effect type.
#include "effects/effect_types.h"

#include <iterator>

namespace {

// Maps an effect type number to its Create and Update bodies. Four dense tables cover the long
// runs of numbers and a short list covers the lone ones between them. Registration and lookup both
// go through Slot, so they agree on where a type lives.
constexpr int kLowFirst = 9, kLowLast = 191;
constexpr int kModelFirst = 201, kModelLast = 674;
constexpr int kTextureFirst = 32039, kTextureLast = 32291;
constexpr int kLateFirst = 32369, kLateLast = 32469;
// The types between the two model tables and the texture ids that are picked out one by one.
constexpr int kChainTypes[] = {200, 687, 1108, 1109, 2673, 2674, 3705, 9511, 9512, 9513, 31764, 32002, 32368};

EffectTypeBody g_LowBodies[kLowLast - kLowFirst + 1];
EffectTypeBody g_ModelBodies[kModelLast - kModelFirst + 1];
EffectTypeBody g_TextureBodies[kTextureLast - kTextureFirst + 1];
EffectTypeBody g_LateBodies[kLateLast - kLateFirst + 1];
EffectTypeBody g_ChainBodies[std::size(kChainTypes)];

EffectTypeBody* Slot(int type) {
    if (type <= 200) {
        if (type == 200) return &g_ChainBodies[0];
        if (type >= kLowFirst && type <= kLowLast) return &g_LowBodies[type - kLowFirst];
        return nullptr;
    }
    if (type <= 687) {
        if (type == 687) return &g_ChainBodies[1];
        // Types up to 200 have returned already, so no lower bound is needed: 300 is entry 99,
        // while 675 to 686 have no slot.
        if (type <= kModelLast) return &g_ModelBodies[type - kModelFirst];
        return nullptr;
    }
    if (type <= 32002) {
        // Starts at 2 because 200 and 687, the first two entries, are handled above.
        for (size_t i = 2; i < std::size(kChainTypes); ++i)
            if (kChainTypes[i] == type) return &g_ChainBodies[i];
        return nullptr;
    }
    if (type <= 32368) {
        if (type == 32368) return &g_ChainBodies[std::size(kChainTypes) - 1];
        if (type >= kTextureFirst && type <= kTextureLast) return &g_TextureBodies[type - kTextureFirst];
        return nullptr;
    }
    if (type <= kLateLast) return &g_LateBodies[type - kLateFirst];
    return nullptr;
}

}  // namespace

// Registering a type again replaces both bodies; false means the number has no slot.
bool RegisterEffectTypeBody(int type, EffectCreateBody create, EffectUpdateBody update) {
    EffectTypeBody* slot = Slot(type);
    if (!slot) return false;
    slot->Create = create;
    slot->Update = update;
    return true;
}

// A slot with neither body counts as unregistered. One with a single body is answered, so callers
// must test the pointer they want to call.
const EffectTypeBody* FindEffectTypeBody(int type) {
    const EffectTypeBody* slot = Slot(type);
    if (!slot || (!slot->Create && !slot->Update)) return nullptr;
    return slot;
}

void ClearEffectTypeBodies() {
    for (auto& b : g_LowBodies) b = {};
    for (auto& b : g_ModelBodies) b = {};
    for (auto& b : g_TextureBodies) b = {};
    for (auto& b : g_LateBodies) b = {};
    for (auto& b : g_ChainBodies) b = {};
}
