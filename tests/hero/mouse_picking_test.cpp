// Mouse picking: the cursor ray against character and ground-item boxes, in the normal and the
// Alt order, nearest by camera distance, only inside the world area.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <unistd.h>

#include "characters/character_table.h"
#include "characters/monster_creation.h"
#include "core/camera.h"
#include "core/mouse_state.h"
#include "core/scene_state.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "hero/hero_control.h"
#include "hero/mouse_picking.h"
#include "platform/window.h"
#include "data/party_list.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/hud/option_window.h"
#include "ui/windows/social/party_list_window.h"
#include "world/ground_items.h"
#include "world/terrain_grids.h"
#include "world/terrain_render.h"
#include "world/world_objects.h"
#include "world_modules/world_modules.h"

namespace {

// Places boxes in the global character, ground-item and operate-object tables, aims a camera ray
// at them and checks which index the picking functions report. The fixture resets those tables,
// points the default ray straight down through (1000, 1000), and puts back the world, option and
// hero-tile settings that the tests change. A test then varies one condition at a time and either
// calls a single picking function or runs UpdateMousePicking, which writes its result to the
// selection globals. The ray is set by hand and not derived from the cursor, so cursor position
// and ray can be varied independently.
bool s_AltHeld = false;
bool AltSource(int key) { return key == 0x12 && s_AltHeld; }

// A 100-unit box standing on (x, y).
void PlaceBox(OBJECT& o, float x, float y) {
    o.Live = o.Visible = 1;
    o.Alpha = 1.0f;
    o.Position[0] = x;
    o.Position[1] = y;
    o.Position[2] = 0.0f;
    // Row 0 is the corner with the lowest coordinates and rows 1 to 3 are the edge vectors leaving
    // it. With x = 1000 the box covers x 950 to 1050 and z 0 to 150.
    const float box[4][3] = {{x - 50, y - 50, 0}, {100, 0, 0}, {0, 100, 0}, {0, 0, 150}};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k) o.CollisionBox[i][k] = box[i][k];
}

// Resets the slot before filling it, so nothing set by an earlier use of the same index survives.
// In these tests kind 1 is a player, 2 a monster and 4 an NPC. The returned reference points into
// the global table and stays usable for later changes.
CHARACTER& Put(int index, uint8_t kind, float x, float y) {
    CHARACTER& c = g_Characters[index];
    c.Reset();
    c.Object.Kind = kind;
    PlaceBox(c.Object, x, y);
    return c;
}

class MousePicking : public ::testing::Test {
protected:
    void SetUp() override {
        // The tables are shared by the whole test binary, so a character left live by another test
        // could otherwise win a pick here.
        for (int i = 0; i < MAX_CHARACTERS; ++i) g_Characters[i].Reset();
        for (GROUND_ITEM& item : g_GroundItems) item.Object.Live = 0;
        g_pHero = &g_Characters[0];
        // Scene 5 is the one in which the hero himself is not picked; the hero test switches to
        // scene 4 for the opposite case.
        g_iSceneState = 5;
        // A ray straight down through (1000, 1000) from a camera above it.
        g_vCameraEye[0] = 1000.0f;
        g_vCameraEye[1] = 1000.0f;
        g_vCameraEye[2] = 2000.0f;
        // Eye and target share x and y, so the ray is vertical. It runs from z = 2000 to z = -1000
        // and therefore crosses the full height of a box standing at z 0 to 150.
        g_MouseRayTarget[0] = 1000.0f;
        g_MouseRayTarget[1] = 1000.0f;
        g_MouseRayTarget[2] = -1000.0f;
        // The cursor has to lie inside the world area, or UpdateMousePicking selects nothing
        // however well the ray hits.
        g_iMouseX = 320;
        g_iMouseY = 200;
        g_bMouseOverInterface = false;
        // No selection and no repeating attack, so UpdateMousePicking has nothing to keep and must
        // pick anew.
        g_SelectedCharacter = -1;
        g_HeldAttackMode = -1;
        s_AltHeld = false;
        platform::SetKeyHeldSource(AltSource);
        // The three settings are read before the lines below and the tests overwrite them;
        // TearDown writes these copies back.
        m_SavedWorld = g_MapManager.WorldActive;
        m_SavedAutoAttack = GetNewUIOptionWindow()->IsAutoAttack();
        m_SavedHeroTile = g_iHeroGroundTile;
        g_MapManager.WorldActive = 0;
        g_bMouseLeftHeld = g_bMouseLeftPressed = g_bMouseRightHeld = g_bMouseRightPressed = false;
    }
    void TearDown() override {
        platform::SetKeyHeldSource(nullptr);
        g_MapManager.WorldActive = m_SavedWorld;
        GetNewUIOptionWindow()->SetAutoAttack(m_SavedAutoAttack);
        g_iHeroGroundTile = m_SavedHeroTile;
        g_bCastleSiegeInProgress = false;
        // The slots point at OBJECTs that live on a test's stack. They are emptied here because
        // those pointers dangle once the test body has returned.
        for (OPERATE& slot : g_OperateObjects) slot = OPERATE{};
        g_bMouseLeftHeld = g_bMouseLeftPressed = g_bMouseRightHeld = g_bMouseRightPressed = false;
        for (int i = 0; i < MAX_CHARACTERS; ++i) g_Characters[i].Reset();
        for (GROUND_ITEM& item : g_GroundItems) item.Object.Live = 0;
        g_pHero = nullptr;
        g_iSceneState = 0;
        ClearHeroSelections();
    }
    // The cursor ray along x at height z through y = 1000, from x = 0 to x = 2000.
    static void LevelRay(float z) {
        // The ray crosses x 950 to 1050 at constant height, so for a box at (1000, 1000) z alone
        // decides between hit and miss.
        g_vCameraEye[0] = 0.0f;
        g_vCameraEye[1] = 1000.0f;
        g_vCameraEye[2] = z;
        g_MouseRayTarget[0] = 2000.0f;
        g_MouseRayTarget[1] = 1000.0f;
        g_MouseRayTarget[2] = z;
    }
    // The cursor ray straight down through (x, y).
    static void DownRay(float x, float y) {
        g_vCameraEye[0] = g_MouseRayTarget[0] = x;
        g_vCameraEye[1] = g_MouseRayTarget[1] = y;
        g_vCameraEye[2] = 2000.0f;
        g_MouseRayTarget[2] = -1000.0f;
    }
    int m_SavedWorld = 0;
    bool m_SavedAutoAttack = true;
    int m_SavedHeroTile = 0;
};

// The creation table's stronger variants are the ones the picking pass tints, each by its variant.
TEST_F(MousePicking, TheCreationTablesVariantsTakeTheirTints) {
    const struct {
        int type;
        // The expected values include negatives and 1.5, so the tint is compared as stored, with
        // no clamping to 0..1.
        float light[3];
    } cases[] = {{6, {0.2f, 0.2f, 0.2f}}, {4, {-0.4f, -0.4f, -0.4f}}, {8, {0.2f, -0.6f, -0.6f}}, {25, {1.5f, 1.5f, 1.5f}}};
    for (const auto& k : cases) {
        CHARACTER* c = CreateMonsterByType(k.type, 50, 50, 0x400 + k.type);
        ASSERT_NE(c, nullptr);
        // No drawing pass runs in this test to mark the new character as visible, so it is done by
        // hand.
        c->Object.Visible = 1;
        c->Object.Alpha = 1.0f;
        // The returned index is ignored: the call is made for its side effect, the tint it writes
        // to Object.Light.
        PickCharacter(34);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(c->Object.Light[i], k.light[i]) << k.type << " " << i;
        DeleteCharacter(c, &c->Object);
    }
}

TEST_F(MousePicking, TheNearestCharacterWinsAndATieGoesToTheLowerIndex) {
    // The camera is at z = 2000, so 7 is 2000 units away and 5 slightly more, about 2000.02,
    // because of its 10 units sideways. Index 9, raised to z = 100, is 1900 away and wins.
    Put(7, 2, 1000, 1000).Object.Position[2] = 0.0f;
    Put(5, 2, 1010, 1000).Object.Position[2] = 0.0f;
    // Index 9 stands higher, nearer to the camera.
    Put(9, 2, 1000, 1000).Object.Position[2] = 100.0f;
    EXPECT_EQ(PickCharacter(34), 9);
    g_Characters[9].Object.Position[2] = 0.0f;
    // 5 is farther (off to the side), 7 and 9 tie: the lower index.
    EXPECT_EQ(PickCharacter(34), 7);
    // Dying, hidden by buff 27, off the ray, or of another kind: not picked.
    g_Characters[7].Dying = 1;
    g_Characters[9].Object.Buffs.RegisterBuff(27);
    // With 7 dying and 9 carrying the buff, 5 is the last candidate and wins although it is the
    // farthest.
    EXPECT_EQ(PickCharacter(34), 5);
    // All three are of kind 2, which the argument 1 does not accept, while 34 (32 + 2) does.
    EXPECT_EQ(PickCharacter(1), -1);
    // A world may make a character unpickable.
    g_Characters[5].Pickable = 0;
    EXPECT_EQ(PickCharacter(34), -1);
    // Made pickable again first, so that the miss below can come only from the box having left the
    // ray.
    g_Characters[5].Pickable = 1;
    g_Characters[5].Object.Position[0] = 3000.0f;
    PlaceBox(g_Characters[5].Object, 3000, 3000);
    EXPECT_EQ(PickCharacter(34), -1);
}

TEST_F(MousePicking, TheHeroIsPickedOnlyInTheCharacterScene) {
    Put(0, 1, 1000, 1000);
    // Put has reset and refilled slot 0, the slot g_pHero names, so the character under the ray is
    // the hero.
    g_pHero = &g_Characters[0];
    EXPECT_EQ(PickCharacter(1), -1);
    g_iSceneState = 4;
    EXPECT_EQ(PickCharacter(1), 0);
}

TEST_F(MousePicking, AltPicksTheGroundItemFirstTheNormalOrderTheMonster) {
    Put(3, 2, 1000, 1000);
    // The item's box is the same as the monster's, so the ray hits both and the order of the
    // search alone decides.
    PlaceBox(g_GroundItems[12].Object, 1000, 1000);
    UpdateMousePicking();
    EXPECT_EQ(g_SelectedCharacter, 3);
    EXPECT_EQ(g_SelectedItem, -1);
    s_AltHeld = true;
    UpdateMousePicking();
    EXPECT_EQ(g_SelectedItem, 12);
    EXPECT_EQ(g_SelectedCharacter, -1);
    // Without the monster the normal order finds the item too; an NPC comes before it.
    s_AltHeld = false;
    g_Characters[3].Object.Live = 0;
    UpdateMousePicking();
    EXPECT_EQ(g_SelectedItem, 12);
    // The item is still under the ray here, so selecting the NPC shows that it comes earlier in
    // the normal order.
    Put(4, 4, 1000, 1000);
    UpdateMousePicking();
    EXPECT_EQ(g_SelectedNpc, 4);
    EXPECT_EQ(g_SelectedItem, -1);
}

TEST_F(MousePicking, NothingIsPickedOutsideTheWorldArea) {
    // The right edge is asked for and not written as a constant, so the rows fit whatever width is
    // free. Both limits are exclusive: width - 1 and 428 are inside, width and 429 are outside.
    const int width = GetFreeScreenWidth();
    const struct {
        int x, y;
        bool inside;
    } cases[] = {{0, 0, true}, {width - 1, 428, true}, {width, 200, false}, {320, 429, false}, {-1, 200, false}};
    for (const auto& c : cases) EXPECT_EQ(IsCursorInWorldArea(c.x, c.y), c.inside) << c.x << "," << c.y;
    Put(3, 2, 1000, 1000);
    // The ray still goes through the monster; moving the cursor one unit below the area is enough
    // to stop the pick.
    g_iMouseY = 429;
    UpdateMousePicking();
    EXPECT_EQ(g_SelectedCharacter, -1);
    g_iMouseY = 428;
    // With y back at 428 the position is valid again, so this flag is what now holds the pick
    // back.
    g_bMouseOverInterface = true;
    UpdateMousePicking();
    EXPECT_EQ(g_SelectedCharacter, -1);
    g_bMouseOverInterface = false;
    UpdateMousePicking();
    EXPECT_EQ(g_SelectedCharacter, 3);
}

TEST_F(MousePicking, AHoveredPartyRowHoldsTheWorldPickAndTheMembersAreLinked) {
    ASSERT_EQ(::chdir(VASK_BINARY_DIR "/run"), 0);
    ASSERT_TRUE(CNewUISystem::GetInstance()->Create());
    VORN3B::CNewUIManager* manager = CNewUISystem::GetInstance()->GetNewUIManager();
    // Stays empty when the manager already has the window. Otherwise it owns the one created here,
    // and party is just a borrowed pointer in both cases.
    std::unique_ptr<CNewUIPartyListWindow> own;
    auto* party = dynamic_cast<CNewUIPartyListWindow*>(manager->FindUIObj(43));
    if (!party) {
        own.reset(new CNewUIPartyListWindow);
        ASSERT_TRUE(own->Create(manager, 561, 14));
        party = own.get();
    }
    // Fixes the origin for either source of the window, since the row coordinates below are
    // computed from (561, 14).
    party->SetPos(561, 14);
    Put(3, 2, 1000, 1000);
    CHARACTER& friendInView = Put(6, 1, 4000, 4000);
    friendInView.Object.Type = 1129;
    std::strcpy(friendInView.Name, "Toma");
    // The third name lies beyond the party count of 2, so its row must stay at view state 0.
    // "Toma" matches the character in slot 6 and "Gone" matches nobody.
    const char* names[3] = {"Gone", "Toma", "Other"};
    g_iPartyCount = 2;
    for (int i = 0; i < MAX_PARTY_MEMBERS; ++i) {
        std::strcpy(g_PartyList[i].name, i < 3 ? names[i] : "");
        g_PartyList[i].characterIndex = i < 2 ? -2 : -3;
    }
    // Rows are 24 px apart and 77 x 23 big; the ray stays on the monster whatever the cursor says.
    const struct {
        // The second row starts at y = 14 + 24 = 38, so y = 43 is inside it. x = 561 + 77 = 638 is
        // the first column to the right of the rows.
        int x, y;
        bool overRow;
    } cases[] = {{570, 14 + 24 + 5, true}, {570, 20, true}, {561 + 77, 20, false}, {300, 200, false}};
    for (const auto& c : cases) {
        // Set back for each case, so that the -1 and 6 expected below prove that this very run
        // looked the members up.
        for (int i = 0; i < 2; ++i) g_PartyList[i].characterIndex = -2;
        g_iMouseX = c.x;
        g_iMouseY = c.y;
        party->Update();  // the tick that makes the list take the mouse while there is a party
        party->UpdateMouseEvent();
        // Has to be checked before UpdateMousePicking: a hovered row reports the member's index,
        // still -2 at this point, while -1 means that no row is hovered.
        EXPECT_EQ(party->GetHoveredMemberCharacter(), c.overRow ? -2 : -1) << c.x << "," << c.y;
        UpdateMousePicking();
        EXPECT_EQ(g_SelectedCharacter, c.overRow ? -1 : 3) << c.x << "," << c.y;
        // Either way the members were looked for and their view states follow.
        EXPECT_EQ(g_PartyList[0].characterIndex, -1);
        EXPECT_EQ(g_PartyList[1].characterIndex, 6);
        // The view states seen here are 1 for a member looked for and not found, 2 for one found
        // among the characters, and 0 for a row past the party count.
        EXPECT_EQ(party->GetMemberViewState(0), 1);
        EXPECT_EQ(party->GetMemberViewState(1), 2);
        EXPECT_EQ(party->GetMemberViewState(2), 0);
    }
    g_iPartyCount = 0;
    // The fallback window was created with this manager, so it is destroyed before the interface
    // system is released.
    own.reset();
    CNewUISystem::GetInstance()->Release();
    EXPECT_EQ(::chdir(VASK_BINARY_DIR), 0);
}

TEST_F(MousePicking, AnAutomaticAttackKeepsItsLiveMonsterUntilAButtonTheWorldOrADeathDropsIt) {
    // The monster stands far from the ray: only the kept selection can name it.
    CHARACTER& monster = Put(3, 2, 3000, 3000);
    const struct {
        const char* name;
        bool autoAttack;
        int held, world, selected;
        uint8_t kind, dying, heroDying;
        // Points at the one mouse flag the case raises, or is null. The loop lowers the flag again
        // after its checks, so the next case starts with no button down.
        bool* button;
        bool kept;
    } cases[] = {
        {"kept", true, 1, 0, 3, 2, 0, 0, nullptr, true},
        {"a skill attack is kept too", true, 2, 0, 3, 2, 0, 0, nullptr, true},
        {"the option is off", false, 1, 0, 3, 2, 0, 0, nullptr, false},
        {"in Zivad Ivodov", true, 1, 18, 3, 2, 0, 0, nullptr, false},
        {"no attack repeats", true, -1, 0, 3, 2, 0, 0, nullptr, false},
        {"the monster dies", true, 1, 0, 3, 2, 1, 0, nullptr, false},
        {"a player is never kept", true, 1, 0, 3, 1, 0, 0, nullptr, false},
        {"the hero dies", true, 1, 0, 3, 2, 0, 1, nullptr, false},
        {"left held", true, 1, 0, 3, 2, 0, 0, &g_bMouseLeftHeld, false},
        {"left pressed", true, 1, 0, 3, 2, 0, 0, &g_bMouseLeftPressed, false},
        {"right held", true, 1, 0, 3, 2, 0, 0, &g_bMouseRightHeld, false},
        {"right pressed", true, 1, 0, 3, 2, 0, 0, &g_bMouseRightPressed, false},
        {"an index past the table", true, 1, 0, 401, 2, 0, 0, nullptr, false},
    };
    for (const auto& c : cases) {
        GetNewUIOptionWindow()->SetAutoAttack(c.autoAttack);
        g_MapManager.WorldActive = c.world;
        monster.Object.Kind = c.kind;
        monster.Dying = c.dying;
        g_pHero->Dying = c.heroDying;
        if (c.button) *c.button = true;
        // Selection and attack mode are written for each case because a dropping case leaves both
        // at -1. Once dropped, the selection stays at -1, as the ray finds no character to replace
        // it.
        g_SelectedCharacter = c.selected;
        g_HeldAttackMode = c.held;
        UpdateMousePicking();
        EXPECT_EQ(g_SelectedCharacter, c.kept ? c.selected : -1) << c.name;
        EXPECT_EQ(g_HeldAttackMode, c.kept ? c.held : -1) << c.name;
        if (c.button) *c.button = false;
    }
}

TEST_F(MousePicking, ASupportSkillOfClass0Or2PicksThePlayerBeforeTheMonster) {
    std::unique_ptr<HeroAttributes> attributes(new HeroAttributes());
    // The local attributes die with the test, so the global pointer has to be put back at the end.
    HeroAttributes* saved = g_HeroAttributes;
    g_HeroAttributes = attributes.get();
    Put(3, 2, 1000, 1000);
    // Player and monster stand on the same spot, where the tie would go to the lower index 3.
    // Picking 4 therefore shows that players were searched first.
    Put(4, 1, 1000, 1000);
    // The hero's skill is read through this slot, so each case puts its skill into skills[6].
    g_pHero->SkillSlot = 6;
    const struct {
        // The case 8 | 2 = 10 behaves like class 2, so the higher bit must not take part in the
        // comparison.
        uint8_t heroClass;
        uint16_t skill;
        int picked;
    } cases[] = {{0, 15, 4}, {2, 423, 4}, {8 | 2, 26, 4}, {1, 15, 3}, {3, 15, 3}, {0, 14, 3},
                 {0, 17, 3}, {0, 403, 4}, {0, 405, 3}, {0, 424, 3}};
    for (const auto& c : cases) {
        g_pHero->Class = c.heroClass;
        attributes->skills[6] = c.skill;
        g_SelectedCharacter = -1;
        UpdateMousePicking();
        EXPECT_EQ(g_SelectedCharacter, c.picked) << "class " << int(c.heroClass) << " skill " << c.skill;
    }
    g_HeroAttributes = saved;
}

TEST_F(MousePicking, FourModelsReachBeyondTheirBoxes) {
    // The box stands on (1000, 1000): x 950..1050, z 0..150.
    const struct {
        int model;
        bool level;  // a level ray at height z, else a ray straight down at x
        float at;
        bool picked;
    } cases[] = {
        {1, true, 100, true},       {1, true, 200, false},      {1079, true, 100, false},
        {1079, true, 400, true},    {1079, true, 460, false},   {728, true, 300, true},
        {729, true, 300, true},     {728, true, 100, false},    {1077, true, 330, true},
        {1077, true, 80, false},    {1077, false, 860, true},   {1077, false, 840, false},
        {1077, false, 1040, true},  {1077, false, 1060, false}, {1, false, 940, false},
    };
    // The box is placed once and only the model changes between rows, so the expectations hold
    // only if a pick leaves the stored box alone. The last row shows it: model 1 is missed at x =
    // 940, although model 1077 was hit at 860 just before.
    CHARACTER& c = Put(3, 2, 1000, 1000);
    for (const auto& row : cases) {
        c.Object.Type = row.model;
        if (row.level) LevelRay(row.at);
        else DownRay(row.at, 1000.0f);
        EXPECT_EQ(PickCharacter(34), row.picked ? 3 : -1) << row.model << (row.level ? " at z " : " at x ") << row.at;
    }
}

TEST_F(MousePicking, InWorld2ACharacterOnTexture3NeedsTheHeroOnTexture3Or11) {
    CHARACTER& c = Put(3, 2, 1050, 1020);  // tile (10, 10)
    // A tile is 100 units wide, so 1050 and 1020 both give 10, and the index is 10 * 256 + 10 =
    // 2570.
    const int tile = 10 * 256 + 10;
    const uint8_t savedTexture = g_TerrainLayer1[tile];
    // The box covers x 1000 to 1100, so the default ray at x = 1000 would run along its edge; this
    // one goes through the middle.
    DownRay(1050.0f, 1020.0f);
    const struct {
        int world, texture, heroTexture;
        bool picked;
    } cases[] = {{2, 3, 0, false}, {2, 3, 3, true},  {2, 3, 11, true}, {2, 3, 10, false},
                 {2, 3, 12, false}, {2, 4, 0, true}, {2, 2, 0, true},  {1, 3, 0, true}, {3, 3, 0, true}};
    for (const auto& row : cases) {
        g_MapManager.WorldActive = row.world;
        g_TerrainLayer1[tile] = static_cast<uint8_t>(row.texture);
        // The hero's texture is set directly, without moving him. The values 10 and 12 on either
        // side of 11 show that 11 is matched exactly and not as part of a range.
        g_iHeroGroundTile = row.heroTexture;
        EXPECT_EQ(PickCharacter(34), row.picked ? 3 : -1)
            << "world " << row.world << " texture " << row.texture << " hero on " << row.heroTexture;
    }
    // The fixture does not save the terrain layer, so the test restores its tile itself.
    g_TerrainLayer1[tile] = savedTexture;
    (void)c;
}

TEST_F(MousePicking, TheFirstOperateObjectUnderTheCursorWinsButNoneDuringASiegeInWorld30) {
    OBJECT seats[3];
    for (int i = 0; i < 3; ++i) {
        seats[i].Reset();
        PlaceBox(seats[i], 1000, 1000);
        seats[i].HiddenMesh = -1;
    }
    g_OperateObjects[5] = {true, &seats[0]};
    g_OperateObjects[9] = {true, &seats[1]};
    // Slot 2 comes before 5 and its object is under the ray too, so it would win if the flag were
    // not looked at.
    g_OperateObjects[2] = {false, &seats[2]};  // an empty slot keeps no object
    const struct {
        const char* name;
        bool siege;
        int world;
        uint8_t firstVisible;
        int firstHidden;
        int picked;
    } cases[] = {
        {"the lower slot", false, 0, 1, -1, 5},
        {"a whole hidden model is still picked", false, 0, 1, -2, 5},
        {"an object out of view is passed over", false, 0, 0, -1, 9},
        {"a siege in world 30", true, 30, 1, -1, -1},
        {"a siege elsewhere", true, 31, 1, -1, 5},
        {"world 30 without a siege", false, 30, 1, -1, 5},
    };
    for (const auto& c : cases) {
        g_bCastleSiegeInProgress = c.siege;
        g_MapManager.WorldActive = c.world;
        // Changes only the object in slot 5. The one in slot 9 stays visible, which is why 9 is
        // the answer when the first is out of view.
        seats[0].Visible = c.firstVisible;
        seats[0].HiddenMesh = c.firstHidden;
        EXPECT_EQ(PickOperateObject(), c.picked) << c.name;
    }
    // The chosen one is lit up, the others dimmed; a hidden model is not repainted.
    g_bCastleSiegeInProgress = false;
    g_MapManager.WorldActive = 0;
    seats[0].Visible = 1;
    seats[0].HiddenMesh = -1;
    seats[1].HiddenMesh = -2;
    // A marker value unlike the 1.5 written to the chosen object: finding it unchanged afterwards
    // proves that nothing was written to the hidden model.
    seats[1].Light[0] = 9.0f;
    EXPECT_EQ(PickOperateObject(), 5);
    EXPECT_FLOAT_EQ(seats[0].Light[0], 1.5f);
    EXPECT_FLOAT_EQ(seats[1].Light[0], 9.0f);
    // Nothing under the cursor.
    DownRay(3000.0f, 3000.0f);
    EXPECT_EQ(PickOperateObject(), -1);
}

}  // namespace
