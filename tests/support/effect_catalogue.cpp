// Lists every effect, particle and ribbon type that has a creation of its own, one "<kind> <type>" line
// each: the coverage report's count of what the end-to-end runs could make.
#include <cstdio>

#include "data/particle_record.h"
#include "effects/effect_families.h"
#include "effects/effect_types.h"
#include "effects/particles/particle_types.h"
#include "effects/ribbons/ribbon_families.h"
#include "effects/ribbons/ribbon_pool.h"

namespace {

// Types are 16-bit numbers wherever a creator takes one from a table, a model or a message.
constexpr int kTypes = 65536;

}  // namespace

int main() {
    RegisterEffectFamilies();
    RegisterRibbonFamilies();
    int counts[3] = {0, 0, 0};
    for (int t = 0; t < kTypes; ++t)
        if (FindEffectTypeBody(t)) {
            std::printf("effect %d\n", t);
            ++counts[0];
        }
    // A family answers for a type before its case runs: a scratch record is enough to ask it.
    const float white[3] = {1.0f, 1.0f, 1.0f};
    for (int t = 0; t < kTypes; ++t) {
        Particle p{};
        p.Live = 1;
        p.Type = p.TexType = t;
        p.LifeTime = 2;
        if (CreateParticleOfType(p, 1.0f, white)) {
            std::printf("particle %d\n", t);
            ++counts[1];
        }
    }
    for (int t = 0; t < kTypes; ++t)
        if (RibbonTypeHasCreation(t)) {
            std::printf("ribbon %d\n", t);
            ++counts[2];
        }
    if (counts[0] == 0 || counts[1] == 0 || counts[2] == 0) {
        std::fprintf(stderr, "effect_catalogue: no %s type has a creation\n",
                     counts[0] == 0 ? "effect" : counts[1] == 0 ? "particle" : "ribbon");
        return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
