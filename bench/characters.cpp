// The character logic and render passes over a full table of 400 characters in view: 200 dressed
// players with a sword and 200 monsters, on the null GL table (the CPU work of one 40 ms tick).
#include <benchmark/benchmark.h>

#include <vector>

#include "assets/bmd_model.h"
#include "assets/model_writer.h"
#include "characters/character_actions.h"
#include "characters/character_passes.h"
#include "characters/character_table.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "platform/gl_api.h"
#include "world/view_frustum.h"

namespace {

// Body and Part both write this many bones, so a bone index means the same joint in both. The
// offsets and parents tables need a row for each: a larger value would leave the new rows zero,
// hanging those bones from bone 0.
constexpr int kBones = 8;
constexpr int kActions = 12;
constexpr int kArmour = MODEL_ITEM + 8 * 512 + 3;
constexpr int kPants = MODEL_ITEM + 9 * 512 + 3;
constexpr int kSword = 1140;
constexpr int kMonster = 620;

// A jointed body of eight bones whose keys swing a little in every action; with meshes it is a
// monster, without them the player skeleton.
ModelSource Body(bool meshes) {
    ModelSource m;
    m.Name = "BenchBody";
    const float offsets[kBones][3] = {{0, 0, 95}, {0, 0, 10}, {0, 0, 62}, {-26, 0, 55},
                                      {26, 0, 55}, {-10, 0, -8}, {10, 0, -8}, {0, 0, 0}};
    // -1 marks the root. Each parent has a lower index than its children, so keep that order when
    // adding bones.
    const int parents[kBones] = {-1, 0, 1, 1, 1, 0, 0, 0};
    for (int a = 0; a < kActions; ++a) {
        ModelSource::Action act;
        // Must match the eight keys pushed below for each bone and action.
        act.KeyCount = 8;
        m.Actions.push_back(act);
    }
    for (int b = 0; b < kBones; ++b) {
        ModelSource::Bone bone;
        bone.Parent = static_cast<int16_t>(parents[b]);
        for (int a = 0; a < kActions; ++a) {
            std::vector<std::array<float, 3>> pos, rot;
            for (int k = 0; k < 8; ++k) {
                pos.push_back({{offsets[b][0], offsets[b][1], offsets[b][2]}});
                // Bones whose index divides by three keep a zero first angle. Bone 4 at key 7 gets
                // 0.7, 0 and 0.35.
                rot.push_back({{0.1f * k * (b % 3), 0.0f, 0.05f * k}});
            }
            bone.Positions.push_back(pos);
            bone.Rotations.push_back(rot);
        }
        m.Bones.push_back(bone);
        if (meshes) {
            const float centre[3] = {0, 0, -20}, half[3] = {8, 8, 20};
            m.Meshes.push_back(MakeBoxMesh(centre, half, static_cast<int16_t>(b), "bench.tga"));
        }
    }
    return m;
}

// A worn part: boxes on the given skeleton bones.
ModelSource Part(std::initializer_list<int> bones) {
    ModelSource m;
    m.Name = "BenchPart";
    for (int b : bones) {
        // The box spans z from -44 to 4, so it would enclose a box of Body, which runs from -40 to
        // 0.
        const float centre[3] = {0, 0, -20}, half[3] = {12, 10, 24};
        m.Meshes.push_back(MakeBoxMesh(centre, half, static_cast<int16_t>(b), "bench.tga"));
    }
    ModelSource::Action still;
    still.KeyCount = 1;
    m.Actions.push_back(still);
    // All the bones are written, even those without a box, so the mesh indices stay within the
    // part's own bone list.
    for (int b = 0; b < kBones; ++b) {
        ModelSource::Bone bone;
        bone.Dummy = true;
        m.Bones.push_back(bone);
    }
    return m;
}

bool Load(int slot, const ModelSource& source) {
    const std::vector<uint8_t> bytes = WriteModelFile(source, 10);
    // The library may call the benchmark function several times, so the slot can still hold the
    // model of an earlier call.
    g_ModelTable[slot].Release();
    if (!g_ModelTable[slot].LoadFromMemory("bench.bmd", bytes.data(), bytes.size())) return false;
    for (int a = 0; a < g_ModelTable[slot].ActionCount; ++a) g_ModelTable[slot].Actions[a].PlaySpeed = 0.3f;
    return true;
}

bool SetUpTable() {
    // The first load that fails ends the chain, before any character is touched.
    if (!Load(MODEL_PLAYER, Body(false)) || !Load(MODEL_SHADOW_BODY, Body(true)) || !Load(kMonster, Body(true)) ||
        !Load(kArmour, Part({1, 3, 4})) || !Load(kPants, Part({0, 5, 6})) || !Load(kSword, Part({0})))
        return false;
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        CHARACTER& c = g_Characters[i];
        const bool player = i % 2 == 0;
        // A grid 20 tiles wide, one character to a tile: i = 45 stands on (65, 62) with heading
        // 765 % 360 = 45.
        SetupCharacter(&c, player ? MODEL_PLAYER : kMonster, static_cast<uint8_t>(60 + i % 20),
                       static_cast<uint8_t>(60 + i / 20), static_cast<float>(i * 17 % 360));
        c.Key = static_cast<int16_t>(i + 1);
        // Alpha starts at its target, so no fade is pending when the timing begins.
        c.Object.Alpha = c.Object.AlphaTarget = 1.0f;
        c.Object.Kind = player ? 1 : 2;
        if (player) {
            c.BodyPart[2].Type = kArmour;
            c.BodyPart[3].Type = kPants;
            c.Weapon[0].Type = kSword;
            // Bone 4 of Body sits at x = 26, opposite bone 3 at -26.
            c.Weapon[0].LinkBone = 4;
        }
        // Actions 1 to 3, which must stay below kActions. Players and monsters each get all three,
        // as i steps by two within each kind.
        SetAction(&c.Object, 1 + i % 3);
    }
    return true;
}

// A ground view over the whole map, so every character is in view.
void ViewEverything() {
    // The corners go round the rectangle in order, ending at plus and minus 10000; swapping two
    // neighbours would make the outline cross itself.
    const float xs[4] = {-1000, 1000, 1000, -1000}, ys[4] = {1000, 1000, -1000, -1000};
    for (int k = 0; k < 4; ++k) {
        g_GroundViewX[k] = xs[k] * 10.0f;
        g_GroundViewY[k] = ys[k] * 10.0f;
    }
}

void BM_CharacterPassesFullTable(benchmark::State& state) {
    // Comes first, so that the model loads and passes below run on the null table.
    platform::LoadNullGlApi();
    ResetRenderStateCache();
    // A fixed seed gives each call the same random sequence.
    SeedRandom(11);
    g_iSceneState = 5;
    g_MapManager.WorldActive = 0;
    if (!SetUpTable()) {
        state.SkipWithError("bench models not loaded");
        return;
    }
    ViewEverything();
    for (auto _ : state) {
        // The logic runs before the drawing, so each frame draws what its own tick produced.
        MoveCharacters();
        RenderCharacters();
    }
    // Read after the loop, this is the state the last frame left. A count below MAX_CHARACTERS
    // means the passes were timed with part of the crowd out of view.
    int visible = 0;
    for (int i = 0; i < MAX_CHARACTERS; ++i) visible += g_Characters[i].Object.Visible;
    state.counters["visible"] = visible;
    state.SetItemsProcessed(state.iterations() * MAX_CHARACTERS);
    // The table is global, so it is emptied here for whatever uses it next.
    ReleaseAllCharacters();
    for (CHARACTER& c : g_Characters) c.Reset();
}
BENCHMARK(BM_CharacterPassesFullTable)->Unit(benchmark::kMillisecond);

}  // namespace
