// The world behaviour registry: its start-up table, its registration rule, its lookups and the dispatch
// rule of every operation, on maps that log what they hear.
#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

#include "support/logging_maps.h"
#include "world_behaviours/behaviour_music.h"

namespace {

using Log = std::vector<std::string>;

// Checks how the registry maps world numbers to behaviour objects and how it passes each operation
// on to them. The first tests read the real start-up table, and the next ones build small
// registries by hand to test registration and lookup. The dispatch tests fill the global registry
// with maps that write each call to a shared log, so the log shows who was asked, in what order
// and where the asking stopped. They set the active world before each operation, and the log is
// emptied where a test goes on to another world.
TEST(MapProcessTable, ServesEachWorldByItsClassAndNoOther) {
    std::shared_ptr<MapProcess> registry = MakeMapProcess();
    // Fourteen worlds are listed below but only 13 maps exist, because worlds 57 and 58 share one.
    EXPECT_EQ(registry->MapCount(), 13u);
    const struct {
        int world;
        const std::type_info& type;
    } cases[] = {{57, typeid(VORN4A::CGM_Rezedaz)}, {58, typeid(VORN4A::CGM_Rezedaz)},
                 {62, typeid(CGMSantaTown)},        {63, typeid(CGM_PK_Field)},
                 {64, typeid(CGMDuelArena)},        {65, typeid(CGMDoppelGanger1)},
                 {66, typeid(CGMDoppelGanger2)},    {67, typeid(CGMDoppelGanger3)},
                 {68, typeid(CGMDoppelGanger4)},    {69, typeid(GMEmpireGuardian1)},
                 {70, typeid(GMEmpireGuardian2)},   {71, typeid(GMEmpireGuardian3)},
                 {72, typeid(GMEmpireGuardian4)},   {79, typeid(GMUnitedMarketPlace)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world);
        // This must end the test on failure, since looking up an unserved world stops the whole
        // program.
        ASSERT_TRUE(registry->HasWorld(c.world));
        BaseMap* map = registry->FindMap(c.world);
        // Applied to the object behind the base pointer, typeid gives its real class, so a map of
        // a derived class would not pass either.
        EXPECT_EQ(typeid(*map), c.type);
    }
    EXPECT_EQ(registry->FindMap(57), registry->FindMap(58));
    for (int world : {-1, 0, 56, 59, 73, 74, 80, 82}) EXPECT_FALSE(registry->HasWorld(world)) << world;
}

TEST(MapProcessTable, GettersAnswerOnlyTheirOwnClass) {
    support::RegistryFixture fixture;
    g_MapProcess = MakeMapProcess();
    EXPECT_NE(GetEmpireGuardian2Map(70), nullptr);
    // World 69 is served, but by another class, and the typed lookup answers null instead of a
    // wrongly typed pointer.
    EXPECT_EQ(GetMapOfClass<GMEmpireGuardian2>(69), nullptr);
    EXPECT_NE(GetRezedazMapObject(57), nullptr);
    EXPECT_EQ(GetMapOfClass<VORN4A::CGM_Rezedaz>(58), GetRezedazMapObject(57));
    EXPECT_NE(GetDoppelGanger2Map(66), nullptr);
    EXPECT_EQ(GetMapOfClass<CGMDoppelGanger1>(66), nullptr);
}

TEST(BaseMapWorlds, KeepsOrderDropsRepeatsAndAnswersTheSentinelPastTheEnd) {
    BaseMap map;
    EXPECT_EQ(map.GetWorldId(0), 82);
    map.AddWorld(57);
    map.AddWorld(58);
    map.AddWorld(57);
    EXPECT_EQ(map.GetWorldId(0), 57);
    EXPECT_EQ(map.GetWorldId(1), 58);
    // The second 57 was dropped, so the list ends after two entries and index 2 gives the end mark
    // 82, as index 0 did on the empty map.
    EXPECT_EQ(map.GetWorldId(2), 82);
    EXPECT_TRUE(map.IsWorld(58));
    EXPECT_FALSE(map.IsWorld(59));
}

TEST(MapProcessRegister, DropsAMapWhoseFirstWorldIsServedAndOnlyTestsTheFirst) {
    MapProcess registry;
    auto first = std::make_shared<BaseMap>();
    first->AddWorld(57);
    first->AddWorld(58);
    registry.Register(first);

    // A weak pointer shows whether the registry kept the map. Once the block ends, the test's own
    // reference is gone, and the pointer expires unless the registry holds another.
    std::weak_ptr<BaseMap> dropped;
    {
        auto again = std::make_shared<BaseMap>();
        again->AddWorld(57);
        again->AddWorld(90);
        dropped = again;
        registry.Register(again);
    }
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(registry.MapCount(), 1u);
    // The map was refused as a whole, so world 90, which nobody else serves, is lost with it.
    EXPECT_FALSE(registry.HasWorld(90));

    auto later = std::make_shared<BaseMap>();
    later->AddWorld(91);
    later->AddWorld(58);  // a repeat past the first is kept
    registry.Register(later);
    EXPECT_EQ(registry.MapCount(), 2u);
    // Two maps now list world 58, and the lookup gives the one registered first.
    EXPECT_EQ(registry.FindMap(58), first.get());
    EXPECT_EQ(registry.FindMap(91), later.get());
}

TEST(MapProcessRegisterDeathTest, StopsOnAMapWithoutWorldsAndOnAnUnservedWorld) {
    MapProcess registry;
    // Each statement runs in a child process, so the registry here survives both stops. The text
    // must appear in the error output of the stopped process.
    EXPECT_DEATH(registry.Register(std::make_shared<BaseMap>()), "serves no world");
    EXPECT_DEATH(registry.FindMap(56), "no map serves the world");
}

class MapProcessDispatch : public ::testing::Test {
protected:
    support::RegistryFixture fixture;
    // The reference is bound to a member of the fixture, which therefore has to be declared before
    // it.
    Log& log = fixture.log;
    OBJECT object{};
    CHARACTER character{};
};

// Each world-filtered operation with a result: asked in registration order among the maps of the
// current world, the first true ends; maps of other worlds hear nothing.
TEST_F(MapProcessDispatch, WorldFilteredOperationsStopAtTheFirstHandledAnswer) {
    const struct {
        const char* hook;
        std::function<bool(MapProcess&, OBJECT*, CHARACTER*)> call;
    } cases[] = {
        {"effects", [](MapProcess& r, OBJECT* o, CHARACTER*) { return r.DrawWorldObjectEffects(o, nullptr); }},
        {"mesh:false", [](MapProcess& r, OBJECT* o, CHARACTER*) { return r.DrawWorldObjectMesh(o, nullptr, false); }},
        {"monster-effects", [](MapProcess& r, OBJECT* o, CHARACTER*) { return r.DrawMonsterEffects(o, nullptr); }},
        {"skill", [](MapProcess& r, OBJECT* o, CHARACTER* c) { return r.DrawMonsterSkill(c, o, nullptr); }},
        {"monster-tick", [](MapProcess& r, OBJECT* o, CHARACTER* c) { return r.TickMonsterEffects(c, o, nullptr); }},
        {"action", [](MapProcess& r, OBJECT* o, CHARACTER* c) { return r.PickMonsterAction(c, o); }},
        {"monster-sound", [](MapProcess& r, OBJECT* o, CHARACTER*) { return r.EmitMonsterSound(o); }},
    };
    fixture.Add("other", {11});
    fixture.Add("a", {10});
    // World 10 is second in this map's list, so a dispatch that looked only at first worlds would
    // miss it. The last argument makes the map answer true, which keeps the later map c from being
    // asked.
    fixture.Add("b", {12, 10}, true);
    fixture.Add("c", {13, 10}, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hook);
        log.clear();
        g_MapManager.WorldActive = 10;
        EXPECT_TRUE(c.call(*g_MapProcess, &object, &character));
        EXPECT_EQ(log, (Log{std::string("a:") + c.hook, std::string("b:") + c.hook}));
        log.clear();
        g_MapManager.WorldActive = 11;
        EXPECT_FALSE(c.call(*g_MapProcess, &object, &character));
        EXPECT_EQ(log, (Log{std::string("other:") + c.hook}));
        log.clear();
        g_MapManager.WorldActive = -1;
        EXPECT_FALSE(c.call(*g_MapProcess, &object, &character));
        EXPECT_TRUE(log.empty());
    }
}

TEST_F(MapProcessDispatch, SetupAndSpawnAskEveryMapWhateverTheWorld) {
    fixture.Add("a", {10});
    support::LoggingMap* b = fixture.Add("b", {11}, true);
    fixture.Add("c", {12}, true);
    // No map here serves world 56, yet setup and spawn reach a and b. They still stop at the first
    // one that answers, so c hears nothing.
    g_MapManager.WorldActive = 56;
    EXPECT_TRUE(g_MapProcess->SetupWorldObject(&object));
    EXPECT_EQ(g_MapProcess->SpawnMonster(100, 1, 2, 3), &b->m_Spawned);
    EXPECT_EQ(log, (Log{"a:setup", "b:setup", "a:spawn", "b:spawn"}));
}

TEST_F(MapProcessDispatch, TickSendsEachSelectedMapItsObjectSoundFirst) {
    fixture.Add("a", {10});
    fixture.Add("b", {11, 10}, true);
    fixture.Add("c", {12, 10}, true);
    g_MapManager.WorldActive = 10;
    EXPECT_TRUE(g_MapProcess->TickWorldObject(&object));
    // Map a declines the tick but has already played its object sound. Map b handles it, so c gets
    // neither the sound nor the tick.
    EXPECT_EQ(log, (Log{"a:object-sound", "a:tick", "b:object-sound", "b:tick"}));
    log.clear();
    g_MapManager.WorldActive = 44;
    EXPECT_FALSE(g_MapProcess->TickWorldObject(&object));
    EXPECT_TRUE(log.empty());
}

TEST_F(MapProcessDispatch, OperationsWithoutResultCallEveryMapOfTheWorld) {
    // All three maps would answer true, yet a does not stop b from being called. The one left out
    // is the map of world 11.
    fixture.Add("a", {10}, true);
    fixture.Add("other", {11}, true);
    fixture.Add("b", {12, 10}, true);
    g_MapManager.WorldActive = 10;
    g_MapProcess->DrawWorldObjectOverlay(&object, nullptr, false);
    g_MapProcess->DrawScreenWeather();
    g_MapProcess->DrawWeaponTrail(&character, &object, nullptr);
    EXPECT_EQ(log, (Log{"a:overlay:false", "b:overlay:false", "a:weather", "b:weather", "a:trail", "b:trail"}));
}

}  // namespace
