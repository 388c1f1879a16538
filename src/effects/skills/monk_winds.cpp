// The monk class's wind whirls and wind aura, the wolf heads it sheds and the red flare of its buffs.
#include "effects/skills/monk_winds.h"

#include <cmath>

#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/effect_types.h"
#include "effects/particles/particle_pool.h"

namespace {

// Wind, wolf-head and red-flare effects take their cue from the owner's buffs. Those tied to a
// buff have their life rewritten to 10 on each tick that it holds, so they end soon after it is
// gone instead of running a fixed time. The red flare also starts the wind aura at random. Whirls
// and wolf heads spawn further effects of their own type, and the sub-type in Skin stops the
// chain: the spawned sub-types spawn nothing.
constexpr int kWindWhirl = 593, kSmokeLines = 32384;
constexpr int kBuffHidden = 18, kBuffSpeed = 129, kBuffStrength = 130, kBuffDefence = 131;
constexpr int kSwingAction = 249;
constexpr int kChestBone = 27, kHandBone = 4, kElbowBone = 5;

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

void ScaleLight(OBJECT* o, float k) {
    for (float& c : o->Light) c *= k;
}

float WorldTimeWhole() { return static_cast<float>(WorldTimeInt()); }

// Reads the owner without a null check, so callers test the pointer first.
bool CarriesClassBuff(const OBJECT* owner) {
    return owner->Buffs.IsBuffed(kBuffSpeed) || owner->Buffs.IsBuffed(kBuffStrength) ||
           owner->Buffs.IsBuffed(kBuffDefence);
}

void CreateWindWhirl(OBJECT* o) {
    const int sub = o->Skin;
    // 999 for sub-type 1 is only a start value, as UpdateWhirlAura replaces it with 10 or 0 on
    // each step. The other lives must stay above the drop times used in UpdateWindWhirl, 40 and 30
    // for a life of 50, 60 and 50 for a life of 70.
    EffectLifeTime(o) = sub == 1 ? 999 : sub == 2 || sub == 3 ? 70 : 50;
}

// Grows to at most 3, fades, and at the two given life times drops a fainter whirl of the colour.
void GrowWhirl(OBJECT* o, float fade, int dropA, int dropB, const float drop[3]) {
    // From a scale of 1 the cap of 3 is reached after about 20 ticks, when 0.92 a tick has brought
    // the alpha down to about 0.19.
    o->Scale = std::fmin(o->Scale + 0.1f, 3.0f);
    o->Alpha *= 0.92f;
    ScaleLight(o, fade);
    const int life = EffectLifeTime(o);
    // The dropped whirl is sub-type 3, which is stepped with no drop colour, so it cannot drop
    // another.
    if (drop && (life == dropA || life == dropB)) SpawnCompanion(kWindWhirl, o->Position, o->Angle, drop, 3, o, -1, 1.0f);
}

// Follows the owner for as long as one of the three class buffs lasts. While the owner is hidden
// the life is still renewed, but light and position stay as they were.
void UpdateWhirlAura(OBJECT* o) {
    OBJECT* owner = o->Owner;
    EffectLifeTime(o) = owner && owner->Live && CarriesClassBuff(owner) ? 10 : 0;
    if (!owner || owner->Buffs.IsBuffed(kBuffHidden)) return;
    // The sine is shifted to run from 0 to 2, which gives a pulse between 0.2 and 0.7; at its peak
    // the light is 0.42, 0.42, 0.7.
    const float pulse = (std::sin(g_fWorldTime * 0.001f) + 1.0f) * 0.25f + 0.2f;
    SetVector(o->Light, 0.6f * pulse, 0.6f * pulse, pulse);
    o->Scale = 1.0f;
    VectorCopy(owner->Position, o->Position);
}

bool UpdateWindWhirl(OBJECT* o, int, const EffectTickLights&) {
    // The heading is computed from the world time and not added up, so whirls turning at the same
    // rate share the same angle. Sub-types 2 and 3 overwrite it below with three times the rate.
    o->Angle[2] = -WorldTimeWhole() * 0.3f;
    static const float kBlue[3] = {0.5f, 0.55f, 1.0f}, kViolet[3] = {0.85f, 0.2f, 1.0f}, kRed[3] = {1.0f, 0.2f, 0.0f};
    static const float kOrange[3] = {1.0f, 0.5f, 0.0f};
    switch (o->Skin) {
    case 0: GrowWhirl(o, 0.9f, 40, 30, kBlue); break;
    case 4: GrowWhirl(o, 0.9f, 40, 30, kViolet); break;
    case 5: GrowWhirl(o, 0.9f, 40, 30, kRed); break;
    case 2:
        o->Angle[2] = -WorldTimeWhole() * 0.9f;
        GrowWhirl(o, 0.85f, 60, 50, kOrange);
        break;
    case 3:
        o->Angle[2] = -WorldTimeWhole() * 0.9f;
        GrowWhirl(o, 0.85f, 0, 0, nullptr);
        break;
    case 1: UpdateWhirlAura(o); break;
    default: break;
    }
    return true;
}

void CreateWindAura(OBJECT* o) { EffectLifeTime(o) = 50; }

// The life of 50 is not renewed here, so an aura ends even while the buff lasts; UpdateRedFlare
// may then start a new one. From a scale of 1 the cap of 1.5 is reached after 28 ticks, when
// little of the light is left.
bool UpdateWindAura(OBJECT* o, int, const EffectTickLights&) {
    OBJECT* owner = o->Owner;
    if (!owner || !owner->Live || !owner->Buffs.IsBuffed(kBuffDefence)) return EndEffect(o);
    o->Angle[2] = WorldTimeWhole() * 0.4f;
    o->Scale = std::fmin(o->Scale * 1.015f, 1.5f);
    ScaleLight(o, 0.9f);
    VectorCopy(owner->Position, o->Position);
    return true;
}

// Sub-type 3 is the emitter and 5 its companion on the body, both timed to last four frames of the
// owner's swing. Sub-types 4 and 6 are the short-lived falling heads: 4 is smaller, with a scale
// of 0.7 to 0.9, and 6 larger, 1.2 to 1.6.
void CreateWolfHeads(OBJECT* o) {
    OBJECT* owner = o->Owner;
    if (owner) BoneOf(owner, kChestBone, o->Position);
    switch (o->Skin) {
    case 3:
    case 5:
        if (owner) BoneOf(owner, kElbowBone, o->Position);
        o->Scale = o->Skin == 5 ? 1.5f : 1.0f;
        EffectLifeTime(o) = TicksForFrames(4.0f, OwnerActionSpeed(o, kSwingAction));
        break;
    case 4:
        EffectSpeed(o) = 0.1f;
        o->Scale = static_cast<float>(Random() % 3) * 0.1f + 0.7f;
        EffectVelocity(o)[2] = -40.0f;
        EffectLifeTime(o) = 5 + Random() % 2;
        break;
    case 6:
        EffectSpeed(o) = 0.1f;
        o->Scale = static_cast<float>(Random() % 5) * 0.1f + 1.2f;
        EffectVelocity(o)[2] = -50.0f;
        EffectLifeTime(o) = 2 + Random() % 2;
        break;
    default: break;
    }
    SetVector(o->Light, 0.4f, 0.4f, 0.6f);
}

// The emitter turns its owner by a random jolt just long enough to shed two heads along it.
void ShedHeads(OBJECT* o, OBJECT* owner) {
    const float savedX = owner->Angle[0], savedZ = owner->Angle[2];
    const int r = Random() % 6;
    const int m = Random() % 3 + 2;
    // The jolt is 1, 3 or 5 times 2, 3 or 4, so from 2 to 20 degrees. With r = 4 and m = 2 it is 3
    // x 2 = 6, added because r is at least 3. The heading is turned each time, the pitch in two
    // cases out of three.
    const float jolt = static_cast<float>((r % 3 * 2 + 1) * m);
    owner->Angle[2] = r >= 3 ? savedZ + jolt : savedZ - jolt;
    const int k = Random() % 3;
    if (k == 1) owner->Angle[0] = savedX + jolt;
    if (k == 2) owner->Angle[0] = savedX - jolt;
    BoneOf(owner, kHandBone, o->Position);
    SpawnCompanion(EFFECT_WOLF_HEADS, owner->Position, owner->Angle, owner->Light, 4, owner);
    SpawnCompanion(EFFECT_WOLF_HEADS, owner->Position, owner->Angle, owner->Light, 6, owner);
    // The restore must follow both spawns, which take the turned angle from the owner. Without it
    // the jolts would add up and the character itself would drift round.
    owner->Angle[2] = savedZ, owner->Angle[0] = savedX;
}

bool UpdateWolfHeads(OBJECT* o, int, const EffectTickLights&) {
    OBJECT* owner = o->Owner;
    if (!owner) return true;
    // The falling heads (sub-types 4 and 6) leave the caster alone: a character animates by its action's
    // play speed, so the swing keeps its pace and its strikes their frames.
    switch (o->Skin) {
    case 5:
        BoneOf(owner, kChestBone, o->Position);
        VectorCopy(owner->Angle, o->Angle);
        break;
    case 3: {
        const float fade = static_cast<float>(EffectLifeTime(o)) / 20.0f;
        o->BlendMeshLight = fade;
        o->Alpha = fade;
        VectorCopy(owner->Angle, o->Angle);
        // Shedding stops for the last two ticks of life. The heads are sub-types 4 and 6, so they
        // do not come back into this case.
        if (EffectLifeTime(o) >= 3) ShedHeads(o, owner);
        break;
    }
    default: break;
    }
    return true;
}

// A red light on the terrain at the flare, c = r(5) x step.
void RedFlareLight(const OBJECT* o, float base, float others, float step, int radius) {
    const float c = static_cast<float>(Random() % 5) * step;
    LightTerrainAt(o, c + base, c + others, c + others, radius);
}

// The passed scale is saved first because 1.5 overwrites it; only sub-types 3 and 4 get it back.
// The life of 9999 is a start value that UpdateRedFlare replaces with 10 or 0 for sub-types other
// than 3 and 4.
void CreateRedFlare(OBJECT* o) {
    const float scale = o->Scale;
    EffectLifeTime(o) = 9999;
    EffectSpeed(o) = 0.0f;
    o->Scale = 1.5f;
    VectorCopy(kWhite, o->Light);
    switch (o->Skin) {
    case 1: EffectLifeTime(o) = 50; break;
    case 3:
    case 4:
        o->Scale = scale;
        EffectLifeTime(o) = o->Skin == 4 ? 50 : 100;
        RedFlareLight(o, 1.0f, 0.2f, 0.01f, o->Skin == 4 ? 4 : 2);
        break;
    default: break;
    }
}

bool UpdateRedFlare(OBJECT* o, int, const EffectTickLights&) {
    OBJECT* owner = o->Owner;
    const int sub = o->Skin;
    // A buffed living owner keeps any sub-type alive. Without one, sub-types 3 and 4 light the
    // ground until their own life runs out, and the rest end at once.
    if (owner && owner->Live && CarriesClassBuff(owner)) {
        EffectLifeTime(o) = 10;
        // With the defence buff there is a 1 in 70 chance each tick, and HasEffect keeps the owner
        // to one aura at a time.
        if (owner->Buffs.IsBuffed(kBuffDefence) && Random() % 70 == 7 && !HasEffect(EFFECT_WIND_AURA, owner, -1)) {
            const float blue[3] = {0.6f, 0.6f, 1.0f};
            SpawnCompanion(EFFECT_WIND_AURA, owner->Position, o->Angle, blue, 0, owner, -1, 1.0f);
        }
    } else if (sub == 3 || sub == 4) {
        RedFlareLight(o, 0.4f, 0.0f, 0.1f, sub == 4 ? 3 : 2);
    } else {
        EffectLifeTime(o) = 0;
    }
    if (!owner || (owner->Buffs.IsBuffed(kBuffHidden) && sub != 3)) return true;
    // While the owner lives the life has just been set to 10, so the even test passes on each
    // tick; it thins the smoke only when the life is running down.
    if (owner->Buffs.IsBuffed(kBuffSpeed) && EffectLifeTime(o) % 2 == 0) {
        float at[3];
        const int bone = Random() % 2 == 1 ? 35 : 26;
        BoneOrPosition(owner, bone, at);
        const float red[3] = {1.0f, 0.12f, 0.0f};
        SpawnParticle(kSmokeLines, at, o->Angle, red, 5, 0.005f, owner);
    }
    return true;
}

}  // namespace

void RegisterMonkWinds() {
    RegisterEffectTypeBody(kWindWhirl, CreateWindWhirl, UpdateWindWhirl);
    RegisterEffectTypeBody(EFFECT_WIND_AURA, CreateWindAura, UpdateWindAura);
    RegisterEffectTypeBody(EFFECT_WOLF_HEADS, CreateWolfHeads, UpdateWolfHeads);
    RegisterEffectTypeBody(EFFECT_RED_FLARE, CreateRedFlare, UpdateRedFlare);
}
