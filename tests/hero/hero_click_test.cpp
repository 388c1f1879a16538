// What a left click does to the hero, branch by branch: sit, talk, pick up, follow, the busy test,
// the hour-long hold, Shift, the drawn position's lag, and the head turned toward the cursor.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <unistd.h>

#include "characters/path_finder.h"
#include "core/camera.h"
#include "core/mouse_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "hero/hero_control.h"
#include "hero/mouse_picking.h"
#include "hero/open_ground.h"
#include "net/request_wire.h"
#include "receive/event_handlers.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/hud/option_window.h"
#include "ui/windows/upcalls.h"
#include "world/ground_items.h"
#include "world/terrain_grids.h"
#include "world/terrain_render.h"
#include "world/view_frustum.h"
#include "world/world_objects.h"

namespace {

// A window that only stands under an interface id.
template <int Id>
class PlainWindow : public VORN3B::CNewUIEmptyWindow {
public:
    // FindUIObj looks a window up by this id, so a bare window is enough to make the interface
    // count window Id as open.
    int GetInterfaceId() const override { return Id; }
    float GetLayerDepth() override { return 1.0f; }
};

// Indexes into the character, ground item and operate object tables; the hero is character 0. A
// row selects one by writing its index into g_SelectedNpc, g_FollowTarget, g_SelectedItem or
// g_SelectedOperate.
constexpr int kNpc = 6, kFriend = 7, kItem = 12, kSeat = 4;
constexpr int kUnset = -5;  // a target tile no click writes

// The world of these tests: the hero on tile (100, 100) of open flat ground, an NPC on (104, 100), a
// friend on (107, 101), a ground item on (102, 103), a seat on (98, 100); the cursor ray meets the
// ground on tile (105, 105).
class HeroClickTest : public ::testing::Test {
protected:
    // The order matters: the working directory is set before the interface is created, the option
    // window is asked only once the interface exists, and the old values are saved before
    // ResetWorld overwrites them.
    void SetUp() override {
        ASSERT_EQ(::chdir(VASK_BINARY_DIR "/run"), 0);
        ASSERT_TRUE(CNewUISystem::GetInstance()->Create());
        ASSERT_TRUE(wire.Open(163));
        m_SavedTime = g_fWorldTime;
        m_SavedWorld = g_MapManager.WorldActive;
        m_SavedAutoAttack = GetNewUIOptionWindow()->IsAutoAttack();
        m_SavedActive = g_bWindowActive;
        g_bWindowActive = true;  // the key-state table answers only then
        ResetWorld();
    }
    // The world of the tests as a row begins.
    void ResetWorld() {
        g_iSceneState = 5;
        g_MapManager.WorldActive = 0;
        g_iEventNpcWindowKind = 0;
        g_WarpWaitTicks = 0;
        hero_test::OpenFlatGround();
        // The rows put buffs 27 and 57 on the hero and change types, actions, alpha and positions;
        // all of that has to be gone when the next row starts.
        for (int i : {0, kNpc, kFriend}) {
            g_Characters[i].Reset();
            g_Characters[i].Object.Buffs.ClearBuffs();
        }
        CHARACTER& hero = g_Characters[0];
        g_pHero = &hero;
        // 10050 is the middle of tile 100, a tile being 100 units wide.
        Place(hero, 10050.0f, 10050.0f);
        hero.Object.Kind = 1;
        hero.SafeZone = 1;  // no click starts an attack
        CHARACTER& npc = g_Characters[kNpc];
        Place(npc, 10450.0f, 10050.0f);
        npc.Object.Kind = 4;
        npc.Object.Type = 250;
        npc.Object.Angle[2] = 45.0f;
        // One unit short of the next tile on both axes: 10799 and 10199 must still give tile (107,
        // 101), which rounding instead of cutting off would turn into (108, 102). The ground item
        // below is placed the same way, for tile (102, 103).
        Place(g_Characters[kFriend], 10799.0f, 10199.0f);
        g_Characters[kFriend].Object.Kind = 1;
        OBJECT& item = g_GroundItems[kItem].Object;
        item.Reset();
        item.Live = item.Visible = 1;
        item.Position[0] = 10299.0f;
        item.Position[1] = 10399.0f;
        seat.Reset();
        seat.Live = seat.Visible = 1;
        seat.Type = 133;
        seat.Position[0] = 9850.0f;
        seat.Position[1] = 10050.0f;
        seat.Angle[2] = 90.0f;
        // The table keeps a pointer to the fixture's own seat, so TearDown has to empty this entry
        // before the fixture goes away.
        g_OperateObjects[kSeat] = {true, &seat};
        ClearHeroSelections();
        g_FollowTarget = -1;
        g_iMouseX = 320;
        g_iMouseY = 180;
        g_bMouseOverInterface = false;
        g_bMouseLeftHeld = g_bMouseLeftPressed = false;
        // The Shift row leaves its key down, and a held Shift would keep the ground clicks of the
        // later rows from walking.
        CKeyStateTable::GetInstance().Clear();
        GetNewUIOptionWindow()->SetAutoAttack(false);
    }
    void TearDown() override {
        CKeyStateTable::GetInstance().Clear();
        for (int i : {0, kNpc, kFriend}) {
            g_Characters[i].Object.Buffs.ClearBuffs();
            g_Characters[i].Reset();
        }
        g_GroundItems[kItem].Object.Reset();
        g_OperateObjects[kSeat] = OPERATE{};
        // The sit rows write attribute words into this shared grid, so all of it is set back to 0.
        for (uint16_t& a : g_TerrainAttribute) a = 0;
        ClearHeroSelections();
        g_FollowTarget = -1;
        g_bMouseLeftHeld = g_bMouseLeftPressed = false;
        g_bMouseOverInterface = false;
        g_fWorldTime = m_SavedTime;
        g_ClickTriggerStart = 0.0f;
        g_MapManager.WorldActive = m_SavedWorld;
        // The option window belongs to the interface, so its setting is put back before Release.
        GetNewUIOptionWindow()->SetAutoAttack(m_SavedAutoAttack);
        g_bWindowActive = m_SavedActive;
        g_pHero = nullptr;
        g_iSceneState = 0;
        // The window was created with the manager, so it is destroyed while the manager still
        // exists.
        shop.reset();
        CNewUISystem::GetInstance()->Release();
        EXPECT_EQ(::chdir(VASK_BINARY_DIR), 0);
    }
    // Sets the drawn position and the tile together, so that they agree; the rows about the drawn
    // position's lag move only the first afterwards. Alpha 1 and action 1 keep the character out
    // of the busy test, which stops a hero with an alpha of 0.69.
    static void Place(CHARACTER& c, float x, float y) {
        c.Object.Live = 1;
        c.Object.Alpha = 1.0f;
        c.Object.CurrentAction = 1;
        c.Object.Position[0] = x;
        c.Object.Position[1] = y;
        // Cuts the fraction off: 9850 / 100 = 98.5 gives tile 98.
        c.PositionX = static_cast<int>(x / 100.0f);
        c.PositionY = static_cast<int>(y / 100.0f);
    }
    // True when the last step of the path is tile (x, y). The step count is checked first, so an
    // empty path or a count above MAX_PATH_STEPS gives false and is never used as an index.
    static bool PathEndsAt(const CHARACTER& c, int x, int y) {
        const int n = c.Path.StepCount;
        return n > 0 && n <= MAX_PATH_STEPS && c.Path.X[n - 1] == x && c.Path.Y[n - 1] == y;
    }
    void ShowShop(bool shown) {
        VORN3B::CNewUIManager* manager = CNewUISystem::GetInstance()->GetNewUIManager();
        // The window is made once, by the first call, and afterwards only shown or hidden. The row
        // that opens it hides it again in its check, because ResetWorld does not.
        if (!manager->FindUIObj(12)) {
            shop.reset(new PlainWindow<12>);
            ASSERT_TRUE(shop->Create(manager));
        }
        manager->Show(12, shown);
    }

    nettest::RequestWire wire;
    OBJECT seat;
    std::unique_ptr<PlainWindow<12>> shop;
    float m_SavedTime = 0.0f;
    int m_SavedWorld = 0;
    bool m_SavedAutoAttack = true;
    bool m_SavedActive = false;
};

// Each row starts from a fresh world, applies its setup, runs ControlHero once and compares the
// pending action, the target tile and whether the hero moves. The rows can be read alone, and a
// new one needs to state only what differs from that start.
TEST_F(HeroClickTest, EachClickBranchSetsItsActionAndTarget) {
    CHARACTER& hero = g_Characters[0];
    CHARACTER& npc = g_Characters[kNpc];
    // The grid is stored row by row, 256 tiles to a row: y 100 and x 98 give 100 * 256 + 98 =
    // 25698.
    const uint16_t seatTile = 100 * 256 + 98;
    // setup and check may be null. A pending or moving of -1 leaves that value unchecked, and a
    // target of kUnset says that the click must not write a target tile at all.
    struct Row {
        const char* name;
        std::function<void()> setup;
        bool click;
        int pending, targetX, targetY;
        int moving;  // -1: not checked
        std::function<void()> check;
    };
    const Row rows[] = {
        // Sit: the tile's attribute word must be 0x40 or below 2.
        {"sit, attribute 0", [&] { g_SelectedOperate = kSeat; }, true, 4, 98, 100, -1,
         [&] {
             // Type and angle are those of the seat, kept for the moment the hero arrives and
             // sits.
             EXPECT_EQ(g_TargetObjectType, 133);
             EXPECT_FLOAT_EQ(g_TargetObjectAngle, 90.0f);
         }},
        {"sit, attribute 1", [&] { g_SelectedOperate = kSeat; g_TerrainAttribute[seatTile] = 1; }, true, 4, 98, 100,
         -1, nullptr},
        {"sit, attribute 2", [&] { g_SelectedOperate = kSeat; g_TerrainAttribute[seatTile] = 2; }, true, 0, 98, 100, 0,
         nullptr},
        {"sit, attribute 0x40", [&] { g_SelectedOperate = kSeat; g_TerrainAttribute[seatTile] = 0x40; }, true, 4, 98,
         100, -1, nullptr},
        {"sit, attribute 0x41", [&] { g_SelectedOperate = kSeat; g_TerrainAttribute[seatTile] = 0x41; }, true, 0, 98,
         100, 0, nullptr},
        {"mounted outside the safe zone: no sitting, the ground instead",
         [&] { g_SelectedOperate = kSeat; hero.SafeZone = 0; hero.Helper.Type = 7797; }, true, 0, 105, 105, 1, nullptr},
        {"mounted inside the safe zone sits", [&] { g_SelectedOperate = kSeat; hero.Helper.Type = 7830; }, true, 4, 98,
         100, -1, nullptr},
        // Talk.
        {"talk", [&] { g_SelectedNpc = kNpc; }, true, 2, 104, 100, 1,
         [&] {
             // A walk to an NPC remembers both who is to be talked to and, as with the seat, the
             // type and angle of the target.
             EXPECT_EQ(g_TalkNpc, kNpc);
             EXPECT_EQ(g_PendingTarget, kNpc);
             EXPECT_EQ(g_TargetObjectType, 250);
             EXPECT_FLOAT_EQ(g_TargetObjectAngle, 45.0f);
         }},
        {"talk with buff 27 keeps the pending action",
         [&] { g_SelectedNpc = kNpc; hero.PendingAction = 3; hero.Object.Buffs.RegisterBuff(27); }, true, 3, 104, 100,
         1, [&] { EXPECT_EQ(g_TalkNpc, kNpc); }},
        {"the shop window passes the NPC over", [&] { g_SelectedNpc = kNpc; ShowShop(true); }, true, 0, 105, 105, 1,
         [&] { ShowShop(false); }},
        {"model 1077 at 550 talks from where the hero stands",
         [&] { g_SelectedNpc = kNpc; npc.Object.Type = 1077; Place(npc, 10600.0f, 10050.0f); }, true, -1, 106, 100, 0,
         nullptr},
        {"model 1077 beyond 550 is walked to",
         [&] { g_SelectedNpc = kNpc; npc.Object.Type = 1077; Place(npc, 10601.0f, 10050.0f); }, true, 2, 106, 100, 1,
         nullptr},
        // Pick up.
        {"pick up", [&] { g_SelectedItem = kItem; }, true, 1, 102, 103, 1,
         [&] { EXPECT_EQ(g_PickupItemIndex, kItem); }},
        {"pick up where the hero stands",
         [&] {
             // 10080 and 10020 both fall on tile 100, the hero's own. With no way to go, no walk
             // starts and no action stays pending, yet the item's index is still recorded.
             g_SelectedItem = kItem;
             g_GroundItems[kItem].Object.Position[0] = 10080.0f;
             g_GroundItems[kItem].Object.Position[1] = 10020.0f;
         },
         true, 0, 100, 100, 0, [&] { EXPECT_EQ(g_PickupItemIndex, kItem); }},
        {"the ground", nullptr, true, 0, 105, 105, 1, [&] { EXPECT_TRUE(PathEndsAt(hero, 105, 105)); }},
        // Following needs no click, and the interface does not hold it back.
        {"follow", [&] { g_FollowTarget = kFriend; }, false, 0, 107, 101, 1,
         [&] {
             // Following fills the pending target but no pending action, and the follow target
             // stays set, so the following goes on after this tick.
             EXPECT_EQ(g_PendingTarget, kFriend);
             EXPECT_EQ(g_FollowTarget, kFriend);
         }},
        {"follow over the interface", [&] { g_FollowTarget = kFriend; g_bMouseOverInterface = true; }, false, 0, 107,
         101, 1, nullptr},
        {"a followed character that is gone", [&] { g_FollowTarget = kFriend; g_Characters[kFriend].Object.Live = 0; },
         false, 0, kUnset, kUnset, 0, [&] { EXPECT_EQ(g_FollowTarget, -1); }},
        {"a click ends the following", [&] { g_FollowTarget = kFriend; }, true, 0, 105, 105, 1,
         [&] { EXPECT_EQ(g_FollowTarget, -1); }},
        {"no follow, no click: nothing", nullptr, false, 0, kUnset, kUnset, 0, nullptr},
        // The busy test, with its exceptions.
        {"action 230 is busy", [&] { hero.Object.CurrentAction = 230; }, true, 0, kUnset, kUnset, 0, nullptr},
        {"action 37 is free", [&] { hero.Object.CurrentAction = 37; }, true, 0, 105, 105, 1, nullptr},
        {"action 38 is busy", [&] { hero.Object.CurrentAction = 38; }, true, 0, kUnset, kUnset, 0, nullptr},
        {"action 75 is busy", [&] { hero.Object.CurrentAction = 75; }, true, 0, kUnset, kUnset, 0, nullptr},
        {"action 76 is free", [&] { hero.Object.CurrentAction = 76; }, true, 0, 105, 105, 1, nullptr},
        {"action 79 is free", [&] { hero.Object.CurrentAction = 79; }, true, 0, 105, 105, 1, nullptr},
        {"action 80 is busy", [&] { hero.Object.CurrentAction = 80; }, true, 0, kUnset, kUnset, 0, nullptr},
        {"action 144 is free", [&] { hero.Object.CurrentAction = 144; }, true, 0, 105, 105, 1, nullptr},
        {"action 145 is busy", [&] { hero.Object.CurrentAction = 145; }, true, 0, kUnset, kUnset, 0, nullptr},
        {"action 185 is busy", [&] { hero.Object.CurrentAction = 185; }, true, 0, kUnset, kUnset, 0, nullptr},
        {"action 186 is free", [&] { hero.Object.CurrentAction = 186; }, true, 0, 105, 105, 1, nullptr},
        {"action 246 is busy", [&] { hero.Object.CurrentAction = 246; }, true, 0, kUnset, kUnset, 0, nullptr},
        {"action 258 is busy", [&] { hero.Object.CurrentAction = 258; }, true, 0, kUnset, kUnset, 0, nullptr},
        {"action 259 is free", [&] { hero.Object.CurrentAction = 259; }, true, 0, 105, 105, 1, nullptr},
        {"action 266 overrides a low alpha", [&] { hero.Object.Alpha = 0.1f; hero.Object.CurrentAction = 266; }, true,
         0, 105, 105, 1, nullptr},
        {"alpha 0.69 is busy", [&] { hero.Object.Alpha = 0.69f; }, true, 0, kUnset, kUnset, 0, nullptr},
        {"alpha 0.7 is free", [&] { hero.Object.Alpha = 0.7f; }, true, 0, 105, 105, 1, nullptr},
        {"a teleport fade is busy", [&] { hero.Object.TeleportState = 2; }, true, 0, kUnset, kUnset, 0, nullptr},
        {"action 110 overrides the teleport fade",
         [&] { hero.Object.TeleportState = 1; hero.Object.CurrentAction = 110; }, true, 0, 105, 105, 1, nullptr},
        {"action 277 overrides a low alpha", [&] { hero.Object.Alpha = 0.1f; hero.Object.CurrentAction = 277; }, true,
         0, 105, 105, 1, nullptr},
        // The hour-long run of triggers.
        {"a run of triggers just short of an hour",
         [&] { g_ClickTriggerStart = 1000.0f; g_fWorldTime = 1000.0f + 3599999.0f; }, true, 0, 105, 105, 1, nullptr},
        {"a run of triggers of an hour is cut",
         [&] { g_ClickTriggerStart = 1000.0f; g_fWorldTime = 1000.0f + 3600000.0f; }, true, 0, kUnset, kUnset, 0,
         [&] {
             // ControlHero drops both button flags itself, although the loop set them right before
             // the call. The two rows differ by one unit, 3600999 against 3601000, and a float
             // still tells these apart because it holds whole numbers exactly up to 16777216.
             EXPECT_FALSE(g_bMouseLeftHeld);
             EXPECT_FALSE(g_bMouseLeftPressed);
         }},
        // Shift keeps a ground click from walking.
        {"Shift held",
         [&] {
             // Two steps with the key down, so that it stands as held and not as just pressed;
             // 0x10 is the Shift key.
             CKeyStateTable::GetInstance().StepKey(0x10, true);
             CKeyStateTable::GetInstance().StepKey(0x10, true);
         },
         true, 0, kUnset, kUnset, 0, nullptr},
        // While walking, a ground click waits for the drawn position to come within two tiles.
        {"walking, drawn one tile behind",
         [&] {
             // Only the drawn position moves: the hero's tile stays 100 while x 9950 draws him on
             // tile 99. One tile of difference lets the click make a path.
             hero.Moving = 1;
             hero.Object.Buffs.RegisterBuff(57);  // it stands where it is in this tick
             hero.Object.Position[0] = 9950.0f;
         },
         true, 0, 105, 105, 1, [&] { EXPECT_TRUE(PathEndsAt(hero, 105, 105)); }},
        {"walking, drawn two tiles behind",
         [&] {
             // 9850 draws him on tile 98, two away from his tile, and the click makes no path. The
             // target tile is written all the same and he is moving already, so only the path can
             // show the difference.
             hero.Moving = 1;
             hero.Object.Buffs.RegisterBuff(57);
             hero.Object.Position[0] = 9850.0f;
         },
         true, 0, 105, 105, 1, [&] { EXPECT_FALSE(PathEndsAt(hero, 105, 105)); }},
        {"walking, drawn two tiles ahead on y",
         [&] {
             // The y axis is held to the same limit, and ahead counts like behind: 10250 is tile
             // 102 against 100.
             hero.Moving = 1;
             hero.Object.Buffs.RegisterBuff(57);
             hero.Object.Position[1] = 10250.0f;
         },
         true, 0, 105, 105, 1, [&] { EXPECT_FALSE(PathEndsAt(hero, 105, 105)); }},
        {"walking, drawn one tile ahead on y",
         [&] {
             // 10150 is tile 101, one ahead, and the path is made.
             hero.Moving = 1;
             hero.Object.Buffs.RegisterBuff(57);
             hero.Object.Position[1] = 10150.0f;
         },
         true, 0, 105, 105, 1, [&] { EXPECT_TRUE(PathEndsAt(hero, 105, 105)); }},
    };
    // The order inside is fixed: world first, then the neutral values, then the row's setup, which
    // may overwrite both, and the mouse buttons last.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetWorld();
        // Both coordinates cut to 105, so a click that reaches the ground aims at tile (105, 105).
        hero_test::RayOnGround(10530.0f, 10560.0f);
        hero.PendingAction = 0;
        // An empty path, so that a path ending at the click's tile can only have been made by this
        // row.
        hero.Path = CharacterPath();
        // 0 would be a possible tile; a negative one shows that nothing was written.
        g_TargetX = g_TargetY = kUnset;
        // Equal times mean a run of triggers of no length, unless the row sets its own start and
        // time.
        g_fWorldTime = g_ClickTriggerStart = 0.0f;
        if (row.setup) row.setup();
        g_bMouseLeftPressed = g_bMouseLeftHeld = row.click;
        g_iHeroClickRepeat = 100;
        ControlHero();
        if (row.pending >= 0) { EXPECT_EQ(hero.PendingAction, row.pending); }
        EXPECT_EQ(g_TargetX, row.targetX);
        EXPECT_EQ(g_TargetY, row.targetY);
        if (row.moving >= 0) { EXPECT_EQ(hero.Moving, row.moving); }
        if (row.check) row.check();
    }
}

TEST_F(HeroClickTest, TheHeadTurnsTowardTheCursorWithinItsLimits) {
    CHARACTER& hero = g_Characters[0];
    // The reference point is (320, 180) with no side window open.
    const struct {
        // The expected yaw follows the cursor's direction plus the facing: left gives 45, above
        // 135, right 225 and below 315, wrapped at 360. The result is held within 60 to either
        // side of 0, so 135 becomes 60 and 225 becomes 300. Facing 166 with the cursor above gives
        // 135 + 166 = 301, which is within the limits; facing 286 gives 421, that is 61, and is
        // held at 60.
        const char* name;
        int mouseX, mouseY;
        float facing;
        int action;
        bool autoAttack;
        int world;
        // Pitch is the height above the reference point times 0.05: at y 80 it is (180 - 80) *
        // 0.05 = 5, at y 480 it is -15.
        float yaw, pitch;
    } rows[] = {
        {"above", 320, 80, 0.0f, 1, false, 0, 60.0f, 5.0f},
        {"below", 320, 280, 0.0f, 1, false, 0, 315.0f, -5.0f},
        {"right: held at 120", 420, 180, 0.0f, 1, false, 0, 300.0f, 0.0f},
        {"left", 220, 180, 0.0f, 1, false, 0, 45.0f, 0.0f},
        {"below, facing 30", 320, 280, 30.0f, 1, false, 0, 345.0f, -5.0f},
        {"at the lower limit", 320, 80, 165.0f, 1, false, 0, 300.0f, 5.0f},
        {"just above the lower limit", 320, 80, 166.0f, 1, false, 0, 301.0f, 5.0f},
        {"a facing's fraction is dropped", 320, 80, 166.9f, 1, false, 0, 301.0f, 5.0f},
        {"just below the upper limit", 320, 80, 284.0f, 1, false, 0, 59.0f, 5.0f},
        {"at the upper limit", 320, 80, 285.0f, 1, false, 0, 60.0f, 5.0f},
        {"past the upper limit", 320, 80, 286.0f, 1, false, 0, 60.0f, 5.0f},
        {"the bottom of the screen", 320, 480, 0.0f, 1, false, 0, 315.0f, -15.0f},
        {"action 249 holds the head", 320, 80, 0.0f, 249, false, 0, 0.0f, 0.0f},
        {"action 66 holds the head", 320, 80, 0.0f, 66, false, 0, 0.0f, 0.0f},
        {"an automatic attack holds the head", 320, 80, 0.0f, 1, true, 0, 0.0f, 0.0f},
        {"but not in Zivad Ivodov", 320, 80, 0.0f, 1, true, 18, 60.0f, 5.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        g_iMouseX = row.mouseX;
        g_iMouseY = row.mouseY;
        hero.Object.Angle[2] = row.facing;
        hero.Object.CurrentAction = static_cast<uint16_t>(row.action);
        // Never an expected value, so the 0 checked below must have been written by this call. The
        // first two angles still hold the last row's result, which shows that a held head is
        // turned back to 0, not left where it was.
        hero.Object.HeadAngle[2] = 7.0f;
        // The option alone is not the whole state: an automatic attack also has a held attack
        // mode, 1 here and -1 for none. World 18 is the exception, where the head turns even so.
        GetNewUIOptionWindow()->SetAutoAttack(row.autoAttack);
        g_HeldAttackMode = row.autoAttack ? 1 : -1;
        g_MapManager.WorldActive = row.world;
        // Set back each time, so that no turn count is carried over from the row before.
        g_TurnRequestFrames = 0;
        ControlHero();
        EXPECT_FLOAT_EQ(hero.Object.HeadAngle[0], row.yaw);
        EXPECT_FLOAT_EQ(hero.Object.HeadAngle[1], row.pitch);
        EXPECT_FLOAT_EQ(hero.Object.HeadAngle[2], 0.0f);
    }
}

// The skill bar drops the target for the basic skills under automatic attack: the attack held on it
// ends too, or the next pick would take it up again.
TEST_F(HeroClickTest, DroppingTheTargetEndsTheHeldAttack) {
    // The option stays on, because under it a held attack would be resumed; both the target and
    // the held mode have to end at -1, which stands for none.
    GetNewUIOptionWindow()->SetAutoAttack(true);
    g_SelectedCharacter = kFriend;
    g_HeldAttackMode = 1;
    DropHeroAttackTarget();
    EXPECT_EQ(g_SelectedCharacter, -1);
    EXPECT_EQ(g_HeldAttackMode, -1);
}

}  // namespace
