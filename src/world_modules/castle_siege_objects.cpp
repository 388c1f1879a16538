// The castle-siege world's objects and ambience: which objects the battle shows or hides, the breakable
// walls and their broken form, the fire lights, the music that follows the siege flag, the embers and the
// battle's stones and arrows around the hero.
#include "data/effect_type_numbers.h"
#include "world_modules/castle_siege_objects.h"

#include "assets/skill_models.h"
#include "assets/sound_effects.h"
#include "assets/upcalls.h"
#include "core/camera.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/particle_record.h"
#include "data/world_number.h"
#include "platform/clock.h"
#include "world/object_lights.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world_behaviours/world_tunes.h"
#include "world_modules/castle_siege_state.h"

namespace CastleSiegeWorld {
namespace {

// Keeps the siege world's scenery, sound and air in step with the siege flag. SetupWorldObject
// gives an object its starting state, and TickWorldObject and ObjectAmbientEffect go on correcting
// its HiddenMesh, so a flag that flips later still takes effect. UpdateAmbientEffect drives the
// music, the sounds and the missiles of SpawnBattleAmbience, while CreateAmbientParticle fills
// ember slots. The flag, the music clock and the crown's shield state live in castle_siege_state.
// HiddenMesh is -1 for shown, -2 for hidden and 0 to leave out mesh 0.
constexpr int kShown = -1, kHidden = -2;
// The damage state of a fallen wall; 0 is intact, and for walls 61 to 64 a value in between leaves
// HiddenMesh as it was.
constexpr uint8_t kBroken = 99;
constexpr int kGatekeeperStatue = 687;
constexpr int kAmbientSound = 482, kWallBreakSound = 492;
// Embers drift over the battle, and always in the world of the burning land.
constexpr int kEmber = 32239, kEmberWorld = 55;
// The music is started again after this long, so a tune that ended comes back.
constexpr float kMusicPeriodMs = 1800.0f * 1000.0f;
constexpr const char* kPeaceTune = "data\\music\\castle.mp3";
constexpr const char* kBattleTune = "data\\music\\charge.mp3";

bool InSiegeWorld() { return CMapManager::IsSiegeWarfareWorld(g_MapManager.WorldActive); }

bool IsBreakable(int type) { return type == 7 || type == 10 || type == 13 || type == 14 || (type >= 61 && type <= 64); }

// Shares no type with HiddenInBattle; a type added to both lists would follow this one, which is
// tested first.
bool ShownInBattle(int type) {
    return type == 4 || type == 11 || type == 37 || type == 41 || (type >= 43 && type <= 48) ||
           (type >= 67 && type <= 69) || (type >= 71 && type <= 76) || type == 88;
}

bool HiddenInBattle(int type) {
    return type == 16 || (type >= 38 && type <= 40) || type == 50 || type == 58 || type == 59 || type == 78 ||
           (type >= 80 && type <= 87);
}

// An offset kept at least `bound` away from 0 on its side.
int AwayFromZero(int o, int bound) {
    // A small positive offset is replaced, a small negative one pushed further out: with bound
    // 100, 40 becomes 100 to 129 and -40 becomes -140 to -169.
    if (o > 0 && o < bound) o = Random() % 30 + 100;
    else if (o < 0 && o > -bound) o -= Random() % 30 + 100;
    return o;
}

void BattleEffect(int type, int subType, float x, float y, float z, float heading) {
    static const float kWhite[3] = {1.0f, 1.0f, 1.0f};
    const float at[3] = {x, y, z}, angle[3] = {0.0f, 0.0f, heading};
    SpawnEffect(type, at, angle, kWhite, subType, nullptr, -1, 0, 0, 0, 0.0f, -1);
}

// The battle around the hero while the siege runs: stones flying over, volleys and single arrows from
// the walls, spread over the ticks.
void SpawnBattleAmbience(int tick) {
    // The caller must have checked g_pHero. PositionY counts tiles of 100 world units, so rows are
    // multiplied by 100 below, while x offsets are already in world units.
    const float hx = g_pHero->Object.Position[0];
    const int ty = g_pHero->PositionY;
    if (tick % 20 == 0) {
        // Two rolls in three throw the first stone at hero rows 51 to 130. Otherwise the second
        // test decides: at rows 131 to 176 its stone flies each time, at 51 to 70 nothing does.
        if (Random() % 3 != 0 && ty > 50 && ty < 131) {
            const int d = AwayFromZero(Random() % 1000 - 500, 30);
            const int row = ty > 55 ? 45 : ty - (Random() % 10 + 10);
            BattleEffect(MODEL_BIG_STONE1, 0, hx + d, static_cast<float>(row * 100 + Random() % 40 - 20), 500.0f, 0.0f);
        } else if (ty > 70 && ty < 177) {
            const int d = AwayFromZero(Random() % 1000 - 500, 100);
            BattleEffect(MODEL_BIG_STONE2, 0, hx + d, static_cast<float>(17900 - (Random() % 40 - 20)), 500.0f, 0.0f);
        }
    }
    if (tick % 60 == 0 && ((ty > 58 && ty < 113) || (ty > 117 && ty < 159))) {
        const int n = (Random() % 4 + 2) / 2;
        // The start is set back by 60 * n because the loop adds 60 before each spawn: with n = 2
        // and a roll of 300 the four arrows leave at 240, 300, 360 and 420.
        int o = AwayFromZero(Random() % 1400 - 700 - 60 * n, 100);
        const bool north = ty < 113;
        const float y = static_cast<float>((north ? ty - 10 : ty + 10) * 100);
        for (int k = 0; k < 2 * n; ++k) {
            o += 60;
            BattleEffect(266, 4, hx + o, y, 350.0f, north ? 180.0f : 0.0f);
        }
    }
    if (tick % 10 == 0 && ty > 58 && ty < 159) {
        const int o = AwayFromZero(Random() % 1400 - 700, 100);
        int subType = 3;
        // Rows 82 to 112 mostly get subtype 3, with 4 in about 9 shots of 100 (one in ten, less
        // the tenth of those turned back); outside them it is 4 in nine shots of ten.
        if (ty < 82 || ty > 112 || Random() % 10 == 0) {
            subType = 4;
            if (Random() % 10 == 0) subType = 3;
        }
        const bool north = ty < 82 ? true : ty > 112 ? false : Random() % 2 == 1;
        float y;
        if (north) {
            y = static_cast<float>((ty - (Random() % 3 + 10)) * 100);
            y += static_cast<float>(Random() % 60 - 30);
        } else {
            y = static_cast<float>((ty + Random() % 3 + 10) * 100);
            y -= static_cast<float>(Random() % 60 - 30);
        }
        BattleEffect(266, subType, hx + o, y, 350.0f, north ? 180.0f : 0.0f);
    }
}

void AddFireLight(const OBJECT* o) {
    // A strength of 0.3 to 0.6 is rolled anew on each call, which makes the fire flicker; 0.5
    // gives the colour 0.5, 0.3, 0.1.
    const float f = static_cast<float>(Random() % 4 + 3) * 0.1f;
    const float rgb[3] = {f * 1.0f, f * 0.6f, f * 0.2f};
    AddTerrainLight(o->Position[0], o->Position[1], rgb, 3, g_TerrainFrameLight);
}

}  // namespace

void ApplySiegeVisibility(OBJECT* object) {
    const bool siege = IsCastleSiegeInProgress();
    if (ShownInBattle(object->Type)) object->HiddenMesh = siege ? kShown : kHidden;
    else if (HiddenInBattle(object->Type)) object->HiddenMesh = siege ? kHidden : kShown;
}

bool SetupWorldObject(OBJECT* object) {
    if (!InSiegeWorld()) return false;
    const int type = object->Type;
    if (IsBreakable(type)) {
        object->DamageState = 0;
        object->Destructible = 1;
    } else if (type == 8 || type == 9) {
        object->DamageState = 0;
    } else if (type == 19) {
        object->Scale = 1.0f;
    } else if (type == 41) {
        object->Timer = static_cast<float>(Random() % 1000) * 0.01f;
    } else if (type == 77 || type == 84) {
        RegisterObjectLight(object);
    } else if (type == 79) {
        SpawnEffect(EFFECT_GATE_PLANE, object->Position, object->Angle, object->Light, 0, object, -1, 0, 0, 0, 0.0f, -1);
    } else if (type == kGatekeeperStatue) {
        object->Scale = 1.0f;
        object->HiddenMesh = IsCastleSiegeInProgress() ? kHidden : kShown;
    } else if (type == 39) {
        object->HiddenMesh = kHidden;
    }
    // Runs after the branches, so for a type on either battle list this choice replaces whatever a
    // branch set.
    ApplySiegeVisibility(object);
    return true;
}

bool TickWorldObject(OBJECT* object) {
    if (!InSiegeWorld()) return false;
    const bool siege = IsCastleSiegeInProgress();
    switch (object->Type) {
        case 0:
            // Types 0 and 53 give light while their mesh stays hidden: 0 burns in peace, 53 in
            // battle.
            if (!siege) AddFireLight(object);
            object->HiddenMesh = kHidden;
            break;
        case 53:
            if (siege) AddFireLight(object);
            object->HiddenMesh = kHidden;
            break;
        case 42: case 52: case 54:
            object->HiddenMesh = kHidden;
            break;
        case 4:
            object->HiddenMesh = kShown;
            object->BlendMeshScrollU = g_fWorldTime * 0.0001f;
            break;
        case 66:
            // The crown's barrier shows while the battle runs and the crown stands unshielded.
            object->HiddenMesh = kHidden;
            if (siege) {
                if (!IsCrownShielded()) object->HiddenMesh = kShown;
                object->BlendMeshScrollV = g_fWorldTime * 0.001f;
            }
            break;
        case kGatekeeperStatue:
            object->HiddenMesh = siege ? kHidden : kShown;
            break;
        default:
            break;
    }
    return true;
}

bool CreateAmbientParticle(Particle* particle) {
    const int world = g_MapManager.WorldActive;
    if (!particle || !g_pHero) return false;
    const float* hero = g_pHero->Object.Position;
    if (world != kEmberWorld &&
        !(InSiegeWorld() && IsCastleSiegeInProgress() && IsInBattleArea(hero)))
        return false;
    const int spread = world == kEmberWorld ? 1000 : 300;
    particle->Type = kEmber;
    particle->Scale = static_cast<float>(Random() % 50) / 100.0f + 0.5f;
    particle->Position[0] = hero[0] + static_cast<float>(Random() % 1600 - 800);
    particle->Position[1] = hero[1] + static_cast<float>(Random() % 1400 - 500);
    particle->Position[2] = hero[2] + static_cast<float>(Random() % spread + 50);
    for (int c = 0; c < 3; ++c) particle->StartPosition[c] = particle->Position[c];
    particle->Velocity[0] = -static_cast<float>(Random() % 64 + 64) * 0.1f;
    // The drift in x starts as -6.4 to -12.7; for an ember whose y is less than 400 past the
    // camera's it is reversed and strengthened, -6.4 becoming 9.6.
    if (g_vCameraPosition[1] + 400.0f > particle->Position[1]) particle->Velocity[0] = 3.2f - particle->Velocity[0];
    particle->Velocity[1] = static_cast<float>(Random() % 32 - 16) * 0.1f;
    particle->Velocity[2] = static_cast<float>(Random() % 32 - 16) * 0.1f;
    particle->Light[0] = 1.0f, particle->Light[1] = 0.0f, particle->Light[2] = 0.0f;
    return true;
}

bool UpdateAmbientEffect(int& /*chosenIndex*/, int& /*count*/) {
    if (!InSiegeWorld()) return false;
    float& restart = MusicRestartTime();
    const float now = static_cast<float>(platform::GetTickCount());
    // 0 means start now; LoadWorld and SetCastleSiegeState write it for that. Otherwise the tune
    // waits for 1,800,000 ms to pass.
    if (restart == 0.0f || now - restart > kMusicPeriodMs) {
        restart = now;
        const bool siege = IsCastleSiegeInProgress();
        // The opposite tune is stopped first, so the two do not sound together after the flag
        // changes.
        StopWorldTune(siege ? kPeaceTune : kBattleTune);
        PlayWorldTune(siege ? kBattleTune : kPeaceTune);
    }
    PlaySoundEffect(kAmbientSound);
    // SpawnBattleAmbience reads g_pHero without a test, so this check has to stay ahead of it.
    if (!IsCastleSiegeInProgress() || !g_pHero) return true;
    // Both rolls together give each of the five sounds one chance in a thousand per call, and more
    // than one may start in the same call.
    if (Random() % 10 == 0)
        for (int sound = 483; sound <= 487; ++sound)
            if (Random() % 100 == 0) PlaySoundEffect(sound);
    SpawnBattleAmbience(g_iLogicTickCount);
    return true;
}

bool ObjectAmbientEffect(OBJECT* object, int& /*chosenIndex*/, int& /*count*/) {
    if (!InSiegeWorld()) return false;
    const int type = object->Type;
    if (type >= 61 && type <= 64 && IsCastleSiegeInProgress()) {
        if (object->DamageState == 0) {
            object->HiddenMesh = kShown;
        } else if (object->DamageState == kBroken && object->Visible) {
            // The first time it shows broken: its breaking pieces and sound, then mesh 0 stays out.
            if (object->HiddenMesh == kShown) {
                // The wall's own type number doubles as the effect type. The burst waits until the
                // wall is visible, and the HiddenMesh of 0 set below keeps it from repeating.
                SpawnEffect(type, object->Position, object->Angle, object->Light, 1, nullptr, -1, 0, 0, 0, 0.0f, -1);
                PlaySoundEffect(kWallBreakSound, object);
            }
            object->HiddenMesh = 0;
        }
    } else if (type == 81 || type == 83) {
        object->BlendMesh = 1;
        object->BlendMeshLight = 1.0f;
        const float t = g_fWorldTime;
        object->BlendMeshScrollV = type == 81 ? t * 0.0002f : -t * 0.0004f;
    }
    // Types 61 to 64 are on neither battle list, so the form chosen above survives this call.
    ApplySiegeVisibility(object);
    return false;
}

}  // namespace CastleSiegeWorld
