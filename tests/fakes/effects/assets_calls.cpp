// The effects' definitions of the effect creators that the model, world and character code call, for
// programs that do not link them.
#include "fakes/effects/assets_calls.h"

#include <string>

#include "assets/upcalls.h"
#include "fakes/character_text.h"
#include "fakes/fake_calls.h"

namespace fakes {

// Captures the arguments of the effect, particle, ribbon and sprite creators. Each creator goes
// through Note, which logs a short text line and appends a full EffectSpawn, and then fills in the
// fields that only its kind has. The live lists are separate from that record: a test fills them
// by hand, or sets g_bMadeEffectsGoLive so that new effects and ribbons join them.
std::vector<NamedEffect> g_LiveEffects;
std::vector<NamedEffect> g_LiveRibbons;
bool g_bMadeEffectsGoLive = false;

std::vector<EffectSpawn>& EffectSpawns() {
    static std::vector<EffectSpawn> spawns;
    return spawns;
}

// Returns copies, so the result stays as it was when later calls make the record grow.
std::vector<EffectSpawn> EffectSpawnsOf(char kind, int type) {
    std::vector<EffectSpawn> out;
    for (const EffectSpawn& s : EffectSpawns())
        if (s.kind == kind && s.type == type) out.push_back(s);
    return out;
}

// Anything other than 'E', 'P' or 'R' is named "sprite", so a new kind needs its own branch here.
const char* EffectSpawnKindName(char kind) {
    return kind == 'E' ? "effect" : kind == 'P' ? "particle" : kind == 'R' ? "ribbon" : "sprite";
}

namespace {
int s_iResets = 0;
}  // namespace

int EffectSpawnResets() { return s_iResets; }

namespace {

const ResetHook s_Reset([] {
    // The count tells each EffectSpawnView that the record began anew. Size alone would not do: a
    // view that had taken 3 spawns, next read when a new test has made 4, would keep the old 3 and
    // add only the fourth.
    ++s_iResets;
    EffectSpawns().clear();
    g_LiveEffects.clear();
    g_LiveRibbons.clear();
    g_bMadeEffectsGoLive = false;
});

void Copy3(float out[3], const float* in) {
    // A null input gives zeros, which lets creators pass on optional vectors such as a ribbon's
    // light unchecked.
    for (int k = 0; k < 3; ++k) out[k] = in ? in[k] : 0.0f;
}

// The returned reference points into the vector and holds only until the next spawn is appended,
// so callers set their extra fields at once and do not keep it.
EffectSpawn& Note(char kind, const char* name, int type, int subType, const float* position, const float* angle,
                  const float* light, OBJECT* owner, float scale) {
    // Zeroes every field first, so those a kind does not use read as 0 rather than as leftovers.
    EffectSpawn s{};
    s.kind = kind;
    s.type = type;
    s.subType = subType;
    Copy3(s.position, position);
    Copy3(s.angle, angle);
    Copy3(s.light, light);
    s.owner = owner;
    s.scale = scale;
    Record(name, std::to_string(type) + " sub " + std::to_string(subType) + " at " + PointText(s.position));
    EffectSpawns().push_back(s);
    return EffectSpawns().back();
}

}  // namespace

}  // namespace fakes

void SpawnEffect(int type, const float position[3], const float angle[3], const float light[3], int subType,
                 OBJECT* owner, int targetKey, int skill, int hitFlag, int extraByte, float scale, int extraWord) {
    fakes::EffectSpawn& s = fakes::Note('E', "SpawnEffect", type, subType, position, angle, light, owner, scale);
    s.targetKey = targetKey;
    s.skill = skill;
    s.hitFlag = hitFlag;
    s.extraByte = extraByte;
    s.extraWord = extraWord;
    // The order here is type, owner, sub-type, as NamedEffect declares them, not the order of the
    // creator's parameters.
    if (fakes::g_bMadeEffectsGoLive) fakes::g_LiveEffects.push_back({type, owner, subType});
}

int SpawnParticle(int type, const float position[3], const float angle[3], const float light[3], int subType,
                  float scale, OBJECT* owner) {
    fakes::Note('P', "SpawnParticle", type, subType, position, angle, light, owner, scale);
    // Reports 1 on every call; particles join no live list, whatever g_bMadeEffectsGoLive says.
    return 1;
}

void SpawnRibbon(int type, const float position[3], const float targetPosition[3], const float angle[3], int subType,
                 OBJECT* target, float width, int16_t targetKey, uint16_t skillIndex, uint8_t serial, int link,
                 const float* light, int16_t extra) {
    // The target takes the owner's place and the width the scale's, so ribbons share the record
    // layout of the other kinds.
    fakes::EffectSpawn& s = fakes::Note('R', "SpawnRibbon", type, subType, position, angle, light, target, width);
    fakes::Copy3(s.target, targetPosition);
    s.targetKey = targetKey;
    s.skill = skillIndex;
    s.extraByte = serial;
    s.extraWord = extra;
    s.link = link;
    if (fakes::g_bMadeEffectsGoLive) fakes::g_LiveRibbons.push_back({type, target, subType});
}

int CreateBillboardSprite(int textureType, const float position[3], float scale, const float light[3], OBJECT* owner,
                          float rotation, int blendMode) {
    fakes::EffectSpawn& s =
        fakes::Note('S', "CreateBillboardSprite", textureType, 0, position, nullptr, light, owner, scale);
    // Sprites have no sub-type or angle of their own, so Note got 0 and null; the rotation is kept
    // here instead.
    s.rotation = rotation;
    s.blendMode = blendMode;
    return 1;
}
