// The game scene's windows as every folder registers them: the creation order with ids, depths and key
// orders, the helper's and the in-game shop's windows among the windows' own.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "helper/new_ui_macro.h"
#include "platform/window.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/framework_fixture.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/hud/buff_window.h"

namespace {

using framework_test::FrameworkTest;
using VORN3B::CNewUIEmptyWindow;
using VORN3B::CNewUIObj;

struct Entry {
    int id;
    float depth;
    float keyOrder;
};

// Start-up's windows, then the game scene's in their creation order; the bottom frame's quick-slot
// models bring the 3D camera of depth 11, the inventory's item models the one of depth 5.5 and the shop's
// package models the one of depth 10.09 (id -1 here: not windows of their own).
const Entry kCreationOrder[] = {
    {41, 6.1f, 8.0f},   {42, 6.05f, 8.0f},  {35, 10.5f, 10.0f}, {47, 1.91f, 3.0f},  {49, 10.7f, 10.0f},
    {33, 6.2f, 9.0f},   {85, 1.0f, 1.0f},   {54, 10.6f, 2.9f},  {-1, 11.0f, 3.0f},  {55, 5.2f, 3.0f},   {1, 6.0f, 3.0f},
    {13, 4.2f, 3.0f},   {-1, 5.5f, 3.0f},   {12, 4.55f, 3.0f},  {11, 2.3f, 3.0f},   {9, 3.4f, 3.0f},    {23, 5.0f, 3.0f},
    {22, 5.0f, 3.0f},   {24, 5.0f, 3.0f},   {25, 5.0f, 3.0f},   {8, 2.2f, 3.0f},    {6, 4.5f, 3.0f},
    {21, 4.3f, 3.0f},   {14, 3.2f, 3.0f},   {15, 3.2f, 3.0f},   {16, 5.1f, 3.0f},   {4, 3.3f, 3.0f},
    {3, 2.4f, 3.0f},    {43, 5.4f, 3.0f},   {5, 3.1f, 3.0f},    {20, 4.1f, 3.0f},   {19, 4.0f, 3.0f},
    {44, 1.2f, 3.0f},   {7, 2.1f, 3.0f},    {29, 10.1f, 3.0f},  {40, 1.92f, 9.1f},  {45, 1.3f, 3.0f},
    {46, 1.8f, 3.0f},   {10, 4.6f, 3.0f},   {26, 5.0f, 3.0f},   {34, 10.4f, 10.0f}, {48, 4.3f, 3.0f},
    {36, 8.3f, 10.0f},  {37, 6.5f, 10.0f},  {38, 6.6f, 10.0f},  {39, 2.0f, 10.0f},  {2, 8.3f, 3.0f},
    {50, 1.1f, 3.0f},   {52, 1.0f, 3.0f},   {53, 1.6f, 3.0f},   {56, 3.5f, 3.0f},   {57, 0.95f, 3.0f},
    {30, 10.3f, 3.0f},  {31, 1.5f, 3.0f},   {32, 10.2f, 3.0f},  {51, 1.4f, 3.0f},   {58, 8.1f, 3.0f},
    {73, 8.1f, 3.0f},   {59, 3.4f, 3.0f},   {60, 3.4f, 3.0f},   {61, 4.2f, 3.0f},   {62, 4.2f, 3.0f},
    {63, 5.0f, 3.0f},   {64, 5.0f, 3.0f},   {65, 5.0f, 3.0f},   {66, 10.08f, 3.0f}, {-1, 10.09f, 3.0f}, {67, 5.0f, 3.0f},
    {68, 1.2f, 3.0f},   {74, 3.1f, 3.0f},   {69, 3.1f, 3.0f},   {70, 3.1f, 3.0f},   {71, 1.2f, 3.0f},
    {72, 1.2f, 3.0f},   {75, 4.2f, 3.0f},   {76, 5.0f, 3.0f},   {80, 3.4f, 3.4f},   {81, 2.3f, 3.0f},
    {82, 1.3f, 3.0f},   {83, 1.3f, 3.0f},   {84, 4.2f, 3.0f},
};

int IdOf(CNewUIObj* w) {
    if (auto* frame = dynamic_cast<CNewUIEmptyWindow*>(w)) return frame->GetInterfaceId();
    return w == VORN3B::CNewUIMessageBoxMng::GetInstance() ? 49 : -1;
}

TEST_F(FrameworkTest, CreatesEveryGameSceneWindowInItsOrderWithItsDepthAndKeyOrder) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    EXPECT_EQ(ui->GetNewUIWindow(13), nullptr);
    ASSERT_TRUE(ui->CreateMainSceneWindows());
    const std::vector<CNewUIObj*> order = ui->GetNewUIManager()->GetWindows();
    ASSERT_EQ(order.size(), std::size(kCreationOrder));
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE("place " + std::to_string(i));
        EXPECT_EQ(IdOf(order[i]), kCreationOrder[i].id);
        EXPECT_FLOAT_EQ(order[i]->GetLayerDepth(), kCreationOrder[i].depth);
        EXPECT_FLOAT_EQ(order[i]->GetKeyEventOrder(), kCreationOrder[i].keyOrder);
        if (kCreationOrder[i].id != -1) { EXPECT_EQ(ui->GetNewUIManager()->FindUIObj(kCreationOrder[i].id), order[i]); }
    }
    // After a tick the update pass has left the windows by depth: the buff row lowest, then the name
    // window and the key shortcuts; the bottom frame, the message-box manager and the frame's 3D camera
    // on top.
    ui->Update();
    const std::vector<CNewUIObj*>& byDepth = ui->GetNewUIManager()->GetWindows();
    EXPECT_EQ(IdOf(byDepth[0]), 57);
    EXPECT_EQ((std::set<int>{IdOf(byDepth[1]), IdOf(byDepth[2])}), (std::set<int>{52, 85}));
    EXPECT_EQ(IdOf(byDepth[byDepth.size() - 3]), 54);
    EXPECT_EQ(IdOf(byDepth[byDepth.size() - 2]), 49);
    EXPECT_FLOAT_EQ(byDepth.back()->GetLayerDepth(), 11.0f);
    // Released: every window has left the manager; the start-up windows stay.
    ui->ReleaseMainSceneWindows();
    EXPECT_EQ(ui->GetNewUIManager()->GetWindows().size(), 5u);
    EXPECT_EQ(ui->GetNewUIWindow(13), nullptr);
}

TEST_F(FrameworkTest, TheHelperSubWindowsFourSlidersFollowTheWindow) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_TRUE(ui->CreateMainSceneWindows());
    CNewUIMacroSub* sub = ui->GetNewUIMacroSub();
    ASSERT_NE(sub, nullptr);
    // Party heal, potion, then self-heal and drain life sharing one place on their own pages.
    const int tops[MACRO_SLIDERS] = {104, 78, 140, 140};
    for (int i = 0; i < MACRO_SLIDERS; ++i) {
        const CUISliderBar& slider = sub->GetSlider(i);
        EXPECT_EQ(slider.X, 260 + 33) << i;
        EXPECT_EQ(slider.Width, 124);
        EXPECT_EQ(slider.Steps, 10);
        EXPECT_EQ(slider.Minimum, 1);
        EXPECT_EQ(slider.BarImage, TEXTURE_MACRO_SLIDER_BAR);
        EXPECT_EQ(slider.Y, tops[i]) << i;
    }
    sub->SetPos(100, 20);
    EXPECT_EQ(sub->GetSlider(3).X, 133);
    sub->SetSliderValue(2, 7);
    sub->SetSliderValue(4, 9);
    EXPECT_EQ(sub->GetSliderValue(2), 7);
    EXPECT_EQ(sub->GetSliderValue(4), 0);
    ui->ReleaseMainSceneWindows();
}

// The helper's sub window closed by Esc, by its close button or by its save button leaves the
// buff row where the free width puts it without the sub window.
TEST_F(FrameworkTest, TheHelperSubWindowClosedAnyWayGivesTheBuffRowItsPlaceBack) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    ASSERT_TRUE(ui->CreateMainSceneWindows());
    CNewUIMacroSub* sub = ui->GetNewUIMacroSub();
    CNewUIBuffWindow* buffs = GetNewUIBuffWindow();
    ASSERT_NE(sub, nullptr);
    ASSERT_NE(buffs, nullptr);
    ui->Show(80);
    const int besideHelper = buffs->GetX();
    const struct {
        const char* how;
        std::function<void()> close;
    } cases[] = {
        {"Esc", [sub] {
             CKeyStateTable::GetInstance().StepKey(platform::VK_ESCAPE, true);
             EXPECT_FALSE(sub->UpdateKeyEvent());
             CKeyStateTable::GetInstance().Clear();
         }},
        {"close button", [sub] { sub->Close(); }},
        {"save button", [sub] { sub->SaveAndClose(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        ui->Show(81);
        ASSERT_NE(buffs->GetX(), besideHelper) << "the sub window takes more room";
        c.close();
        EXPECT_FALSE(ui->IsVisible(81));
        EXPECT_EQ(buffs->GetX(), besideHelper);
    }
    ui->HideAll();
    ui->ReleaseMainSceneWindows();
}

}  // namespace
