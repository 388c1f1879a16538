// The boss swords shown in the boss's hand: the held display, the returns after a throw or a strike
// with sparks along the blade, and the afterimages a curved throw leaves.
#include "effects/bosses/boss_sword_returns.h"

#include <cstddef>
#include <vector>

#include "core/math_3d.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "effects/bosses/boss_sword_keys.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/particles/particle_pool.h"

namespace {

// Shows a sword at the hand or as a fading copy, with Skin as the sub-type that picks life and
// keys at creation and the path through the update. Sub-type 0 lives two ticks without keys, 11
// and 12 fade in with sparks while the blade's bones can be found, and 20 samples all its tracks
// with time running backwards.
constexpr int kAngles = EffectKeys::TRACK_A, kPlaces = EffectKeys::TRACK_B;
constexpr int kScales = EffectKeys::TRACK_A, kAlphas = EffectKeys::TRACK_B;

int R(int n) { return Random() % n; }

const float kWhite[3] = {1.0f, 1.0f, 1.0f};
const float kBlueFire[3] = {0.3f, 0.4f, 1.0f};

void HeldSparks(OBJECT* o, bool afterStrike) {
    // Comes before the bone checks, so the light shows even when no bones can be given.
    LightTerrainAt(o, 0.9f, 0.4f, 0.1f, 2);
    const int count = PosableBoneCount(o->Type);
    if (count == 0) return;
    std::vector<float> store(static_cast<size_t>(count) * 3, 0.0f);
    float (*bones)[3] = reinterpret_cast<float (*)[3]>(store.data());
    if (!HeldSwordBones(o, bones)) return;
    const bool straight = o->Type == 542 || o->Type == 544;
    for (int bone = 0; bone <= 10 && bone < count; ++bone) {
        // The central sword after a throw flecks one bone in twenty; 542 and 544 spark one in two.
        // The last branch takes the curved swords, and any type after a strike.
        if (o->Type == 546 && !afterStrike) {
            if (R(20) == 0)
                SpawnEffect(EFFECT_FIRE_PIECES, bones[bone], o->Angle, kWhite, 12, o, -1, 0, 0, 0, o->Scale, -1);
        } else if (straight && !afterStrike) {
            if (R(2) == 0) SpawnParticle(32265, bones[bone], o->Angle, kWhite, 3, 1.3f);
        } else if (R(2) == 0) {
            SpawnParticle(32392, bones[bone], o->Angle, kBlueFire, 10, o->Scale);
        }
    }
}

}  // namespace

void CreateSwordReturn(OBJECT* o) {
    o->Keys.Clear();
    switch (o->Skin) {
        case 0:
            EffectLifeTime(o) = 2;
            EffectRenderVariant(o) = 1;
            return;
        case 11:
            EffectLifeTime(o) = 24;
            EffectStepCounter(o) = 24;
            // Fades in over about 15 of the 24 ticks, then stays opaque.
            AddFloatKey(o, kAlphas, 0.0f, 0.61f, 0.0f, 1.0f);
            AddFloatKey(o, kAlphas, 0.61f, 1.01f, 1.0f, 1.0f);
            break;
        case 12:
            EffectLifeTime(o) = 14;
            EffectStepCounter(o) = 14;
            AddFloatKey(o, kAlphas, 0.0f, 1.01f, 0.0f, 1.0f);
            break;
        default: {
            const bool longer = o->Type == 542 || o->Type == 544 || o->Type == 546;
            // The step counter is 10 for both lives, so a sword with life 5 starts at half of the
            // key time.
            EffectLifeTime(o) = longer ? 10 : 5;
            EffectStepCounter(o) = 10;
            EffectRenderVariant(o) = 0;
            // Equal ends pin the copy to the angle and place it was spawned with.
            AddVectorKey(o, kAngles, 0.0f, 1.0f, o->Angle, o->Angle);
            AddVectorKey(o, kPlaces, 0.0f, 1.0f, o->Position, o->Position);
            AddFloatKey(o, kAlphas, 0.0f, 1.0f, 0.7f, 0.0f);
            AddFloatKey(o, kScales, 0.0f, 1.0f, o->Scale, o->Scale);
            return;
        }
    }
    // Only sub-types 11 and 12 get here; the other cases have returned.
    EffectRenderVariant(o) = 1;
    o->Scale = SpawnScaleArgument();
}

void UpdateSwordReturn(OBJECT* o) {
    // Sub-type 0 has no keys to sample.
    if (o->Skin == 0) return;
    if (o->Skin == 20) {
        const int step = EffectStepCounter(o);
        // Life over step falls with time, unlike SwordTime: life 5 of 10 samples at 0.5 and moves
        // towards 0, where the alpha key holds 0.7.
        SampleSwordTracks(o, step ? static_cast<float>(EffectLifeTime(o)) / static_cast<float>(step) : 0.0f, false);
        return;
    }
    const float t = SwordTime(o);
    o->Keys.SampleFloatB(&o->Alpha, t);
    const bool afterStrike = o->Skin == 12;
    // Sparks stop about halfway through the 24 ticks of sub-type 11, and after about 8 of the 14
    // of sub-type 12.
    if (0.0f <= t && t <= (afterStrike ? 0.6f : 0.5f)) HeldSparks(o, afterStrike);
    o->Keys.SampleFloatB(&o->Alpha, t);
}
