// Test helpers of the handler tests: a C1 frame around a body and counts of the effect, ribbon and
// damage-number pools.
#pragma once
#include <cstdint>
#include <vector>

#include "effects/damage_numbers.h"
#include "effects/effect_pool.h"
#include "effects/ribbons/ribbon_pool.h"

namespace handler_tests {

// C1, the size, then the body (opcode first).
inline std::vector<uint8_t> C1(std::vector<uint8_t> body) {
    body.insert(body.begin(), {0xC1, 0});
    body[1] = static_cast<uint8_t>(body.size());
    return body;
}

inline void ClearPools() {
    for (OBJECT& e : g_EffectPool) e.Live = 0;
    for (RibbonTrail& r : g_RibbonPool) r.Live = 0;
    for (DamageNumber& d : g_DamageNumbers) d.Live = 0;
}

// Live effects of the type (and sub-type, -1 any).
inline int Effects(int type, int subType = -1) {
    int n = 0;
    for (const OBJECT& e : g_EffectPool) n += e.Live && e.Type == type && (subType < 0 || e.Skin == subType);
    return n;
}

inline int Ribbons(int type) {
    int n = 0;
    for (const RibbonTrail& r : g_RibbonPool) n += r.Live && r.Type == type;
    return n;
}

// The live damage numbers in creation order.
inline std::vector<const DamageNumber*> Numbers() {
    std::vector<const DamageNumber*> out;
    for (const DamageNumber& d : g_DamageNumbers)
        if (d.Live) out.push_back(&d);
    return out;
}

}  // namespace handler_tests
