// The fortress worlds as drawn: the world objects' mesh and after passes and the fortress monsters' mesh
// passes of worlds 69 to 71, each row in its order, blend, picture and light.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/bmd_model.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "platform/gl_api.h"
#include "support/mesh_passes.h"
#include "world/world_objects.h"
#include "world_behaviours/empire_guardian3_map.h"
#include "world_behaviours/map_process.h"
#include "world_behaviours/world_mesh_pass_fixture.h"

namespace {

using meshpass::Pass;

class FortressPasses : public WorldMeshPassTest {
protected:
    FortressPasses() : WorldMeshPassTest(5) {}
};

using Light = std::array<float, 3>;
constexpr int kChrome = 32042, kChrome2 = 32216;
const Light kBody = {0.8f, 0.7f, 0.6f};

Light Times(const Light& l, float f) { return {l[0] * f, l[1] * f, l[2] * f}; }
// Meshes drawn plain in the body light, in the order given.
std::vector<Pass> Plain(std::initializer_list<int> meshes, const Light& light = kBody) {
    std::vector<Pass> out;
    for (int m : meshes) out.push_back({m, 31500, 0, light});
    return out;
}
std::vector<Pass> Then(std::vector<Pass> a, const std::vector<Pass>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct PassRow {
    int type, action;
    bool afterPass;
    std::vector<Pass> mesh, overlay;
    Light lightAfter;
};

// Each row's object drawn by the registry's mesh pass and then its after pass, from the body light kBody.
void ExpectPassRows(const std::vector<PassRow>& rows, BmdModel& model, bool handledWhenDrawn = true) {
    for (const PassRow& r : rows) {
        SCOPED_TRACE("type " + std::to_string(r.type) + ", action " + std::to_string(r.action));
        OBJECT o{};
        o.Type = r.type;
        o.CurrentAction = static_cast<uint16_t>(r.action);
        o.Alpha = 1.0f;
        o.BlendMesh = -1;
        o.BlendMeshLight = 1.0f;
        o.HiddenMesh = -1;
        o.Scale = 1.0f;
        o.Position[0] = 1050.0f, o.Position[1] = 2050.0f;
        for (int k = 0; k < 3; ++k) model.Light[k] = kBody[k];
        meshpass::Passes().clear();
        const bool handled = r.afterPass || !r.mesh.empty() || (r.type == 795 && r.action == 6);
        EXPECT_EQ(GetMapProcess()->DrawWorldObjectMesh(&o, &model, false), handled && handledWhenDrawn);
        EXPECT_EQ(ObjectAfterPass(&o) != 0, r.afterPass);
        glrec::Calls();
        EXPECT_EQ(meshpass::Passes(), r.mesh);
        meshpass::Passes().clear();
        GetMapProcess()->DrawWorldObjectOverlay(&o, &model, false);
        glrec::Calls();
        EXPECT_EQ(meshpass::Passes(), r.overlay);
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(model.Light[k], r.lightAfter[k]) << k;
    }
}

// The world objects and fortress monsters of worlds 69 to 71: the second and third worlds draw them through
// the first world's object. At t = 0 every pulse stands at its middle.
TEST_F(FortressPasses, WorldObjectsAndFortressMonstersDrawTheirPassesInOrder) {
    g_fWorldTime = 0.0f;
    const auto body = [] { return Plain({0, 1, 2, 3, 4}); };
    const std::vector<Pass> deferred = Then(Plain({0, 1}), {{2, kOwn, 3, kBody}});
    const Light red = {1, 0, 0};
    const std::vector<PassRow> rows = {
        {0, 0, true, {}, deferred, kBody},
        {1, 0, true, {}, deferred, kBody},
        {3, 0, true, {}, deferred, kBody},
        {44, 0, true, {}, deferred, kBody},
        {81, 0, true, {}, body(), kBody},
        {37, 0, false, Then(Plain({0}), {{1, kOwn, 3, kBody}}), {}, kBody},
        {41, 0, false, Then(Plain({0, 2}), {{1, kOwn, 3, Times(kBody, 0.6f)}}), {}, Times(kBody, 0.6f)},
        {47, 0, false, Then(Plain({0, 1, 2}), Plain({3}, {1.2f, 1.2f, 1.2f})), {}, {1.2f, 1.2f, 1.2f}},
        {48, 0, false, Then(Plain({1, 2}), Plain({0}, {1.1f, 1.1f, 1.1f})), {}, {1.1f, 1.1f, 1.1f}},
        {49, 0, false, Then(Plain({1, 2}), {{0, kOwn, 3, kBody}}), {}, kBody},
        {70, 0, false, Then(Plain({1, 2}), {{0, kOwn, 3, kBody}}), {}, kBody},
        {55, 0, false, body(), {}, kBody},
        {64, 0, false, Then(Plain({0, 3, 2}), {{1, kChrome, 3, red}, {1, kChrome, 3, red}}), {}, red},
        {115, 0, false, Plain({0, 2, 1, 3}), {}, kBody},
        {117, 0, false, Plain({0, 2, 3, 1, 4}), {}, kBody},
        {517, 0, false, body(), {}, kBody},
        {520, 0, false, body(), {}, kBody},
        {536, 0, false, body(), {}, kBody},
        {776, 0, false, Then(body(), {{1, 32432, 3, {2.4f, 7.2f, 7.2f}}, {3, kChrome, 3, kBody}}), {}, kBody},
        {777, 0, false, Then(Plain({0, 1, 2, 3}), Then({{3, kChrome, 3, kBody}}, Plain({4}))), {}, kBody},
        {781, 0, false, Then(Plain({0, 1, 3}), {{2, kOwn, 3, kBody}, {2, kChrome2, 3, kBody}}), {}, kBody},
        // The alpha of the additive chrome pass dims the body light it leaves.
        {782, 0, false, Then(Plain({0, 1, 2}), {{2, kChrome, 3, Times(kBody, 0.3f)}}), {}, Times(kBody, 0.3f)},
        {788, 0, false, body(), {}, kBody},
        {795, 0, false, body(), {}, kBody},
        {795, 6, false, {}, {}, kBody},
        {700, 0, false, {}, {}, kBody},
    };
    for (int world : {69, 70, 71}) {
        SCOPED_TRACE("world " + std::to_string(world));
        g_MapManager.WorldActive = world;
        ExpectPassRows(rows, m_Model);
    }
    g_MapManager.WorldActive = 0;
    ExpectPassRows({{37, 0, false, {}, {}, kBody}, {776, 0, false, {}, {}, kBody}}, m_Model);
}

// The second world's own monsters, drawn only there.
TEST_F(FortressPasses, SecondWorldMonstersDrawTheirPassesInOrder) {
    const Light green = {0.3f, 1.0f, 0.2f};
    const std::vector<PassRow> rows = {
        {779, 0, false, Plain({0, 1, 2, 3, 4}), {}, kBody},
        {784, 0, false, Then(Plain({0, 1, 2}), {{2, kChrome, 3, kBody}}), {}, kBody},
        {785, 0, false, Then(Plain({0, 1, 2}), {{3, kOwn, 3, kBody}}), {}, kBody},
        {785, 6, false, Then(Plain({0, 1, 2}, green), {{3, kOwn, 3, green}}), {}, green},
    };
    g_MapManager.WorldActive = 70;
    ExpectPassRows(rows, m_Model);
    for (int world : {69, 71}) {
        SCOPED_TRACE("world " + std::to_string(world));
        g_MapManager.WorldActive = world;
        ExpectPassRows({{779, 0, false, {}, {}, kBody}, {784, 0, false, {}, {}, kBody}, {785, 6, false, {}, {}, kBody}},
                       m_Model);
    }
}

// The third world's swordsman draws its mesh 1 again in the additive chrome pass at half alpha in its skill
// step, in any world.
TEST_F(FortressPasses, TheThirdWorldsSwordsmanDrawsItsChromeSkillPass) {
    for (int world : {71, 0}) {
        SCOPED_TRACE("world " + std::to_string(world));
        g_MapManager.WorldActive = world;
        CHARACTER swordsman;
        swordsman.Object.Type = 780;
        swordsman.Object.Alpha = 1.0f;
        swordsman.Object.BlendMesh = -1;
        swordsman.Object.BlendMeshLight = 1.0f;
        for (int k = 0; k < 3; ++k) m_Model.Light[k] = kBody[k];
        meshpass::Passes().clear();
        EXPECT_TRUE(GetEmpireGuardian3Map(71)->DrawMonsterSkill(&swordsman, &swordsman.Object, &m_Model));
        glrec::Calls();
        const std::vector<Pass> chrome = {{1, kChrome, 3, Times(kBody, 0.5f)}};
        EXPECT_EQ(meshpass::Passes(), chrome);
    }
}

}  // namespace
