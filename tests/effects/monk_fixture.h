// Shared set-up of the monk-class effect tests: a caster whose model plays the class actions at known
// speeds, and a character it may attack.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "assets/bmd_model.h"
#include "effect_family_fixture.h"

namespace fx {

class MonkTest : public EffectFamilyTest {
protected:
    void SetUp() override {
        EffectFamilyTest::SetUp();
        savedOther = *other;
        savedTarget = g_Characters[kTarget].Object;
        other->Live = other->Visible = 1;
        for (int k = 0; k < 3; ++k) other->Position[k] = origin[k], other->Angle[k] = 0.0f;
        other->AnimationFrame = 0.0f;
        other->SkillTarget = -1;
        // The caster's model plays the class actions at known speeds; the giant swing lasts 20 frames.
        savedType = other->Type;
        other->Type = kBodyModel;
        BmdModel& m = g_ModelTable[kBodyModel];
        savedActions = m.Actions, savedActionCount = m.ActionCount;
        for (BmdAction& a : actions) a = BmdAction{};
        actions[248].PlaySpeed = 0.5f, actions[249].PlaySpeed = 0.4f, actions[249].KeyCount = 20;
        actions[250].PlaySpeed = 0.3f, actions[253].PlaySpeed = 0.25f, actions[253].KeyCount = 10;
        actions[252].PlaySpeed = 0.5f, actions[252].KeyCount = 12, actions[254].PlaySpeed = 0.2f;
        m.Actions = actions, m.ActionCount = kActions;
        savedLight.assign(&g_TerrainFrameLight[0][0], &g_TerrainFrameLight[0][0] + TERRAIN_CELLS * 3);
        ClearTerrainLight();
    }
    void TearDown() override {
        std::copy(savedLight.begin(), savedLight.end(), &g_TerrainFrameLight[0][0]);
        g_ModelTable[kBodyModel].Actions = savedActions, g_ModelTable[kBodyModel].ActionCount = savedActionCount;
        other->Type = savedType;
        g_Characters[kTarget].Object = savedTarget;
        *other = savedOther;
        EffectFamilyTest::TearDown();
    }
    // The caster attacks the character at index kTarget, standing 500 ahead.
    void GiveTarget() {
        OBJECT& t = g_Characters[kTarget].Object;
        t.Live = 1;
        t.Position[0] = origin[0], t.Position[1] = origin[1] + 500.0f, t.Position[2] = origin[2];
        other->SkillTarget = kTarget;
    }
    static void ClearTerrainLight() { std::memset(g_TerrainFrameLight, 0, sizeof g_TerrainFrameLight); }
    // Terrain cells the frame's lights reached.
    static int LitCells() {
        int n = 0;
        for (const auto& cell : g_TerrainFrameLight) n += cell[0] > 0.0f || cell[1] > 0.0f || cell[2] > 0.0f;
        return n;
    }
    static constexpr int kTarget = 12, kBodyModel = 1150, kActions = 260;
    OBJECT savedOther, savedTarget;
    BmdAction actions[kActions];
    BmdAction* savedActions = nullptr;
    int16_t savedActionCount = 0;
    int32_t savedType = 0;
    std::vector<float> savedLight;
};

}  // namespace fx
