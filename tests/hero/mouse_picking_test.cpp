// Mouse picking: the cursor ray against character and ground-item boxes, in the normal and the
// Alt order, nearest by camera distance, only inside the world area.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <unistd.h>

#include "core/camera.h"
#include "core/mouse_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "hero/hero_control.h"
#include "hero/mouse_picking.h"
#include "platform/window.h"
#include "data/party_list.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/party_list_window.h"
#include "world/ground_items.h"
#include "world/terrain_render.h"

namespace {

bool s_AltHeld = false;
bool AltSource(int key) { return key == 0x12 && s_AltHeld; }

// A 100-unit box standing on (x, y).
void PlaceBox(OBJECT& o, float x, float y) {
    o.Live = o.Visible = 1;
    o.Alpha = 1.0f;
    o.Position[0] = x;
    o.Position[1] = y;
    o.Position[2] = 0.0f;
    const float box[4][3] = {{x - 50, y - 50, 0}, {100, 0, 0}, {0, 100, 0}, {0, 0, 150}};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k) o.CollisionBox[i][k] = box[i][k];
}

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
        for (int i = 0; i < MAX_CHARACTERS; ++i) g_Characters[i].Reset();
        for (GROUND_ITEM& item : g_GroundItems) item.Object.Live = 0;
        g_pHero = &g_Characters[0];
        g_iSceneState = 5;
        // A ray straight down through (1000, 1000) from a camera above it.
        g_vCameraEye[0] = 1000.0f;
        g_vCameraEye[1] = 1000.0f;
        g_vCameraEye[2] = 2000.0f;
        g_MouseRayTarget[0] = 1000.0f;
        g_MouseRayTarget[1] = 1000.0f;
        g_MouseRayTarget[2] = -1000.0f;
        g_iMouseX = 320;
        g_iMouseY = 200;
        g_bMouseOverInterface = false;
        g_SelectedCharacter = -1;
        g_HeldAttackMode = -1;
        s_AltHeld = false;
        platform::SetKeyHeldSource(AltSource);
    }
    void TearDown() override {
        platform::SetKeyHeldSource(nullptr);
        for (int i = 0; i < MAX_CHARACTERS; ++i) g_Characters[i].Reset();
        for (GROUND_ITEM& item : g_GroundItems) item.Object.Live = 0;
        g_pHero = nullptr;
        g_iSceneState = 0;
        ClearHeroSelections();
    }
};

TEST_F(MousePicking, TheNearestCharacterWinsAndATieGoesToTheLowerIndex) {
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
    EXPECT_EQ(PickCharacter(34), 5);
    EXPECT_EQ(PickCharacter(1), -1);
    // A world may make a character unpickable.
    g_Characters[5].Pickable = 0;
    EXPECT_EQ(PickCharacter(34), -1);
    g_Characters[5].Pickable = 1;
    g_Characters[5].Object.Position[0] = 3000.0f;
    PlaceBox(g_Characters[5].Object, 3000, 3000);
    EXPECT_EQ(PickCharacter(34), -1);
}

TEST_F(MousePicking, TheHeroIsPickedOnlyInTheCharacterScene) {
    Put(0, 1, 1000, 1000);
    g_pHero = &g_Characters[0];
    EXPECT_EQ(PickCharacter(1), -1);
    g_iSceneState = 4;
    EXPECT_EQ(PickCharacter(1), 0);
}

TEST_F(MousePicking, AltPicksTheGroundItemFirstTheNormalOrderTheMonster) {
    Put(3, 2, 1000, 1000);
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
    Put(4, 4, 1000, 1000);
    UpdateMousePicking();
    EXPECT_EQ(g_SelectedNpc, 4);
    EXPECT_EQ(g_SelectedItem, -1);
}

TEST_F(MousePicking, NothingIsPickedOutsideTheWorldArea) {
    const int width = GetFreeScreenWidth();
    const struct {
        int x, y;
        bool inside;
    } cases[] = {{0, 0, true}, {width - 1, 428, true}, {width, 200, false}, {320, 429, false}, {-1, 200, false}};
    for (const auto& c : cases) EXPECT_EQ(IsCursorInWorldArea(c.x, c.y), c.inside) << c.x << "," << c.y;
    Put(3, 2, 1000, 1000);
    g_iMouseY = 429;
    UpdateMousePicking();
    EXPECT_EQ(g_SelectedCharacter, -1);
    g_iMouseY = 428;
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
    std::unique_ptr<CNewUIPartyListWindow> own;
    auto* party = dynamic_cast<CNewUIPartyListWindow*>(manager->FindUIObj(43));
    if (!party) {
        own.reset(new CNewUIPartyListWindow);
        ASSERT_TRUE(own->Create(manager, 561, 14));
        party = own.get();
    }
    party->SetPos(561, 14);
    Put(3, 2, 1000, 1000);
    CHARACTER& friendInView = Put(6, 1, 4000, 4000);
    friendInView.Object.Type = 1129;
    std::strcpy(friendInView.Name, "Toma");
    const char* names[3] = {"Gone", "Toma", "Other"};
    g_iPartyCount = 2;
    for (int i = 0; i < MAX_PARTY_MEMBERS; ++i) {
        std::strcpy(g_PartyList[i].name, i < 3 ? names[i] : "");
        g_PartyList[i].characterIndex = i < 2 ? -2 : -3;
    }
    // Rows are 24 px apart and 77 x 23 big; the ray stays on the monster whatever the cursor says.
    const struct {
        int x, y;
        bool overRow;
    } cases[] = {{570, 14 + 24 + 5, true}, {570, 20, true}, {561 + 77, 20, false}, {300, 200, false}};
    for (const auto& c : cases) {
        for (int i = 0; i < 2; ++i) g_PartyList[i].characterIndex = -2;
        g_iMouseX = c.x;
        g_iMouseY = c.y;
        party->UpdateMouseEvent();
        EXPECT_EQ(party->GetHoveredMemberIndex(), c.overRow ? -2 : -1) << c.x << "," << c.y;
        UpdateMousePicking();
        EXPECT_EQ(g_SelectedCharacter, c.overRow ? -1 : 3) << c.x << "," << c.y;
        // Either way the members were looked for and their view states follow.
        EXPECT_EQ(g_PartyList[0].characterIndex, -1);
        EXPECT_EQ(g_PartyList[1].characterIndex, 6);
        EXPECT_EQ(party->GetMemberViewState(0), 1);
        EXPECT_EQ(party->GetMemberViewState(1), 2);
        EXPECT_EQ(party->GetMemberViewState(2), 0);
    }
    g_iPartyCount = 0;
    own.reset();
    CNewUISystem::GetInstance()->Release();
    EXPECT_EQ(::chdir(VASK_BINARY_DIR), 0);
}

}  // namespace
