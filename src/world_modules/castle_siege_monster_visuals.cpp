// How the castle-siege creatures look from tick to tick: the guard stones' glow on the ground, the crown
// hidden without its shield, the lights at the creatures' feet, the siege objects' sparks by level, the
// crown stands that rise for a battle, and what types 104 and 288 make while they attack.
#include "assets/effect_textures.h"
#include "assets/monster_models.h"
#include "world_modules/castle_siege_monsters.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/upcalls.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world_modules/castle_siege_state.h"
#include "world_modules/world_modules.h"

namespace CastleSiegeWorld {
namespace {

// Adjusts the siege creatures as they are drawn and ticked, mostly by whether a battle is running.
// DrawMonsterEffects fixes angles, lights the ground and hides the crown; DrawMonsterSkill adds
// sparks and ground light and decides what can be picked; TickMonsterEffects makes the attack
// effects of two monster types. They write straight into the object, so the look follows the
// battle state at the next call. The crown stands also need the base height that SpawnMonster
// stores.
constexpr int kShown = -1, kHidden = -2;
constexpr int kWatcherModel = 689, kCrownModel = 1064, kCrownStandModel = 1065;
constexpr int kAdditive = 64, kSubtractive = 128;
constexpr float kStandLowered = 100.0f;
const float kSparkLight[3] = {0.8f, 0.6f, 0.3f};

bool InSiegeWorld() { return CMapManager::IsSiegeWarfareWorld(g_MapManager.WorldActive); }

void Sprite(int texture, const float at[3], float scale, float rotation) {
    CreateBillboardSprite(texture, at, scale, kSparkLight, nullptr, rotation, 0);
}

// A fresh whole degree from 0 to 359 on each call, so a sprite turned by it flickers instead of
// standing still.
float RandomTurn() { return static_cast<float>(Random() % 360); }

// Model 689's sparks at its two bones, the first bobbing up to 120 above its bone.
void WatcherSparks(OBJECT* o, BmdModel* m) {
    if (!m) return;
    float at[3];
    // Each bone is looked up on its own, so a failed lookup drops only the sparks at that bone.
    if (m->TransformByObjectBone(at, o, 1)) {
        at[2] += std::sin(g_fWorldTime * 0.001f) * 60.0f + 60.0f;
        Sprite(TEXTURE_FLARE01, at, 3.0f, 0.0f);
        Sprite(TEXTURE_SHINY02, at, 1.5f, RandomTurn());
    }
    if (m->TransformByObjectBone(at, o, 2)) Sprite(TEXTURE_FLARE01, at, 4.0f, 0.0f);
}

}  // namespace

// Returns a reference so that SpawnMonster can store the height and DrawMonsterSkill can read it.
// It must be written before the first draw, since the stand's height is taken from it each time.
float& CrownStandBaseHeight(OBJECT& o) { return o.UserFloat4; }

bool DrawMonsterEffects(OBJECT* object, BmdModel* /*model*/) {
    if (!object || !InSiegeWorld()) return false;
    switch (object->Type) {
        case 683: case 685: case 686: case 687: case 688:
            // Written on every call, so a turn given to these models elsewhere doesn't last.
            object->Angle[2] = 0.0f;
            return true;
        case MODEL_GUARD_STONE: {
            object->Angle[2] = 0.0f;
            // k runs from -0.16 to 1.0. At the peak the glow is 0.2, 0.7, 1.0, a light blue; near
            // the bottom the values dip slightly below zero.
            const float k = std::sin(g_fWorldTime * 0.0005f) * 0.58f + 0.42f;
            const float rgb[3] = {k * 0.2f, k * 0.7f, k * 1.0f};
            AddTerrainLight(object->Position[0], object->Position[1], rgb, 2, g_TerrainFrameLight);
            return true;
        }
        case kWatcherModel:
            object->Angle[2] = 45.0f;
            return true;
        case kCrownModel:
            // Under the battle the crown shows only while its shield stands.
            object->HiddenMesh = IsCastleSiegeInProgress() && !IsCrownShielded() ? kHidden : kShown;
            return false;
        default:
            return false;
    }
}

// Cases that break go on to the shared ground light at the end with the mode, size and light they
// chose; cases that return true have no ground light.
bool DrawMonsterSkill(CHARACTER* character, OBJECT* object, BmdModel* model) {
    if (!character || !object || !InSiegeWorld()) return false;
    const bool siege = IsCastleSiegeInProgress();
    // A copy, so the colours chosen below don't change the object's own light.
    float light[3] = {object->Light[0], object->Light[1], object->Light[2]};
    int mode = kAdditive;
    float size = 9.0f;
    switch (object->Type) {
        case MODEL_GUARD_STONE:
            // Battle gives a wide additive light in a warm colour; peace gives a smaller
            // subtractive one in the object's own light.
            if (siege) light[0] = 0.3f, light[1] = 0.2f, light[2] = 0.0f;
            else mode = kSubtractive, size = 5.5f;
            break;
        case kWatcherModel:
            if (!siege) {
                character->Pickable = 0;
                object->HiddenMesh = kHidden;
                return true;
            }
            character->Pickable = 1;
            WatcherSparks(object, model);
            mode = kSubtractive, size = 5.5f;
            break;
        case MODEL_SIEGE_OBJECT:
            // Up to level 4 the object shows just two sprites 50 above its position. From level 5
            // on it gets a blend light between 0 and 0.6 and the ground light instead.
            if (object->EntryBits <= 4) {
                const float at[3] = {object->Position[0], object->Position[1], object->Position[2] + 50.0f};
                Sprite(TEXTURE_FLARE01, at, 4.0f, 0.0f);
                Sprite(TEXTURE_SHINY02, at, 2.5f, RandomTurn());
                return true;
            }
            object->BlendMeshLight = std::sin(g_fWorldTime * 0.001f) * 0.3f + 0.3f;
            light[0] = 0.3f, light[1] = 0.2f, light[2] = 0.0f;
            break;
        case kCrownStandModel: {
            const float base = CrownStandBaseHeight(*object);
            // The height is set from the stored base and never added to, so repeated calls don't
            // sink the stand further: with a base of 150 it stands at 150 in battle and at 50 in
            // peace.
            object->Position[2] = siege ? base : base - kStandLowered;
            character->Pickable = siege ? 1 : 0;
            object->BlendMeshLight = std::sin(g_fWorldTime * 0.001f) * 0.3f + 0.5f;
            return true;
        }
        default:
            return false;
    }
    RenderPulsingLight(TEXTURE_MAGIC_GROUND2, mode, object->Position[0], object->Position[1], size, size, light);
    return true;
}

bool TickMonsterEffects(CHARACTER* character, OBJECT* object, BmdModel* /*model*/) {
    if (!character || !object || !InSiegeWorld()) return false;
    switch (character->MonsterType) {
        case 104:
            // The stone appears 500 above the creature on the calls where AttackTime is exactly 5;
            // other calls make nothing but still answer true.
            if (character->AttackTime == 5) {
                const float at[3] = {object->Position[0], object->Position[1], object->Position[2] + 500.0f};
                SpawnEffect(EFFECT_STONE_DROPPER, at, object->Angle, object->Light, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
            }
            return true;
        case 288:
            // Type 288 has no such test, so each call makes another blade.
            SpawnEffect(EFFECT_FALLING_BLADE, object->Position, object->Angle, object->Light, 0, nullptr, -1, 0, 0, 0,
                        0.0f, -1);
            return true;
        default:
            return false;
    }
}

}  // namespace CastleSiegeWorld
