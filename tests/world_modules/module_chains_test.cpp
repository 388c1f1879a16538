// The hook sites of the world passes: whether each reaches the behaviour registry, with which flag, and
// how its answer is used, in the worlds of the modules and in none.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "assets/bmd_model.h"
#include "characters/combat_actions.h"
#include "characters/upcalls.h"
#include "data/object_records.h"
#include "support/logging_maps.h"
#include "world_behaviours/world_hooks.h"
#include "world/upcalls.h"

namespace {

using Log = std::vector<std::string>;

// A monster sound 600 units from the hero.
bool BeyondHearing(OBJECT* o) {
    o->Position[0] = g_pHero->Object.Position[0] + 600.0f;
    o->Position[1] = g_pHero->Object.Position[1];
    return EmitMonsterSound(o);
}

class ModuleChains : public ::testing::Test {
protected:
    support::RegistryFixture fixture;
    Log& log = fixture.log;
    OBJECT object{};
    CHARACTER character{};
};

TEST_F(ModuleChains, EachSiteAsksTheRegistryByItsRule) {
    const struct {
        const char* site;
        int world;
        bool handles;
        std::function<bool(OBJECT*, CHARACTER*)> call;
        Log heard;
        bool result;
    } cases[] = {
        // Past the first two modules a site's answer is not its result: the registry is asked all the same.
        {"setup, swamp world", 56, true, [](OBJECT* o, CHARACTER*) { return SetupWorldObject(o); }, {"m:setup"}, false},
        {"setup, no world yet", -1, true, [](OBJECT* o, CHARACTER*) { return SetupWorldObject(o); }, {"m:setup"}, false},
        {"tick", 64, true, [](OBJECT* o, CHARACTER*) { return TickWorldObject(o); }, {"m:object-sound", "m:tick"}, true},
        {"tick, no world yet", -1, true, [](OBJECT* o, CHARACTER*) { return TickWorldObject(o); }, {}, false},
        {"effects", 64, true, [](OBJECT* o, CHARACTER*) { return DrawWorldObjectEffects(o, nullptr); }, {"m:effects"}, true},
        {"mesh with a render pass", 64, true,
         [](OBJECT* o, CHARACTER*) { return DrawMapProcessWorldObjectMesh(o, nullptr, 10); }, {"m:mesh:false"}, true},
        {"overlay", 64, true, [](OBJECT* o, CHARACTER*) { DrawWorldObjectOverlay(o, nullptr); return false; },
         {"m:overlay:false"}, false},
        {"monster sound", 64, true, [](OBJECT* o, CHARACTER*) { return EmitMonsterSound(o); }, {"m:monster-sound"}, true},
        // The swamp's and the town's own hooks answer: the object is beyond the hero's hearing.
        {"monster sound, swamp world", 56, true, [](OBJECT* o, CHARACTER*) { return BeyondHearing(o); }, {}, true},
        {"monster sound, new town", 51, true, [](OBJECT* o, CHARACTER*) { return BeyondHearing(o); }, {}, true},
        {"monster tick", 64, true,
         [](OBJECT* o, CHARACTER* c) { return TickMonsterEffects(c, o, nullptr); }, {"m:monster-tick"}, true},
        // The registry's answer is not the visual step's.
        {"monster visuals", 64, true,
         [](OBJECT* o, CHARACTER* c) { return DrawMonsterEffects(c, o, nullptr); }, {"m:monster-effects"}, false},
        {"skill", 64, true, [](OBJECT* o, CHARACTER* c) { DrawMonsterSkill(c, o, nullptr); return false; }, {"m:skill"},
         false},
        {"trail", 64, false, [](OBJECT* o, CHARACTER* c) { DrawWeaponTrail(c, o, nullptr); return false; }, {"m:trail"},
         false},
        {"action", 64, true, [](OBJECT* o, CHARACTER* c) { return PickMonsterAction(c, o); }, {"m:action"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.site);
        support::RegistryFixture inner;
        inner.Add("m", {64, 56, 51}, c.handles);
        g_MapManager.WorldActive = c.world;
        EXPECT_EQ(c.call(&object, &character), c.result);
        EXPECT_EQ(inner.log, c.heard);
    }
}

// Without a handled answer the attack cycles 3, 4, 4; a handled one leaves the action to the handler.
class AttackAction : public ModuleChains {
protected:
    static constexpr int kMonsterModel = 700;
    void SetUp() override {
        m_SavedActions = g_ModelTable[kMonsterModel].ActionCount;
        g_ModelTable[kMonsterModel].ActionCount = 10;
        character.Object.Type = kMonsterModel;
        g_MapManager.WorldActive = 64;
    }
    void TearDown() override { g_ModelTable[kMonsterModel].ActionCount = m_SavedActions; }
    static size_t Asked(const Log& heard) { return std::count(heard.begin(), heard.end(), "m:action"); }
    int16_t m_SavedActions = 0;
};

TEST_F(AttackAction, DefaultsOnlyWhenNoHandlerAnswers) {
    fixture.Add("m", {64});
    std::vector<int> actions;
    for (int i = 0; i < 6; ++i) {
        character.Object.CurrentAction = 0;
        SetCharacterAttackAction(&character);
        actions.push_back(character.Object.CurrentAction);
    }
    EXPECT_EQ(actions, (std::vector<int>{3, 4, 4, 3, 4, 4}));
    EXPECT_EQ(Asked(log), 6u);

    support::RegistryFixture handled;
    handled.Add("m", {64}, true);
    character.Object.CurrentAction = 7;
    SetCharacterAttackAction(&character);
    EXPECT_EQ(character.Object.CurrentAction, 7);
    EXPECT_EQ(Asked(handled.log), 1u);
}

}  // namespace

namespace {

// In the event worlds the Durizi Ridazi object stands before the registry: what it handles ends the
// visuals, behaviour and skill chains there, and the rest falls through to the registry.
TEST(DuriziRidaziChains, TheEventObjectAnswersBeforeTheRegistry) {
    support::RegistryFixture fixture;
    fixture.Add("m", {46}, true);
    g_MapManager.WorldActive = 46;
    BmdModel model;
    CHARACTER npc{};
    npc.Object.Type = 1087;
    EXPECT_TRUE(DrawMonsterEffects(&npc, &npc.Object, &model));
    EXPECT_FLOAT_EQ(npc.Object.Position[2], 225.0f);
    CHARACTER spirit{};
    spirit.MonsterType = 388;
    spirit.Object.Type = 735;
    EXPECT_TRUE(TickMonsterEffects(&spirit, &spirit.Object, &model));
    DrawMonsterSkill(&spirit, &spirit.Object, &model);
    EXPECT_TRUE(fixture.log.empty()) << fixture.log.front();
    CHARACTER other{};
    other.Object.Type = 1129;
    DrawMonsterSkill(&other, &other.Object, &model);
    EXPECT_EQ(fixture.log, (std::vector<std::string>{"m:skill"}));
}

}  // namespace

namespace {

// The carrier the score message named holds the holy item in the event worlds only.
TEST(DuriziRidaziChains, TheNamedCarrierHoldsTheHolyItemInTheEventWorlds) {
    const int savedWorld = g_MapManager.WorldActive;
    CursedTemple* temple = CursedTemple::GetInstance();
    const uint16_t savedCarrier = temple->m_wHolyItemHolderKey;
    temple->m_wHolyItemHolderKey = 77;
    CHARACTER carrier{}, other{};
    carrier.Key = 77;
    other.Key = 78;
    g_MapManager.WorldActive = 48;
    EXPECT_TRUE(IsHolyItemHolder(&carrier));
    EXPECT_FALSE(IsHolyItemHolder(&other));
    g_MapManager.WorldActive = 44;
    EXPECT_FALSE(IsHolyItemHolder(&carrier));
    g_MapManager.WorldActive = 48;
    temple->m_wHolyItemHolderKey = 0xFFFF;
    other.Key = -1;  // 0xFFFF as the wire's key: nobody
    EXPECT_FALSE(IsHolyItemHolder(&other));
    temple->m_wHolyItemHolderKey = savedCarrier;
    g_MapManager.WorldActive = savedWorld;
}

}  // namespace
