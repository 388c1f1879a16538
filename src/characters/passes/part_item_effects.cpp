// The emitter shorthands of the per-item part effects and the lookup of a model's recipe.
#include "characters/passes/part_item_effects.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/upcalls.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "world/upcalls.h"

// Nothing is written to out when this returns false, so a caller must test the result before it
// reads the point. The bone is checked against both the model's own count and MAX_BONES.
bool PartEffectDraw::Point(int bone, const float offset[3], float out[3]) const {
    if (!m || bone < 0 || bone >= m->BoneCount || bone >= MAX_BONES) return false;
    // The shared matrices hold whatever pose was computed last, so a recipe has to run before
    // another model overwrites them.
    m->TransformPosition(g_SharedBoneMatrices[bone], offset, out, true);
    return true;
}

bool PartEffectDraw::Point(int bone, float out[3]) const {
    static const float zero[3] = {0.0f, 0.0f, 0.0f};
    return Point(bone, zero, out);
}

bool PartEffectDraw::Point(int bone, float x, float y, float z, float out[3]) const {
    const float offset[3] = {x, y, z};
    return Point(bone, offset, out);
}

void PartEffectDraw::Sprite(int texture, const float at[3], float scale, const float rgb[3], float rotation) const {
    CreateBillboardSprite(texture, at, scale, rgb, owner, rotation, 0);
}

void PartEffectDraw::BoneSprite(int texture, int bone, float scale, const float rgb[3], float rotation) const {
    float p[3];
    if (Point(bone, p)) Sprite(texture, p, scale, rgb, rotation);
}

void PartEffectDraw::BoneSprite(int texture, int bone, float x, float y, float z, float scale, const float rgb[3],
                                float rotation) const {
    float p[3];
    if (Point(bone, x, y, z, p)) Sprite(texture, p, scale, rgb, rotation);
}

// Both ends are included, and a bone the model lacks is skipped on its own without ending the run.
void PartEffectDraw::BoneSprites(int texture, int first, int last, float scale, const float rgb[3]) const {
    for (int b = first; b <= last; ++b) BoneSprite(texture, b, scale, rgb);
}

void PartEffectDraw::Particle(int type, int subType, const float at[3], float scale, const float rgb[3],
                              const float* angle, OBJECT* particleOwner) const {
    SpawnParticle(type, at, angle ? angle : co->Angle, rgb, subType, scale, particleOwner);
}

void PartEffectDraw::Effect(int type, int subType, const float at[3], float scale, const float rgb[3],
                            OBJECT* effectOwner) const {
    SpawnEffect(type, at, co->Angle, rgb, subType, effectOwner, -1, 0, 0, 0, scale, -1);
}

// The point is copied into the wearer's object because the ribbon outlives this call's array. Two
// ribbons of the same kind on one wearer share one entry, and the later call sets it.
void PartEffectDraw::AnchorRibbon(int kind, float width, const float at[3]) const {
    float* anchor = co->BonePoints[kind == 17 ? 0 : 1];
    for (int i = 0; i < 3; ++i) anchor[i] = at[i];
    static const float white[3] = {1.0f, 1.0f, 1.0f};
    SpawnRibbon(kTexJointLaser, at, at, co->Angle, kind, co, width, -1, 0, 0, -1, white, -1);
}

void PartEffectDraw::SparkBurst(const float at[3]) const {
    static const float white[3] = {1.0f, 1.0f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        // The first angle falls in 150..209 degrees and the last follows the wearer's heading.
        // Ribbon and particle take the same angle, so each pair leaves in one direction.
        const float angle[3] = {static_cast<float>(Random() % 60 + 150), 0.0f, co->Angle[2]};
        SpawnRibbon(kTexSpark01, at, at, angle, 0, nullptr, 10.0f, -1, 0, 0, -1, white, -1);
        SpawnParticle(kTexSpark02, at, angle, white, 0, 1.0f, nullptr);
    }
}

// Each call that passes the action and world tests rolls again, so a recipe should ask once per
// draw and keep the answer.
bool PartEffectDraw::Lightning() const {
    if (co->CurrentAction != 144 || g_MapManager.WorldActive == 10) return false;
    if (Random() % 2 != 0) return false;
    return !IsZedivezEarlyState();
}

namespace partfx {

// Yields whole numbers 0..n-1, and n must not be zero. Rnd(60) / 20 - 1.5 thus runs from -1.5 to
// 1.45 in steps of 0.05.
float Rnd(int n) { return static_cast<float>(Random() % n); }
float Sin(float k) { return std::sin(g_fWorldTime * k); }
// Advances 0.216 degrees per unit of world time and is not wrapped at 360.
float Spin() { return g_fWorldTime * 0.0006f * 360.0f; }

void FireGlint(const PartEffectDraw& d, const float at[3]) {
    static const float grey[3] = {0.4f, 0.4f, 0.4f};
    if (Random() % 3 == 0) d.Sprite(kTexShiny02, at, 0.6f, grey, Rnd(360));
    // With L at 0.4 the colour is {0.4, 0.12, 0.04}.
    const float fire[3] = {d.L, 0.3f * d.L, 0.1f * d.L};
    d.Sprite(kTexFlare01, at, 2.0f, fire);
}

}  // namespace partfx

DripState& PartDripState() {
    static DripState drip{0.0f, 0};
    return drip;
}

// Scans both tables in order, so the first entry for a model wins. The result points into the
// constant tables, not the local array, and stays valid after the return.
const PartEffectEntry* FindPartItemEffects(int model) {
    const struct {
        const PartEffectEntry* table;
        int count;
    } tables[] = {{kPartEffectsGroups0To3, kPartEffectsGroups0To3Count},
                  {kPartEffectsGroups4To6, kPartEffectsGroups4To6Count}};
    for (const auto& t : tables)
        for (int i = 0; i < t.count; ++i)
            if (t.table[i].model == model) return &t.table[i];
    return nullptr;
}

void RenderPartItemEffects(CHARACTER* character, OBJECT* partObject, int model, float flicker) {
    const PartEffectEntry* entry = FindPartItemEffects(model);
    BmdModel* m = GetModel(model);
    if (!entry || !character || !partObject || !m) return;
    OBJECT* co = &character->Object;
    // The values follow the field order of PartEffectDraw. The wearer's and the part's objects
    // have the same type, so swapping those fields would still compile. partOwned changes only the
    // sprites' owner; particles and effects name theirs per call.
    const PartEffectDraw d{character, co, partObject, m, flicker, entry->partOwned ? partObject : co};
    entry->recipe(d);
}
