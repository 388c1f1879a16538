// World objects in their blocks: placement, the lists, the operate slots and the object file's records.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/error_report.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "assets/bmd_model.h"
#include "data/hero_attributes.h"
#include "world/view_frustum.h"
#include "fakes/fake_calls.h"
#include "fakes/world_modules/world_calls.h"
#include "fakes/characters/world_calls.h"
#include "data/world_number.h"
#include "world/world_objects.h"
#include "support/test_files.h"

namespace {

// Every case works on the process-wide block lists and operate slots, so the fixture empties them
// first and deletes the objects again afterwards. A case places objects with At or decodes a file
// body, then reads the lists directly or runs the render and move passes over them. World 10 and
// scene state 5 are only the starting values: a case that needs another world sets WorldActive
// before it creates its object, because the world's rules are applied during creation.
class WorldObjects : public ::testing::Test {
protected:
    void SetUp() override {
        g_iSceneState = 5;
        g_MapManager.WorldActive = 10;
        DeleteAllWorldObjects();
        // One case counts the slots in use and another expects its chest in slot 0, so no slot may
        // stay live from an earlier case.
        for (OPERATE& o : g_OperateObjects) o.Live = false;
    }
    void TearDown() override { DeleteAllWorldObjects(); }

    // Places an object at height 0, unturned and at scale 1. The result is null when the position
    // lies outside the block grid, and the block lists keep the object, so callers must not free
    // it.
    static OBJECT* At(float x, float y, int type = 5) {
        const float p[3] = {x, y, 0}, a[3] = {0, 0, 0};
        return CreateWorldObject(type, p, a, 1.0f);
    }
};

TEST_F(WorldObjects, PositionsChooseTheirBlock) {
    struct Case {
        float x, y;
        int block;  // -1: not created
    };
    // Blocks are 1600 units wide in a 16 by 16 grid, numbered x block * 16 + y block: (1600, 3200)
    // gives 1 * 16 + 2 = 18. 25600 is 16 * 1600 and thus the first coordinate outside. -1 / 1600
    // becomes 0 and is accepted, while -1600 becomes -1 and is refused. 1e30 does not fit an int,
    // so it has to be refused as well.
    const Case cases[] = {
        {25599, 0, 15 * 16},  {25600, 0, -1}, {-1600, 0, -1}, {-1, 0, 0},  // the division truncates toward 0
        {1600, 3200, 1 * 16 + 2}, {0, 25599, 15}, {0, 25600, -1}, {1e30f, 0, -1},
    };
    for (const Case& c : cases) {
        OBJECT* o = At(c.x, c.y);
        if (c.block < 0) {
            EXPECT_EQ(o, nullptr) << c.x << "," << c.y;
            continue;
        }
        ASSERT_NE(o, nullptr) << c.x << "," << c.y;
        EXPECT_EQ(ObjectBlockNumber(o), c.block);
        // New objects are appended, so the latest one is the tail even in a block that already
        // holds others.
        EXPECT_EQ(g_ObjectBlocks[c.block].Tail, o);
    }
}

TEST_F(WorldObjects, NewObjectsStartInTheirRestState) {
    // Type 42 in world 10 shows the general defaults. A world's table may replace them, as type 0
    // of world 0 does with speed 0.4 and box height 500.
    OBJECT* o = At(500, 500, 42);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Live, 1);
    EXPECT_EQ(o->Visible, 0);
    EXPECT_EQ(o->TerrainLit, 1);
    EXPECT_EQ(o->Type, 42);
    EXPECT_FLOAT_EQ(ObjectAnimationSpeed(o), 0.16f);
    EXPECT_FLOAT_EQ(ObjectViewMargin(o), -30.0f);
    EXPECT_EQ(o->HiddenMesh, -1);
    EXPECT_EQ(o->BlendMesh, -1);
    EXPECT_FLOAT_EQ(o->BoundingBoxMax[2], 80.0f);
    EXPECT_FLOAT_EQ(ObjectStartPosition(o)[0], 500.0f);
}

TEST_F(WorldObjects, DeletingKeepsTheListLinked) {
    OBJECT* a = At(100, 100);
    OBJECT* b = At(200, 100);
    OBJECT* c = At(300, 100);
    // All x values here are below 1600, so every object lands in block 0. The block passed to the
    // delete call has to be the one that holds the object, since its Head and Tail are updated.
    OBJECT_BLOCK* block = &g_ObjectBlocks[0];
    DeleteWorldObject(b, block);  // middle
    EXPECT_EQ(a->Next, c);
    EXPECT_EQ(c->Prev, a);
    DeleteWorldObject(a, block);  // head
    EXPECT_EQ(block->Head, c);
    EXPECT_EQ(c->Prev, nullptr);
    // Only c is left at this point. Adding d makes the list c, d, so the next deletion removes a
    // tail that is not also the head.
    OBJECT* d = At(400, 100);
    DeleteWorldObject(d, block);  // tail
    EXPECT_EQ(block->Tail, c);
    EXPECT_EQ(c->Next, nullptr);
    DeleteWorldObject(c, block);  // the only one
    EXPECT_EQ(block->Head, nullptr);
    EXPECT_EQ(block->Tail, nullptr);
    // A null object is accepted and changes nothing.
    DeleteWorldObject(nullptr, block);
    EXPECT_EQ(CountWorldObjects(), 0);
}

TEST_F(WorldObjects, OperateSlotsFillUpToTwoHundred) {
    std::vector<OBJECT*> objects;
    for (int i = 0; i < MAX_OPERATE_OBJECTS + 1; ++i) objects.push_back(At(100.0f + i, 100));
    // One more registration than there are slots: the last object must be dropped, not put over an
    // earlier owner.
    for (int i = 0; i < MAX_OPERATE_OBJECTS + 1; ++i) RegisterOperateObject(objects[i]);
    int used = 0;
    for (const OPERATE& o : g_OperateObjects) {
        used += o.Live ? 1 : 0;
        EXPECT_NE(o.Owner, objects.back());
    }
    EXPECT_EQ(used, MAX_OPERATE_OBJECTS);
}

TEST_F(WorldObjects, WorldTablesSetUpTheirTypes) {
    g_MapManager.WorldActive = 0;
    OBJECT* tree = At(100, 100, 0);
    EXPECT_FLOAT_EQ(tree->BoundingBoxMax[2], 500.0f);
    EXPECT_FLOAT_EQ(ObjectAnimationSpeed(tree), 0.4f);
    OBJECT* chest = At(100, 100, 133);
    EXPECT_EQ(chest->HiddenMesh, -2);
    // Creating the chest also registers it. It gets slot 0 because the fixture freed the slots and
    // the tree took none.
    EXPECT_EQ(g_OperateObjects[0].Owner, chest);

    g_MapManager.WorldActive = 2;
    // The angle is cut to a whole number before the remainder is taken: -370.5 becomes -370, and
    // -370 % 360 is -10. A floating-point remainder would give -10.5.
    const float p[3] = {100, 100, 0}, a[3] = {0, 0, -370.5f};
    OBJECT* door = CreateWorldObject(20, p, a, 1.0f);
    EXPECT_FLOAT_EQ(door->Angle[2], -10.0f);  // the sign of the dividend is kept
    EXPECT_FLOAT_EQ(ObjectInitialAngle(door)[2], -10.0f);

    g_MapManager.WorldActive = 55;
    OBJECT* sky = At(100, 100, 90);
    EXPECT_FLOAT_EQ(sky->Scale, 110.0f);
    EXPECT_FLOAT_EQ(sky->Position[1], 25000.0f);
}

// Decoded object-file bodies: version, map number, signed count, 30-byte records.
std::vector<uint8_t> ObjectBody(int mapNumber, int16_t count, const std::vector<std::vector<float>>& records) {
    // The count is stored low byte first, so -4 becomes FC FF. It is independent of the number of
    // records given, which lets a case claim more or fewer than the body holds.
    std::vector<uint8_t> b = {1, static_cast<uint8_t>(mapNumber)};
    b.push_back(static_cast<uint8_t>(count & 0xFF));
    b.push_back(static_cast<uint8_t>((count >> 8) & 0xFF));
    for (const std::vector<float>& r : records) {
        // The type travels as the first float of the row; a float holds every 16-bit integer
        // exactly, so -1 and 32767 survive the trip.
        const int16_t type = static_cast<int16_t>(r[0]);
        b.push_back(static_cast<uint8_t>(type & 0xFF));
        b.push_back(static_cast<uint8_t>(type >> 8));
        // Seven floats follow the type: position, angle and scale. With the two type bytes that
        // makes 2 + 7 * 4 = 30 bytes, and each row must therefore have eight values.
        for (size_t i = 1; i < 8; ++i) {
            uint8_t f[4];
            std::memcpy(f, &r[i], 4);
            b.insert(b.end(), f, f + 4);
        }
    }
    return b;
}

TEST_F(WorldObjects, ObjectFileRecordsInFileOrder) {
    const std::vector<uint8_t> b = ObjectBody(2, 3,
                                              {{7, 100, 200, 5, 0, 0, 90, 1.5f},
                                               {8, 30000, 200, 0, 0, 0, 0, 1},  // outside: not created
                                               {9, 1700, 1700, 0, 0, 0, 0, 2}});
    // The result is the map number from the header, not the number of objects; both just happen to
    // be 2 here. The second record is refused because 30000 / 1600 is 18, beyond the last block,
    // 15.
    EXPECT_EQ(DecodeWorldObjects(b.data(), b.size()), 2);
    ASSERT_EQ(CountWorldObjects(), 2);
    const OBJECT* first = g_ObjectBlocks[0].Head;
    EXPECT_EQ(first->Type, 7);
    EXPECT_FLOAT_EQ(first->Position[2], 5.0f);
    EXPECT_FLOAT_EQ(first->Angle[2], 90.0f);
    EXPECT_FLOAT_EQ(first->Scale, 1.5f);
    EXPECT_EQ(g_ObjectBlocks[1 * 16 + 1].Head->Type, 9);
}

// The type indexes the model table when the object is drawn: a record of a type without a slot is
// skipped, and the file's skipped records are logged once.
TEST_F(WorldObjects, RecordsOfTypesWithoutAModelAreSkippedAndLogged) {
    test_support::ScratchFolder dir;
    ASSERT_TRUE(dir.Create("object_types"));
    const std::string log = dir.Path() + "/objects.log";
    g_ErrorReport.Destroy();
    g_ErrorReport.Create(log.c_str());
    // The types sit on both sides of each limit: 0 and MAX_MODELS - 1 are kept, the other four are
    // skipped. The positions are all valid, so only the type can cause a skip.
    const std::vector<uint8_t> b = ObjectBody(4, 6,
                                              {{-1, 100, 100, 0, 0, 0, 0, 1},
                                               {0, 200, 100, 0, 0, 0, 0, 1},
                                               {static_cast<float>(MAX_MODELS), 300, 100, 0, 0, 0, 0, 1},
                                               {static_cast<float>(MAX_MODELS - 1), 400, 100, 0, 0, 0, 0, 1},
                                               {-32768, 500, 100, 0, 0, 0, 0, 1},
                                               {32767, 600, 100, 0, 0, 0, 0, 1}});
    // This 4 is the map number again, not the count of skipped records in the log line.
    EXPECT_EQ(DecodeWorldObjects(b.data(), b.size()), 4);
    g_ErrorReport.Destroy();
    std::vector<int> types;
    for (const OBJECT* o = g_ObjectBlocks[0].Head; o; o = o->Next) types.push_back(o->Type);
    EXPECT_EQ(types, (std::vector<int>{0, MAX_MODELS - 1}));
    EXPECT_EQ(test_support::ReadWholeFile(log),
              "World objects: 4 records of a type without a model skipped (first type -1).\r\n");
}

TEST_F(WorldObjects, CountsBeyondTheBodyAreNotRead) {
    struct Case {
        const char* what;
        std::vector<uint8_t> body;
        int result;
        int created;
    };
    std::vector<uint8_t> cut = ObjectBody(3, 2, {{1, 100, 100, 0, 0, 0, 0, 1}, {2, 200, 100, 0, 0, 0, 0, 1}});
    // The full body has 4 + 2 * 30 = 64 bytes. With 63, the second record has 29 of its 30 bytes
    // and must not be read.
    cut.resize(cut.size() - 1);  // the second record lacks its last byte
    // Dropped records do not change the result, which stays map number 3; only a body shorter than
    // the four header bytes gives -2. In the NaN row the bad record comes first, and the good one
    // after it is still created.
    const std::vector<Case> cases = {
        {"count 1000, one record", ObjectBody(3, 1000, {{1, 100, 100, 0, 0, 0, 0, 1}}), 3, 1},
        {"a record cut short", cut, 3, 1},
        {"negative count", ObjectBody(3, -4, {{1, 100, 100, 0, 0, 0, 0, 1}}), 3, 0},
        {"header only", ObjectBody(3, 0, {}), 3, 0},
        {"shorter than its header", {1, 3, 0}, -2, 0},
        // Values that are no numbers, or too large to convert, would reach the placement rules.
        {"a record with a NaN angle",
         ObjectBody(3, 2, {{1, 100, 100, 0, NAN, 0, 0, 1}, {2, 200, 100, 0, 0, 0, 0, 1}}), 3, 1},
        {"a record with an endless scale", ObjectBody(3, 1, {{1, 100, 100, 0, 0, 0, 0, INFINITY}}), 3, 0},
        {"a record with a huge height", ObjectBody(3, 1, {{1, 100, 100, 3.0e38f, 0, 0, 0, 1}}), 3, 0},
    };
    for (const Case& c : cases) {
        // The fixture empties the lists once per case, so each row has to do it again for its
        // count to start at 0.
        DeleteAllWorldObjects();
        EXPECT_EQ(DecodeWorldObjects(c.body.data(), c.body.size()), c.result) << c.what;
        EXPECT_EQ(CountWorldObjects(), c.created) << c.what;
    }
}

// The world passes hand what they draw to the object renderer; its fake tells which types.
bool DrawnInFrame(int type) {
    // The fake's list grows from frame to frame, so it is cleared to leave only this frame's
    // types. The caller must have built the view frustum around the object first.
    fakes::PreparedObjects().clear();
    RenderWorldObjects();
    for (int t : fakes::PreparedObjects())
        if (t == type) return true;
    return false;
}

TEST_F(WorldObjects, World2HidesType100FromLowLevelHeroes) {
    HeroAttributes hero = {};
    HeroAttributes* saved = g_HeroAttributes;
    // The global points at a local here, so it has to be put back before the case ends.
    g_HeroAttributes = &hero;
    g_MapManager.WorldActive = 2;
    OBJECT* o = At(12800, 12800, 100);
    ASSERT_NE(o, nullptr);
    // No mesh is hidden, so only the hero's class and level decide whether the object is drawn.
    o->HiddenMesh = -1;
    const float centre[3] = {12800, 12800, 0};
    CreateViewFrustum2D(centre);

    struct Case {
        uint8_t heroClass;
        uint16_t level;
        bool shown;
    };
    // Class 0 needs level 50, while classes 3 and 6 are already shown the object at 33. The rows
    // for classes 0 and 3 test the last level below the limit and the limit itself.
    const Case cases[] = {{0, 49, false}, {0, 50, true}, {3, 33, true}, {3, 32, false}, {6, 33, true}};
    for (const Case& c : cases) {
        g_pHero->Class = c.heroClass;
        hero.level = c.level;
        EXPECT_EQ(DrawnInFrame(100), c.shown) << int(c.heroClass) << " level " << c.level;
    }
    // Other types are drawn for anyone.
    At(12810, 12800, 101);
    // Level 1 is below both limits, so a rule applied to more than type 100 would hide this object
    // too.
    hero.level = 1;
    EXPECT_TRUE(DrawnInFrame(101));
    g_HeroAttributes = saved;
}

TEST_F(WorldObjects, ObjectsOfBlocksOutOfViewLoseTheirVisibleFlag) {
    OBJECT* nearObject = At(12800, 12800);
    OBJECT* farObject = At(500, 500);
    OBJECT* dead = At(12900, 12800);
    // The object stays linked in its block, the same visible one that holds nearObject, so only
    // Live can make the passes skip it.
    dead->Live = 0;
    const float centre[3] = {12800, 12800, 0};
    CreateViewFrustum2D(centre);
    RenderWorldObjects();
    EXPECT_TRUE(nearObject->Visible);
    EXPECT_FALSE(farObject->Visible);
    EXPECT_FALSE(dead->Visible);  // not live: not looked at
    EXPECT_TRUE(g_ObjectBlocks[8 * 16 + 8].Visible);
    EXPECT_FALSE(g_ObjectBlocks[0].Visible);

    // The move pass keeps what it saw; a block that left the view clears its objects' flags.
    farObject->Visible = 1;
    dead->Visible = 1;
    MoveWorldObjects();
    EXPECT_TRUE(nearObject->Visible);
    EXPECT_FALSE(farObject->Visible);
    EXPECT_TRUE(dead->Visible);  // a visible block leaves its dead objects alone
}

// Each hook site asks its world chain once (the chain asks the modules, then the behaviour registry).
TEST_F(WorldObjects, HookSitesAskTheWorldChains) {
    fakes::g_bObjectModelsPrepared = true;
    // The order matters: it is the order in which creation, drawing, effects and movement reach
    // the sites, and the lists are compared whole. A site that asks twice fails as surely as one
    // that never asks.
    const char* const sites[] = {"SetupWorldObject",    "DrawWorldObjectEffects", "DrawWorldObjectOverlay",
                                 "UpdateAmbientEffect", "TickWorldObject",        "ObjectAmbientEffect",
                                 "UpdateGateSwing"};
    const std::vector<std::string> asked(std::begin(sites), std::end(sites));
    g_MapManager.WorldActive = 40;  // a world whose objects take the hooks and have an after-pass
    const float centre[3] = {12800, 12800, 0};
    CreateViewFrustum2D(centre);
    // Whether a chain handled the call is the chain's business: the sites ask the same either way.
    for (bool handled : {false, true}) {
        // Without this the second round would also draw and move the first round's object, and
        // names would appear twice.
        DeleteAllWorldObjects();
        fakes::g_bWorldChainHandles = handled;
        // The call log is not cleared, so each round remembers where its own calls begin.
        const size_t from = fakes::Calls().size();
        OBJECT* o = At(12800, 12800, 1);
        ASSERT_NE(o, nullptr);
        o->HiddenMesh = -1;
        RenderWorldObjects();
        RenderWorldObjectEffects(o, false, 0, 0);
        MoveWorldObjects();
        std::vector<std::string> seen;
        // The fakes log other calls as well; only the names of the hook sites are kept, in the
        // order they were made.
        for (size_t k = from; k < fakes::Calls().size(); ++k)
            if (std::find(asked.begin(), asked.end(), fakes::Calls()[k]) != asked.end()) seen.push_back(fakes::Calls()[k]);
        EXPECT_EQ(seen, asked) << handled;
    }
}

}  // namespace
