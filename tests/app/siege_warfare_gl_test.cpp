// The siege battle frame in the running client, drawn from the sample pictures and read back: the map
// under the frame, the hero's yellow dot, the side colours of the others, a group's marker, the
// opacity; the observer's grey dots, the commander's members and command column; nothing elsewhere.
#include <memory>
#include <vector>

#include "core/mouse_state.h"
#include "assets/scene_textures.h"
#include "core/language_helper.h"
#include "data/object_records.h"
#include "data/skill_table.h"
#include "data/world_number.h"
#include "support/game_window_gl.h"
#include "ui/windows/siege/siege_war_frames.h"
#include "ui/windows/siege/siege_warfare.h"
#include "world_modules/castle_siege_state.h"

namespace {

// The frame stands at (486, 234), its map at (511, 262); the hero at tile (128, 128) scrolls the view
// by 64 both ways, so a tile (x, y) is drawn at (x + 447, 454 - y).
constexpr int kHero = 0;
int MapX(int tileX) { return tileX + 447; }
int MapY(int tileY) { return 454 - tileY; }

class SiegeWarfareGl : public GameWindowGlTest {
protected:
    SiegeWarfareGl() : GameWindowGlTest("siegegl") {}
    void SetUp() override {
        GameWindowGlTest::SetUp();
        m_SavedHero = g_pHero;
        for (int i = 0; i < 4; ++i) m_Saved[i] = g_Characters[i];
        m_SavedWorld = g_MapManager.WorldActive;
        m_SavedSiege = g_bCastleSiegeInProgress;
        g_MapManager.WorldActive = 30;
        g_pHero = &g_Characters[kHero];
        Place(kHero, 1, 128, 128, 15);
        g_pHero->MarkKind = 7;
        g_pHero->GuildStatus = 0x20;
        // The timer and the numbers are laid out by the language helper that start-up makes.
        if (!GetLanguageHelper()) m_pLanguage = new CLanguageHelper("Eng");
    }
    void TearDown() override {
        delete m_pLanguage;
        if (CNewUISiegeWarfare* w = GetNewUISiegeWarfare()) w->ResetState();
        for (int i = 0; i < 4; ++i) g_Characters[i] = m_Saved[i];
        g_pHero = m_SavedHero;
        g_bCastleSiegeInProgress = m_SavedSiege;
        g_MapManager.WorldActive = m_SavedWorld;
        GameWindowGlTest::TearDown();
    }
    static void Place(int index, int kind, int x, int y, int buff) {
        CHARACTER& c = g_Characters[index];
        c.Object.Live = 1;
        c.Object.Kind = static_cast<uint8_t>(kind);
        c.Object.Buffs.ClearBuffs();
        if (buff) c.Object.Buffs.RegisterBuff(buff);
        c.PositionX = x, c.PositionY = y;
    }
    // The frame the hero's place gives, updated and drawn once.
    CNewUISiegeWarfare* OpenFrame(CNewUISystem** ui) {
        OpenClientWindow();
        if (HasFatalFailure()) return nullptr;
        *ui = CreateGameWindows();
        CNewUISiegeWarfare* w = *ui ? GetNewUISiegeWarfare() : nullptr;
        if (!w) return nullptr;
        OpenFontTextures();  // the text strip texture, as the client's start-up loads it
        w->SetHeroGuildInfo(g_pHero);
        w->InitState();
        w->Update();
        return w;
    }
    // The middle of the 3 x 3 dot at a tile is of the colour.
    static bool DotOf(int tileX, int tileY, int r, int g, int b) {
        return Count(Read(MapX(tileX) + 1, MapY(tileY) + 1, 1, 1), r, g, b, 40) == 1;
    }
    CLanguageHelper* m_pLanguage = nullptr;
    CHARACTER* m_SavedHero = nullptr;
    CHARACTER m_Saved[4];
    int m_SavedWorld = -1;
    bool m_SavedSiege = false;
};

TEST_F(SiegeWarfareGl, ASoldierSeesTheMapHisSideInGreenTheOthersInRedAndAMarkerThatFades) {
    SKIP_WITHOUT_DISPLAY();
    Place(1, 1, 140, 128, 15);  // his side
    Place(2, 1, 116, 128, 16);  // the other side
    Place(3, 4, 128, 140, 0);   // an NPC
    CNewUISystem* ui = nullptr;
    CNewUISiegeWarfare* w = OpenFrame(&ui);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->GetPanelKind(), CNewUISiegeWarfare::PANEL_SOLDIER);
    const uint8_t order[4] = {0, 150, 150, 0};
    w->SetCastleState(order);
    RenderFrame(ui);
    EXPECT_TRUE(DotOf(128, 128, 255, 255, 0)) << "the hero";
    EXPECT_TRUE(DotOf(140, 128, 0, 255, 0));
    EXPECT_TRUE(DotOf(116, 128, 204, 0, 0));
    EXPECT_TRUE(DotOf(128, 140, 255, 0, 255));
    // Between the dots the siege world's map (a green checker) shows through the frame's hole.
    const std::vector<uint8_t> map = Read(MapX(100), MapY(100), 12, 12);
    int green = 0;
    for (size_t i = 0; i + 3 < map.size(); i += 4) green += map[i + 1] > map[i] + 20 && map[i + 1] > map[i + 2] + 20;
    EXPECT_GT(green * 4, static_cast<int>(map.size() / 4) * 3);
    // The marker's attack icon left of and above its tile.
    const std::vector<uint8_t> icon = Read(MapX(150) - 6, MapY(150) - 6, 8, 8);
    EXPECT_GT(Count(icon, 192, 83, 110, 70), 0) << "the attack icon";
    // The frame's face outside the map; at half opacity it is darker.
    const std::vector<uint8_t> face = Read(492, 300, 10, 10);
    const int faceBefore = Count(face, 90, 70, 50, 30);
    EXPECT_GT(faceBefore, 0);
    for (int step = 0; step < 5; ++step) {
        g_iMouseX = 486 + 58 + 5, g_iMouseY = 234 + 4 + 5;
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, true);
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, false);
        w->UpdateMouseEvent();
        CKeyStateTable::GetInstance().Clear();
    }
    ASSERT_LT(w->GetPanel()->GetOpacity(), 0.51f);
    RenderFrame(ui);
    EXPECT_LT(Count(Read(492, 300, 10, 10), 90, 70, 50, 30), faceBefore / 4) << "the frame fades with its opacity";
    EXPECT_TRUE(DotOf(140, 128, 0, 128, 0)) << "the dots too";

    g_MapManager.WorldActive = 0;
    RenderFrame(ui);
    EXPECT_TRUE(Untouched(486, 234, 154, 162)) << "outside the siege world nothing is drawn";
}

TEST_F(SiegeWarfareGl, TheObserverSeesGreyDotsAndTheCommanderHisMembersAndTheCommandColumn) {
    SKIP_WITHOUT_DISPLAY();
    Place(1, 1, 140, 128, 15);
    g_pHero->GuildStatus = 255;
    CNewUISystem* ui = nullptr;
    CNewUISiegeWarfare* w = OpenFrame(&ui);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->GetPanelKind(), CNewUISiegeWarfare::PANEL_OBSERVER);
    RenderFrame(ui);
    EXPECT_TRUE(DotOf(140, 128, 204, 204, 204)) << "every other character is grey";

    g_pHero->GuildStatus = 0x80;
    w->ResetState();
    w->SetHeroGuildInfo(g_pHero);
    w->InitState();
    w->Update();
    ASSERT_EQ(w->GetPanelKind(), CNewUISiegeWarfare::PANEL_COMMANDER);
    w->AddMarker(1, 110, 140);
    auto* commander = static_cast<VORN3B::CNewUISiegeWarCommander*>(w->GetPanel());
    VORN3B::CNewUIButton& group = commander->GetGroupButton(1);
    g_iMouseX = group.GetX() + 3, g_iMouseY = group.GetY() + 3;
    CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, true);
    CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, false);
    w->UpdateMouseEvent();
    CKeyStateTable::GetInstance().Clear();
    ASSERT_EQ(commander->GetSelectedGroup(), 1);
    g_iMouseX = g_iMouseY = 0;
    RenderFrame(ui);
    EXPECT_TRUE(DotOf(110, 140, 0, 255, 255)) << "a member of kind 1";
    EXPECT_FALSE(DotOf(140, 128, 0, 255, 0)) << "his side is no character dot in the commander's frame";
    // The command column beside group 2: the defence icon tints the right of its row blue (the
    // sample icon fades in from the left); the bare button face above it has no such blue.
    const int gx = 486, gy = 234 + 5 + 22;
    const auto blue = [](const std::vector<uint8_t>& rgba) {
        int n = 0;
        for (size_t i = 0; i + 3 < rgba.size(); i += 4) n += rgba[i + 2] > rgba[i] + 30;
        return n;
    };
    EXPECT_GT(blue(Read(gx + 44, gy + 28, 6, 8)), 0);
    EXPECT_EQ(blue(Read(gx + 44, gy + 23, 6, 2)), 0);
}

TEST_F(SiegeWarfareGl, TheBattleShowsTheTimerAndASkillIconTintedRedUntilTheKillsReachItsRequirement) {
    SKIP_WITHOUT_DISPLAY();
    std::unique_ptr<SkillInfo[]> skills(new SkillInfo[MAX_SKILLS]());
    SkillInfo* saved = g_SkillInfo;
    g_SkillInfo = skills.get();
    g_SkillInfo[67].requiredCount = 5;
    g_bCastleSiegeInProgress = true;
    g_pHero->KillCount = 4;
    CNewUISystem* ui = nullptr;
    CNewUISiegeWarfare* w = OpenFrame(&ui);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->GetPanel()->IsSkillPanelShown()) << "the battle already runs: the sergeant's skills";
    ASSERT_EQ(g_pHero->KillSkill, 67);
    w->SetTimeLeft(1, 5);
    w->Update();
    // The icon of skill 67, the sheet's eleventh cell, at the panel's icon place (538, 202).
    const auto greenOfIcon = [] {
        const std::vector<uint8_t> icon = Read(540, 206, 16, 20);
        long g = 0;
        for (size_t i = 1; i < icon.size(); i += 4) g += icon[i];
        return g / static_cast<long>(icon.size() / 4);
    };
    // The timer's light text over the dark time box (whose lightest edge stays far below it).
    const auto timeText = [] {
        const std::vector<uint8_t> box = Read(506, 396, 134, 28);
        int n = 0;
        for (size_t i = 0; i + 3 < box.size(); i += 4) n += box[i] + box[i + 1] + box[i + 2] > 360;
        return n;
    };
    RenderFrame(ui);
    const long tinted = greenOfIcon();
    EXPECT_GT(timeText(), 0) << "the time left in its box";
    g_pHero->KillCount = 5;
    RenderFrame(ui);
    const long plain = greenOfIcon();
    EXPECT_LT(tinted * 10, plain * 7) << "red while a kill short: green at half";
    g_bCastleSiegeInProgress = false;
    w->OnSiegeEnd();
    RenderFrame(ui);
    EXPECT_TRUE(Untouched(520, 183, 110, 40)) << "the panel goes with the battle";
    EXPECT_EQ(timeText(), 0) << "and the timer";
    g_SkillInfo = saved;
}

}  // namespace
