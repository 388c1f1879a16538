// The world passes' chains of module hooks: each asks its modules in its site's order, and in a module's
// world (or for its creatures) that module is the one that answers.
#include <gtest/gtest.h>

#include "world_modules/mesh_pass_fixture.h"
#include "world_modules/module_world_fixture.h"

#include <string>
#include <vector>

#include "characters/character_table.h"
#include "characters/upcalls.h"
#include "fakes/effects/assets_calls.h"
#include "data/object_records.h"
#include "data/particle_record.h"
#include "fakes/effects/characters_calls.h"
#include "support/mesh_passes.h"
#include "world/world_objects.h"
#include "data/world_number.h"
#include "effects/upcalls.h"
#include "world/upcalls.h"
#include "world_modules/module_chains.h"

namespace {

using Names = std::vector<std::string>;

// Walks a chain of any hook signature and collects the module name of each link in asking order.
// The template parameters are deduced from the chain, so one helper serves them all.
template <class R, class... A>
Names NamesOf(const Chain<R, A...>& chain) {
    Names names;
    for (const auto& link : chain) names.push_back(link.module);
    return names;
}

// Turns the null module of an unanswered chain into "none", so that tables can name that case.
// Building a std::string straight from a null pointer would be undefined.
std::string Answered(const char* module) { return module ? module : "none"; }

// The order of asking of each site, as the world-behaviour contract lists it.
TEST(ModuleChainOrder, EachChainAsksInItsSitesOrder) {
    // The order matters because an earlier link can answer before a later one is asked. It is not
    // the same everywhere: EdrinWorld stands before ZozAvuz34 for world objects but after it when
    // a monster is made. The registry closes the chains that contain it, and the ambient particle
    // chain has none.
    const struct {
        // Printed when a row fails; it takes no part in finding the chain.
        const char* site;
        Names chain, order;
    } cases[] = {
        {"CreateWorldObject", NamesOf(SetupWorldObjectChain()),
         {"ChaosCastleWorld", "KorvathWorld", "CastleSiegeWorld", "HuntingGroundWorld", "ZozAvuz35", "EdrinWorld",
          "ZozAvuz34", "Zedivez1stWorld", "Zedivez2ndWorld", "Zedivez3rdWorld", "CGM3rdChangeUp::SetupWorld41Object",
          "CGM3rdChangeUp::SetupWorld42Object", "CursedTemple", "GMNewTown", "GMSwampOfQuiet", "registry"}},
        {"MoveWorldObjectByType", NamesOf(TickWorldObjectChain()),
         {"KorvathWorld", "CastleSiegeWorld", "HuntingGroundWorld", "ZozAvuz35", "EdrinWorld", "ZozAvuz34",
          "Zedivez1stWorld", "Zedivez2ndWorld", "Zedivez3rdWorld", "CGM3rdChangeUp", "CursedTemple", "GMNewTown",
          "GMSwampOfQuiet", "registry"}},
        {"RenderWorldObjectByType", NamesOf(WorldObjectEffectsChain()),
         {"ChaosCastleWorld", "KorvathWorld", "CastleSiegeWorld", "HuntingGroundWorld", "ZozAvuz35", "EdrinWorld",
          "ZozAvuz34", "Zedivez1stWorld", "Zedivez2ndWorld", "Zedivez3rdWorld", "CGM3rdChangeUp", "CursedTemple",
          "GMNewTown", "GMSwampOfQuiet", "registry"}},
        {"RenderWorldObjectEffects", NamesOf(WorldObjectOverlayChain()),
         {"Zedivez1stWorld", "Zedivez2ndWorld", "Zedivez3rdWorld", "CGM3rdChangeUp", "CursedTemple", "GMNewTown",
          "GMSwampOfQuiet", "registry"}},
        {"CreateMonsterByType", NamesOf(SpawnMonsterChain()),
         {"CursedTemple", "KorvathWorld", "CastleSiegeWorld", "HuntingGroundWorld", "ZozAvuz35", "ZozAvuz34",
          "EdrinWorld", "Zedivez1stWorld", "Zedivez2ndWorld", "Zedivez3rdWorld", "CGM3rdChangeUp", "CNewYearEvent",
          "GMNewTown", "GMSwampOfQuiet", "CUmbrellaEvent", "registry"}},
        {"UpdateCharacterVisuals", NamesOf(MonsterEffectsChain()),
         {"KorvathWorld", "CastleSiegeWorld", "HuntingGroundWorld", "ZozAvuz35", "ZozAvuz34", "EdrinWorld",
          "Zedivez1stWorld", "Zedivez2ndWorld", "Zedivez3rdWorld", "CGM3rdChangeUp", "CNewYearEvent", "CursedTemple",
          "GMNewTown", "GMSwampOfQuiet", "CUmbrellaEvent", "GMEmpireGuardian1", "GMEmpireGuardian2",
          "GMEmpireGuardian3", "GMEmpireGuardian4", "registry"}},
        {"UpdateAttackSwingTrail", NamesOf(WeaponTrailChain()),
         {"HuntingGroundWorld", "ZozAvuz35", "ZozAvuz34", "EdrinWorld", "Zedivez1stWorld", "Zedivez2ndWorld",
          "Zedivez3rdWorld", "CGM3rdChangeUp", "CursedTemple", "GMNewTown", "GMSwampOfQuiet", "registry"}},
        {"RenderCharacter", NamesOf(MonsterSkillChain()),
         {"KorvathWorld", "CastleSiegeWorld", "HuntingGroundWorld", "ZozAvuz35", "ZozAvuz34", "EdrinWorld",
          "Zedivez1stWorld", "Zedivez2ndWorld", "Zedivez3rdWorld", "CGM3rdChangeUp", "CursedTemple", "GMNewTown",
          "GMSwampOfQuiet", "registry"}},
        {"UpdateMonsterBehaviour", NamesOf(MonsterTickChain()),
         {"KorvathWorld", "HuntingGroundWorld", "CastleSiegeWorld", "EdrinWorld", "ZozAvuz35", "Zedivez1stWorld",
          "Zedivez2ndWorld", "Zedivez3rdWorld", "ZozAvuz34", "CGM3rdChangeUp", "CursedTemple", "GMNewTown",
          "GMSwampOfQuiet", "registry"}},
        {"SetCharacterAttackAction", NamesOf(MonsterActionChain()),
         {"KorvathWorld", "CastleSiegeWorld", "HuntingGroundWorld", "EdrinWorld", "ZozAvuz34", "Zedivez1stWorld",
          "Zedivez2ndWorld", "Zedivez3rdWorld", "CGM3rdChangeUp", "CursedTemple", "GMNewTown", "GMSwampOfQuiet",
          "registry"}},
        {"UpdateAmbientParticles", NamesOf(ModuleAmbientParticleChain()),
         {"CastleSiegeWorld", "HuntingGroundWorld", "EdrinWorld", "ZozAvuz34", "CGM3rdChangeUp"}},
    };
    // Whole lists are compared, so a missing, added, repeated or swapped link fails the row of its
    // site. Adding a module to a chain therefore means adding it to that row at the same position.
    for (const auto& c : cases) EXPECT_EQ(c.chain, c.order) << c.site;
}

// Starts in world 0 with keys from 5950. The tests set the world for each row and compare two
// things: which module the chain names, and what the site function built on that chain returns.
class ModuleChainAnswers : public ModuleWorldTest {
protected:
    ModuleChainAnswers() : ModuleWorldTest(0, kKey) {}
    static constexpr int kKey = 5950;
};

// A world object in each module's world is answered by that module: the tick and the effects for every
// type there, the set-up only by the two that end its chain; the registry's objects answer for their types.
TEST_F(ModuleChainAnswers, AWorldObjectIsAnsweredByItsWorldsModule) {
    // Most rows use type 150, so the world alone decides the module. World 57 shows the opposite
    // case: type 70 is answered by the registry and type 150 by nobody. A "none" under setup means
    // that no link ended the chain, not that the module left the object alone.
    const struct {
        int world, type;
        const char *setup, *tick, *effects;
    } cases[] = {
        {18, 150, "ChaosCastleWorld", "none", "ChaosCastleWorld"},
        {53, 150, "ChaosCastleWorld", "none", "ChaosCastleWorld"},
        {24, 150, "none", "KorvathWorld", "KorvathWorld"},
        {36, 150, "none", "KorvathWorld", "KorvathWorld"},
        {30, 150, "none", "CastleSiegeWorld", "CastleSiegeWorld"},
        {31, 150, "none", "HuntingGroundWorld", "HuntingGroundWorld"},
        {33, 150, "none", "EdrinWorld", "EdrinWorld"},
        {54, 150, "none", "EdrinWorld", "EdrinWorld"},
        {34, 150, "none", "ZozAvuz34", "ZozAvuz34"},
        {35, 150, "none", "ZozAvuz35", "ZozAvuz35"},
        {37, 150, "none", "Zedivez1stWorld", "Zedivez1stWorld"},
        {40, 150, "none", "Zedivez1stWorld", "Zedivez1stWorld"},
        {38, 150, "none", "Zedivez2ndWorld", "Zedivez2ndWorld"},
        {39, 150, "none", "Zedivez3rdWorld", "Zedivez3rdWorld"},
        {41, 150, "none", "CGM3rdChangeUp", "CGM3rdChangeUp"},
        {42, 150, "none", "CGM3rdChangeUp", "CGM3rdChangeUp"},
        {46, 150, "none", "CursedTemple", "CursedTemple"},
        {51, 150, "none", "GMNewTown", "GMNewTown"},
        {56, 150, "none", "GMSwampOfQuiet", "GMSwampOfQuiet"},
        {57, 70, "none", "registry", "registry"},
        {57, 150, "none", "none", "none"},
        {44, 150, "none", "none", "none"},
    };
    // An empty model is enough here, because the effects hooks are checked for who answers and not
    // for what they draw.
    BmdModel model;
    for (const auto& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world) + ", type " + std::to_string(c.type));
        g_MapManager.WorldActive = c.world;
        // Made anew for each row, so changes made by one world's hooks do not reach the next row.
        // Within a row the same object passes through three chains and then three sites.
        OBJECT o;
        o.Type = c.type;
        o.Alpha = 1.0f;
        EXPECT_EQ(Answered(AskFirst(SetupWorldObjectChain(), &o).module), c.setup);
        EXPECT_EQ(Answered(AskFirst(TickWorldObjectChain(), &o).module), c.tick);
        EXPECT_EQ(Answered(AskFirst(WorldObjectEffectsChain(), &o, &model).module), c.effects);
        // The site must report handled exactly when its chain named a module. This catches a site
        // that walks the wrong chain or drops the answer.
        EXPECT_EQ(TickWorldObject(&o), std::string(c.tick) != "none");
        EXPECT_EQ(DrawWorldObjectEffects(&o, &model), std::string(c.effects) != "none");
        EXPECT_EQ(SetupWorldObject(&o), std::string(c.setup) != "none");
    }
}

// A monster is answered by the module of its type or model, in the worlds where that hook acts.
TEST_F(ModuleChainAnswers, AMonsterIsAnsweredByItsModule) {
    // Chooses the chain for a row. Traces print it as a number: 0 for skill, 1 for tick and 2 for
    // action.
    enum Hook { kSkill, kTick, kAction };
    // The rows show what each hook goes by. A skill row leaves the type at 0 and is known by its
    // model, while tick and action rows mostly use a type with model 700, which no module claims
    // in world 44. Type 291 is answered in world 31 and by nobody in world 44, so there the world
    // decides as well.
    const struct {
        Hook hook;
        int world, type, model;
        const char* answered;
    } cases[] = {
        {kSkill, 39, 0, 728, "Zedivez3rdWorld"},  {kSkill, 0, 0, 724, "Zedivez2ndWorld"},
        {kSkill, 34, 0, 701, "ZozAvuz34"},        {kSkill, 41, 0, 736, "CGM3rdChangeUp"},
        {kSkill, 44, 0, 700, "none"},             {kTick, 31, 291, 700, "HuntingGroundWorld"},
        {kTick, 30, 288, 700, "CastleSiegeWorld"}, {kTick, 0, 0, 1078, "Zedivez2ndWorld"},
        {kTick, 39, 354, 700, "Zedivez3rdWorld"}, {kTick, 44, 291, 700, "none"},
        {kAction, 31, 291, 700, "HuntingGroundWorld"}, {kAction, 0, 0, 686, "CastleSiegeWorld"},
        {kAction, 56, 0, 802, "GMSwampOfQuiet"},  {kAction, 44, 291, 700, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("hook " + std::to_string(c.hook) + ", world " + std::to_string(c.world) + ", type " +
                     std::to_string(c.type) + ", model " + std::to_string(c.model));
        g_MapManager.WorldActive = c.world;
        Rig(c.model, 30);
        CHARACTER monster;
        monster.MonsterType = static_cast<int16_t>(c.type);
        monster.Object.Type = c.model;
        OBJECT* o = &monster.Object;
        BmdModel* model = &g_ModelTable[c.model];
        // The action chain goes through AskEvery where the other two use AskFirst, and its hooks
        // take no model. Keep this difference when adding a hook, since the two ways of walking a
        // chain are not interchangeable.
        const char* module = c.hook == kSkill ? AskFirst(MonsterSkillChain(), &monster, o, model).module
                             : c.hook == kTick ? AskFirst(MonsterTickChain(), &monster, o, model).module
                                               : AskEvery(MonsterActionChain(), &monster, o).module;
        EXPECT_EQ(Answered(module), c.answered);
    }
    // Made by the module of the type, in any world.
    g_MapManager.WorldActive = 0;
    // World 0 belongs to neither module, so the type alone leads to the answer. Each spawn has its
    // own key because both characters exist at the same time.
    EXPECT_EQ(Answered(AskFirst(SpawnMonsterChain(), 290, 10, 10, Key(0)).module), "HuntingGroundWorld");
    EXPECT_EQ(Answered(AskFirst(SpawnMonsterChain(), 350, 10, 10, Key(1)).module), "Zedivez1stWorld");
}

// The fortress objects' visuals come after every module, each through its getter and in its own worlds
// (the world-72 object's also in the town worlds 73 and 74); the world-71 object's three models in any world.
TEST_F(ModuleChainAnswers, MonsterVisualsAreAnsweredByTheFirstThatHandlesThem) {
    // Model 780 is answered by GMEmpireGuardian3 even in world 72, and 786 and 787 also outside
    // the fortress worlds. Model 774 depends on its world: GMEmpireGuardian4 answers in 72 and 73,
    // nobody in world 0.
    const struct {
        int world, model;
        const char* answered;
    } cases[] = {
        {69, 777, "GMEmpireGuardian1"}, {70, 779, "GMEmpireGuardian2"}, {71, 780, "GMEmpireGuardian3"},
        {72, 774, "GMEmpireGuardian4"}, {73, 774, "GMEmpireGuardian4"}, {72, 780, "GMEmpireGuardian3"},
        {0, 786, "GMEmpireGuardian3"},  {44, 787, "GMEmpireGuardian3"}, {69, 787, "GMEmpireGuardian3"},
        {72, 776, "GMEmpireGuardian4"}, {0, 774, "none"},               {69, 779, "none"},
        {44, 700, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world) + ", model " + std::to_string(c.model));
        g_MapManager.WorldActive = c.world;
        Rig(c.model, 30);
        CHARACTER monster;
        monster.Object.Type = c.model;
        BmdModel* model = &g_ModelTable[c.model];
        EXPECT_EQ(Answered(AskFirst(MonsterEffectsChain(), &monster, &monster.Object, model).module), c.answered);
        // The site is asked about the same monster the chain has just seen, so its answer has to
        // hold on a repeated call too.
        EXPECT_EQ(DrawMonsterEffects(&monster, &monster.Object, model), std::string(c.answered) != "none");
    }
}

// The world-69 routine runs once a monster in every fortress world, however many fortress objects forward
// to it; the world-71 object's own models have their visuals in any world.
TEST_F(ModuleChainAnswers, FortressVisualsRunTheFirstWorldsRoutineOnceAndWorld71sModelsEverywhere) {
    // The thrower needs a real target in the character table, because a monster refers to its
    // target by index and not by pointer.
    CHARACTER* target = CreateCharacter(Key(0), 700, 20, 20, 0.0f);
    ASSERT_NE(target, nullptr);
    target->Object.Live = 1;
    Rig(778, 30);
    Rig(786, 60);
    // Runs from 69 to 74, so it takes in the four fortress worlds and the two town worlds, 73 and
    // 74.
    for (int world = 69; world <= 74; ++world) {
        SCOPED_TRACE("world " + std::to_string(world));
        g_MapManager.WorldActive = world;
        // Cleared for each world, so the count below belongs to this one draw.
        fakes::EffectSpawns().clear();
        CHARACTER thrower;
        thrower.Object.Type = 778;
        thrower.Object.CurrentAction = 4;
        thrower.Object.AnimationFrame = 4.5f;
        // Subtracting the start of the table turns the pointer into its index: a character in the
        // fourth slot gives 3. This holds only for a character that lives in g_Characters.
        thrower.TargetIndex = static_cast<int16_t>(target - g_Characters);
        DrawMonsterEffects(&thrower, &thrower.Object, &g_ModelTable[778]);
        // Exactly one spawn is the point of the test. If two fortress objects both forwarded to
        // the shared routine there would be two, and if none did there would be none.
        EXPECT_EQ(fakes::EffectSpawnsOf('E', 552).size(), 1u);
    }
    // Worlds 0 and 44 lie outside the fortress and 69 and 72 belong to other fortress objects, so
    // an answer here cannot come from the active world.
    for (int world : {0, 44, 69, 71, 72}) {
        SCOPED_TRACE("world " + std::to_string(world));
        g_MapManager.WorldActive = world;
        fakes::EffectSpawns().clear();
        CHARACTER leader;
        leader.Object.Type = 786;
        leader.Object.CurrentAction = 4;
        leader.AttackTime = 1;
        EXPECT_TRUE(DrawMonsterEffects(&leader, &leader.Object, &g_ModelTable[786]));
        const std::vector<fakes::EffectSpawn> glow = fakes::EffectSpawnsOf('E', 32217);
        ASSERT_EQ(glow.size(), 1u);
        // The owner is compared by address, which ties the glow to this leader and not to some
        // other object of the same model.
        EXPECT_EQ(glow[0].owner, &leader.Object);
    }
}

// Every chain driven through its site: in a row's world, a monster of the row's type or model is answered
// by the link of the row's module, and the site's own answer follows it (a made character of the row's
// model, a handled step). A link that asks another module's hook, or a site that walks another chain or
// walks it the other way, answers another module or none.
TEST_F(ModuleChainAnswers, EachSiteIsAnsweredByTheLinkOfItsModule) {
    // Each row gives the type to spawn, the module that must answer and the model the character
    // must have. Most modules answer in world 0, but some rows need the module's own world, such
    // as type 220 in world 30. Type 999 is known to nobody, and its model 0 stands for no
    // character made.
    const struct {
        int world, type;
        const char* module;
        int model;
    } spawns[] = {
        {0, 380, "CursedTemple", 1089},       {0, 144, "KorvathWorld", 673},     {30, 220, "CastleSiegeWorld", 687},
        {0, 290, "HuntingGroundWorld", 691},  {35, 310, "ZozAvuz35", 701},       {34, 311, "ZozAvuz34", 707},
        {0, 304, "EdrinWorld", 710},          {0, 350, "Zedivez1stWorld", 716},  {0, 358, "Zedivez2ndWorld", 724},
        {39, 361, "Zedivez3rdWorld", 731},    {41, 410, "CGM3rdChangeUp", 703},  {0, 365, "CNewYearEvent", 732},
        {0, 415, "GMNewTown", 1092},          {0, 441, "GMSwampOfQuiet", 746},   {0, 463, "CUmbrellaEvent", 764},
        {0, 454, "registry", 755},            {0, 999, "none", 0},
    };
    for (const auto& c : spawns) {
        SCOPED_TRACE("spawn: world " + std::to_string(c.world) + ", type " + std::to_string(c.type));
        g_MapManager.WorldActive = c.world;
        EXPECT_EQ(Answered(AskFirst(SpawnMonsterChain(), c.type, 10, 10, Key(1)).module), c.module);
        // Asking the chain has already made a character under Key(1). It is removed so that the
        // site's spawn starts with the key free and the character checked below is the site's own.
        DeleteCharacterByKey(Key(1));
        CHARACTER* made = SpawnWorldMonster(c.type, 10, 10, Key(1));
        // Model 0 must go with a null result and any other model with a character. The assert ends
        // the test on a mismatch, and the test for null on the next line is for the row where
        // nothing is made.
        ASSERT_EQ(made != nullptr, c.model != 0);
        if (made) { EXPECT_EQ(made->Object.Type, c.model); }
        DeleteCharacterByKey(Key(1));
    }

    // Picks the site for a row. The values also appear as numbers in the trace, so reordering them
    // changes what a failure message shows.
    enum Site { kSkill, kEffects, kTick, kAction };
    // Model 700 fills the rows where the type should decide, and type 0 those where the model
    // should. Model 701 appears twice under kSkill with different answers, ZozAvuz34 in world 34
    // and CGM3rdChangeUp in world 41, so the world has to be set before the chain is asked.
    const struct {
        Site site;
        int world, type, model;
        const char* module;
    } rows[] = {
        {kSkill, 0, 0, 673, "KorvathWorld"},          {kSkill, 30, 0, 684, "CastleSiegeWorld"},
        {kSkill, 34, 0, 701, "ZozAvuz34"},            {kSkill, 0, 0, 716, "Zedivez1stWorld"},
        {kSkill, 0, 0, 724, "Zedivez2ndWorld"},       {kSkill, 39, 0, 728, "Zedivez3rdWorld"},
        {kSkill, 41, 0, 701, "CGM3rdChangeUp"},       {kSkill, 0, 0, 733, "CursedTemple"},
        {kSkill, 44, 0, 700, "none"},                 {kEffects, 0, 0, 673, "KorvathWorld"},
        {kEffects, 30, 0, 683, "CastleSiegeWorld"},   {kEffects, 46, 0, 1087, "CursedTemple"},
        {kEffects, 0, 0, 764, "CUmbrellaEvent"},      {kEffects, 0, 0, 780, "GMEmpireGuardian3"},
        {kEffects, 44, 0, 700, "none"},               {kTick, 24, 144, 700, "KorvathWorld"},
        {kTick, 30, 104, 700, "CastleSiegeWorld"},    {kTick, 31, 291, 700, "HuntingGroundWorld"},
        {kTick, 33, 304, 700, "EdrinWorld"},          {kTick, 46, 388, 700, "CursedTemple"},
        {kTick, 39, 354, 700, "Zedivez3rdWorld"},     {kTick, 37, 350, 716, "Zedivez1stWorld"},
        {kTick, 0, 105, 1078, "Zedivez2ndWorld"},     {kTick, 44, 291, 700, "none"},
        {kAction, 0, 145, 700, "KorvathWorld"},       {kAction, 0, 220, 687, "CastleSiegeWorld"},
        {kAction, 31, 291, 700, "HuntingGroundWorld"}, {kAction, 33, 304, 700, "EdrinWorld"},
        {kAction, 34, 340, 700, "ZozAvuz34"},         {kAction, 37, 350, 700, "Zedivez1stWorld"},
        {kAction, 38, 358, 700, "Zedivez2ndWorld"},   {kAction, 39, 361, 700, "Zedivez3rdWorld"},
        {kAction, 41, 409, 700, "CGM3rdChangeUp"},    {kAction, 46, 388, 700, "CursedTemple"},
        {kAction, 56, 557, 811, "GMSwampOfQuiet"},    {kAction, 44, 291, 700, "none"},
    };
    for (const auto& c : rows) {
        SCOPED_TRACE("site " + std::to_string(c.site) + ", world " + std::to_string(c.world) + ", type " +
                     std::to_string(c.type) + ", model " + std::to_string(c.model));
        g_MapManager.WorldActive = c.world;
        Rig(c.model, 60);
        BmdModel* model = &g_ModelTable[c.model];
        // A row with "none" expects false from the site, so unanswered monsters are checked on
        // both paths as well.
        const bool answered = std::string(c.module) != "none";
        // The chain's answer and then the site's, each on a fresh monster (the skill site answers nothing).
        const auto fresh = [&c] {
            // Builds the row's monster with no target, index -1, so the hooks have to cope without
            // one. The lambda holds the row by reference and is used within the same pass of the
            // loop.
            CHARACTER monster;
            monster.MonsterType = static_cast<int16_t>(c.type);
            monster.Object.Type = c.model;
            monster.Object.AnimationFrame = 5.0f;
            monster.AttackTime = 10;
            monster.TargetIndex = -1;
            return monster;
        };
        // Two separate monsters, because a hook may change what it is given, as an attack that
        // acts once and then waits for the monster to stand again. Asking the site with the used
        // monster could then give a different answer.
        CHARACTER asked = fresh(), sited = fresh();
        // Taken from the two local variables after they are filled, so the pointers stay valid
        // through the switch.
        OBJECT *a = &asked.Object, *s = &sited.Object;
        switch (c.site) {
            case kSkill: EXPECT_EQ(Answered(AskFirst(MonsterSkillChain(), &asked, a, model).module), c.module); break;
            case kEffects:
                EXPECT_EQ(Answered(AskFirst(MonsterEffectsChain(), &asked, a, model).module), c.module);
                EXPECT_EQ(DrawMonsterEffects(&sited, s, model), answered);
                break;
            case kTick:
                EXPECT_EQ(Answered(AskFirst(MonsterTickChain(), &asked, a, model).module), c.module);
                EXPECT_EQ(TickMonsterEffects(&sited, s, model), answered);
                break;
            case kAction:
                // The action site must agree with AskEvery and not with AskFirst. It also picks an
                // action on the monster, another reason for giving it a fresh one.
                EXPECT_EQ(Answered(AskEvery(MonsterActionChain(), &asked, a).module), c.module);
                EXPECT_EQ(PickMonsterAction(&sited, s), answered);
                break;
        }
    }
}

// The chains whose answers their sites do not use, driven through their sites: what a row's object or
// monster gets from the site is what the link of the row's module alone gives it, and no other link gives
// it anything (an object's set-up fields, the after-pass meshes drawn, the trail points added).
class ModuleChainSteps : public ModuleMeshPassTest {
protected:
    // Draws with a four-mesh model in world 0 and uses keys from 5980. Step runs either a whole
    // site or a single link and returns the result as numbers, and Modules gives the names that go
    // with the link indices.
    ModuleChainSteps() : ModuleMeshPassTest(4, 0, 5980) {}
    // Names the site a row tests: an object's set-up, the after-pass overlay or the weapon trail.
    // Both Step and Modules branch on it, so a new kind has to be added to both.
    enum Kind { kSetup, kOverlay, kTrail };
    struct Row {
        Kind kind;
        // For a trail row the type is the model number as well, and the action and frame pose the
        // monster. Set-up and overlay rows leave those two at 0 and do not use them.
        int world, type, action;
        float frame;
        const char* module;
        const char* also = nullptr;  // a second module that serves the same model
    };
    // What the step left, as numbers to compare: -1 is the site, -2 nothing asked, otherwise the link of
    // that index.
    std::vector<float> Step(const Row& r, int link) {
        // A new object and empty recorders for each call, so the numbers returned come from this
        // call alone and results of separate calls can be compared.
        OBJECT o = ChainObject(r.type);
        meshpass::Passes().clear();
        fakes::g_SwingPoints.clear();
        switch (r.kind) {
            case kSetup:
                // The value -2 matches neither branch here, so nothing is asked and the same
                // numbers are read from an untouched object. That result is the baseline for the
                // others.
                if (link == -1) SetupWorldObject(&o);
                else if (link >= 0) SetupWorldObjectChain().links[link].ask(&o);
                // The comparison sees just these fields. A set-up row therefore needs a type whose
                // module changes at least one of them, and a module that changes something else
                // needs that field added here.
                return {static_cast<float>(o.HiddenMesh), static_cast<float>(o.BlendMesh), ObjectViewMargin(&o),
                        ObjectAnimationSpeed(&o), o.Scale, o.Light[0], o.Angle[2], static_cast<float>(o.UserInt1),
                        o.BoundingBoxMax[2], static_cast<float>(o.Skin), static_cast<float>(ObjectStateWord(&o)),
                        o.Position[2], o.Alpha};
            case kOverlay:
                if (link == -1) DrawWorldObjectOverlay(&o, &m_Model);
                else if (link >= 0) WorldObjectOverlayChain().links[link].ask(&o, &m_Model);
                glrec::Calls();
                // One number, the count of mesh passes drawn, so two links that draw equally many
                // passes give the same result whatever the meshes are.
                return {static_cast<float>(meshpass::Passes().size())};
            case kTrail: {
                CHARACTER c;
                c.Object.Type = r.type;
                c.Object.CurrentAction = static_cast<uint16_t>(r.action);
                c.Object.AnimationFrame = r.frame;
                c.TargetIndex = -1;
                // Trails use the model table entry of the row's type, not the fixture's own model,
                // so the caller must rig that entry before calling Step.
                BmdModel* model = &g_ModelTable[r.type];
                if (link == -1) DrawWeaponTrail(&c, &c.Object, model);
                else if (link >= 0) WeaponTrailChain().links[link].ask(&c, &c.Object, model);
                return {static_cast<float>(fakes::g_SwingPoints.size())};
            }
        }
        // Not reached for the three kinds, since each case returns; it gives the function a value
        // on the remaining path.
        return {};
    }
    // The names come out in chain order, so position i here is the link that Step runs when it is
    // given i.
    std::vector<const char*> Modules(Kind kind) {
        std::vector<const char*> out;
        if (kind == kSetup) for (const auto& l : SetupWorldObjectChain()) out.push_back(l.module);
        if (kind == kOverlay) for (const auto& l : WorldObjectOverlayChain()) out.push_back(l.module);
        if (kind == kTrail) for (const auto& l : WeaponTrailChain()) out.push_back(l.module);
        return out;
    }
};

// For each row, takes the untouched result, the site's result and then the result of each link
// alone. The site must match the link of the row's module, and the other links must leave the
// baseline unchanged.
TEST_F(ModuleChainSteps, EachSiteGivesWhatTheLinkOfItsModuleGives) {
    // The last row is the one shared model: both ZozAvuz35 and ZozAvuz34 add trail points for type
    // 707, so it names a second module and is compared by sum.
    const Row rows[] = {
        {kSetup, 18, 20, 0, 0, "ChaosCastleWorld"},   {kSetup, 30, 11, 0, 0, "CastleSiegeWorld"},
        {kSetup, 51, 15, 0, 0, "GMNewTown"},          {kSetup, 39, 47, 0, 0, "Zedivez3rdWorld"},
        {kSetup, 0, 0, 0, 0, "registry"},             {kOverlay, 41, 57, 0, 0, "CGM3rdChangeUp"},
        {kOverlay, 46, 64, 0, 0, "CursedTemple"},     {kOverlay, 51, 2, 0, 0, "GMNewTown"},
        {kOverlay, 37, 76, 0, 0, "Zedivez1stWorld"},  {kOverlay, 38, 8, 0, 0, "Zedivez2ndWorld"},
        {kOverlay, 39, 8, 0, 0, "Zedivez3rdWorld"},   {kTrail, 0, 736, 3, 0.0f, "CGM3rdChangeUp"},
        {kTrail, 46, 735, 3, 0.0f, "CursedTemple"},   {kTrail, 0, 712, 3, 0.0f, "EdrinWorld"},
        {kTrail, 0, 746, 3, 6.0f, "GMSwampOfQuiet"},  {kTrail, 0, 695, 3, 0.0f, "HuntingGroundWorld"},
        {kTrail, 0, 716, 3, 3.5f, "Zedivez1stWorld"}, {kTrail, 0, 725, 3, 0.0f, "Zedivez2ndWorld"},
        {kTrail, 39, 731, 3, 0.0f, "Zedivez3rdWorld"}, {kTrail, 0, 699, 3, 0.0f, "ZozAvuz34"},
        {kTrail, 0, 707, 3, 0.0f, "ZozAvuz35", "ZozAvuz34"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "kind " << r.kind << ", world " << r.world << ", type " << r.type << ", "
                                        << r.module);
        g_MapManager.WorldActive = r.world;
        // Trail hooks read g_ModelTable[r.type], so that entry is prepared here. The other two
        // kinds work without it.
        if (r.kind == kTrail) Rig(r.type, 60);
        const std::vector<float> untouched = Step(r, -2);
        const std::vector<float> site = Step(r, -1);
        // Without this check a row in which nothing happens would pass, because the site, its
        // module and the baseline would all be equal.
        EXPECT_NE(site, untouched);
        const std::vector<const char*> modules = Modules(r.kind);
        int own = 0;
        float points = 0.0f;  // a shared model's trail points add up
        for (size_t i = 0; i < modules.size(); ++i) {
            // Compared as strings, because the names are C pointers and == on them would compare
            // addresses. The second name counts just for a row that sets it.
            const bool mine = std::string(modules[i]) == r.module || (r.also && std::string(modules[i]) == r.also);
            own += mine;
            const std::vector<float> alone = Step(r, static_cast<int>(i));
            // A link of another module must give the baseline. With a second module, each of the
            // two must add something and their points are summed; otherwise the single link must
            // give exactly what the site gave.
            if (!mine) { EXPECT_EQ(alone, untouched) << modules[i]; }
            else if (r.also) { EXPECT_NE(alone, untouched) << modules[i]; points += alone[0]; }
            else { EXPECT_EQ(alone, site) << modules[i]; }
        }
        // Counts the links whose names matched. A misspelled or removed module would match none
        // and leave the loop without one positive check, and a module linked twice would give too
        // many.
        EXPECT_EQ(own, r.also ? 2 : 1);
        // If one link adds 4 points and the other 6, the site must give 10. A site that stopped at
        // the first of the two would give less.
        if (r.also) { EXPECT_EQ(site, std::vector<float>{points}); }
    }
    // The quest world's embers fill the slot the site offers.
    g_MapManager.WorldActive = 42;
    // One slot goes to the chain and another to the site, both live, so the two results can be
    // compared without one call affecting the other.
    Particle ember{};
    ember.Live = 1;
    EXPECT_EQ(Answered(AskFirst(ModuleAmbientParticleChain(), &ember).module), "CGM3rdChangeUp");
    Particle offered{};
    offered.Live = 1;
    EXPECT_TRUE(CreateModuleAmbientParticle(&offered));
    // The chain's ember gives the expected type, so no number is fixed here. The check against 0
    // after it rules out a match between two slots that were both left at their initial value.
    EXPECT_EQ(offered.Type, ember.Type);
    EXPECT_NE(offered.Type, 0);
}

}  // namespace
