// The character code's definitions of the asset loaders' upward calls, for programs that do not link it.
#include "fakes/characters/assets_calls.h"

#include <string>

#include "assets/upcalls.h"
#include "fakes/fake_calls.h"

namespace fakes {

bool g_bClothGridMade = false;

namespace {
const ResetHook s_Reset([] { g_bClothGridMade = false; });
}  // namespace

}  // namespace fakes

void InitPathFinder() { fakes::Record("InitPathFinder"); }
void LoadChangeRingModels() { fakes::Record("LoadChangeRingModels"); }
void LoadChangeRingTextures() { fakes::Record("LoadChangeRingTextures"); }
void LoadMonkModels() { fakes::Record("LoadMonkModels"); }
void LoadMonkTextures() { fakes::Record("LoadMonkTextures"); }
void LoadXmasModels() { fakes::Record("LoadXmasModels"); }
void LoadXmasMagicBoxModel() { fakes::Record("LoadXmasMagicBoxModel"); }
void LoadXmasTextures() { fakes::Record("LoadXmasTextures"); }
void LoadXmasSounds() { fakes::Record("LoadXmasSounds"); }
void LoadNewYearModels() { fakes::Record("LoadNewYearModels"); }
void LoadNewYearSounds() { fakes::Record("LoadNewYearSounds"); }
void LoadUmbrellaSounds() { fakes::Record("LoadUmbrellaSounds"); }
void UpdateAttackAnimationSpeeds() { fakes::Record("UpdateAttackAnimationSpeeds"); }
// The world code calls it too; every program that links the world links the asset loaders.
int DeleteCharactersExcept(int key) {
    fakes::Record("DeleteCharactersExcept", std::to_string(key));
    return 0;
}

bool CreateClothGrid(int model, int mesh, int bone, const float* /*offset*/, int columns, int rows, float /*width*/,
                     float /*height*/, int frontTexture, int backTexture, int flags) {
    fakes::Record("CreateClothGrid", "model " + std::to_string(model) + " mesh " + std::to_string(mesh) + " bone " +
                                         std::to_string(bone) + " grid " + std::to_string(columns) + "x" +
                                         std::to_string(rows) + " textures " + std::to_string(frontTexture) + "," +
                                         std::to_string(backTexture) + " flags " + std::to_string(flags));
    return fakes::g_bClothGridMade;
}
