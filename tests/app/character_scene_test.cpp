// The character scene's own choice of character: Enter takes the character under the cursor, a
// blocked character is refused with message 132, a click elsewhere clears the choice.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "app/login_scene.h"
#include "core/camera.h"
#include "core/mouse_state.h"
#include "core/screen_size.h"
#include "core/scene_state.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "effects/particles/particle_pool.h"
#include "receive/map_server.h"
#include "hero/hero_control.h"
#include "ui/framework/key_state_table.h"
#include "ui/login/char_sel_main_win.h"
#include "ui/login/login_fixture.h"
#include "ui/login/ui_mng.h"

using namespace login_test;

namespace {

class CharacterSceneTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        if (HasFatalFailure()) return;
        g_iSceneState = 4;
        g_iSceneStep = 51;
        g_bCharacterSceneInit = true;  // the stage itself is not needed here
        m_bSavedActive = g_bWindowActive;
        g_bWindowActive = true;
        // A cursor left over a stage place would light the character there on the next pick.
        m_iSavedMouseX = g_iMouseX;
        m_iSavedMouseY = g_iMouseY;
        g_iMouseX = g_iMouseY = 0;
        CKeyStateTable::GetInstance().Clear();
        // Records an earlier scene left drawn would be repainted by the picking pass, and one it left
        // live in slot 3 or 4 would be a fourth character of this list.
        for (int i = 0; i < 5; ++i) g_Characters[i].Object.Visible = g_Characters[i].Object.Live = 0;
        const char* names[3] = {"Tamsin", "Ulric", "Vesna"};
        for (int i = 0; i < 3; ++i) {
            g_Characters[i].Object.Live = true;
            std::strcpy(g_Characters[i].Name, names[i]);
            g_Characters[i].Level = static_cast<uint16_t>(10 + i);
            g_Characters[i].ControlFlags = 0;
            g_Characters[i].DeleteCountdown = -128;  // as a created record: never counted down
        }
        g_Characters[1].ControlFlags = 0x01;
        m_pSavedHero = g_HeroAttributes;
        m_Hero.reset(new HeroAttributes());
        g_HeroAttributes = m_Hero.get();
        GetUIMng().CreateCharacterScene();
    }
    void TearDown() override {
        for (int i = 0; i < 5; ++i) g_Characters[i].Object.Live = false;
        g_bCharacterSceneInit = false;
        g_iSceneStep = 0;
        g_SelectedCharacter = -1;
        g_SelectedCharacterSlot = -1;
        g_HeroAttributes = m_pSavedHero;
        CKeyStateTable::GetInstance().Clear();
        g_bWindowActive = m_bSavedActive;
        g_iMouseX = m_iSavedMouseX;
        g_iMouseY = m_iSavedMouseY;
        LoginTest::TearDown();
    }
    bool m_bSavedActive = false;
    int m_iSavedMouseX = 0, m_iSavedMouseY = 0;
    HeroAttributes* m_pSavedHero = nullptr;
    std::unique_ptr<HeroAttributes> m_Hero;
    // One tick of the scene, the window manager first when asked; the key-state table sees the key.
    void SceneTick(bool windows = true) {
        for (int vk : {13, 27}) CKeyStateTable::GetInstance().StepKey(vk, Input().key == vk);
        Tick([windows] {
            if (windows) GetUIMng().Update(40);
            UpdateCharacterScene();
        });
        for (int vk : {13, 27}) {
            CKeyStateTable::GetInstance().StepKey(vk, false);
            CKeyStateTable::GetInstance().StepKey(vk, false);
        }
    }
};

TEST_F(CharacterSceneTest, EnterTakesTheCharacterUnderTheCursorAndABlockedOneIsRefused) {
    // Under the cursor: the blocked one; highlighted: the first. Enter tries the one under the cursor.
    g_SelectedCharacterSlot = 0;
    g_SelectedCharacter = 1;
    Input().key = 13;
    SceneTick();
    EXPECT_EQ(g_SelectedCharacterSlot, 1);
    EXPECT_EQ(GetUIMng().GetMsgWinKind(), 132);
    EXPECT_EQ(g_iSceneState, 4);
    // Enter while the message window is open does nothing in the scene.
    GetUIMng().m_MsgWin.Show(true);
    g_SelectedCharacter = 2;
    Input().key = 13;
    SceneTick(false);
    EXPECT_EQ(g_iSceneState, 4);
    GetUIMng().CloseMsgWin();

    g_SelectedCharacter = 2;
    Input().key = 13;
    SceneTick(false);
    EXPECT_EQ(g_SelectedCharacterSlot, 2);
    EXPECT_EQ(g_iSceneState, 3);
    ASSERT_NE(g_HeroAttributes, nullptr);
    EXPECT_EQ(g_HeroAttributes->level, 12);
}

TEST_F(CharacterSceneTest, AClickChoosesOrClearsTheChoiceAndADoubleClickEntersTheGame) {
    g_SelectedCharacterSlot = 0;
    GetUIMng().m_CharSelMainWin.UpdateDisplay();
    EXPECT_TRUE(GetUIMng().m_CharSelMainWin.GetButton(CHARSEL_CONNECT).IsEnable());
    g_SelectedCharacter = -1;
    MoveTo(400, 200);
    Input().press = true;
    SceneTick(false);
    EXPECT_EQ(g_SelectedCharacterSlot, -1);
    EXPECT_FALSE(GetUIMng().m_CharSelMainWin.GetButton(CHARSEL_CONNECT).IsEnable());
    EXPECT_FALSE(GetUIMng().m_CharSelMainWin.GetButton(CHARSEL_DELETE).IsEnable());
    // A click elsewhere on a character chooses it (the cursor moved: no double click).
    Input().release = true;
    SceneTick(false);
    MoveTo(300, 250);
    SceneTick(false);
    g_SelectedCharacter = 2;
    Input().press = true;
    SceneTick(false);
    EXPECT_EQ(g_SelectedCharacterSlot, 2);
    EXPECT_TRUE(GetUIMng().m_CharSelMainWin.GetButton(CHARSEL_DELETE).IsEnable());
    EXPECT_EQ(g_iSceneState, 4);
    // A second click at once is a double click: the game is entered with it.
    Input().release = true;
    SceneTick(false);
    Input().press = true;
    SceneTick(false);
    EXPECT_EQ(g_iSceneState, 3);
}

TEST_F(CharacterSceneTest, AnEmptyChosenSlotOffersNothingToEnter) {
    // The scene starts on slot 0; here slot 3 has no character.
    g_SelectedCharacterSlot = 3;
    GetUIMng().m_CharSelMainWin.UpdateDisplay();
    EXPECT_FALSE(GetUIMng().m_CharSelMainWin.GetButton(CHARSEL_CONNECT).IsEnable());
    EXPECT_FALSE(GetUIMng().m_CharSelMainWin.GetButton(CHARSEL_DELETE).IsEnable());
    g_SelectedCharacter = -1;
    Input().key = 13;
    SceneTick(false);
    EXPECT_EQ(g_iSceneState, 4);
    EXPECT_EQ(GetUIMng().GetMsgWinKind(), 0);
}

}  // namespace

TEST_F(CharacterSceneTest, TheCursorRayPicksTheCharacterUnderItTheHeroAmongThem) {
    // Three account characters on their stage places, each a 100 x 100 x 250 box on its feet (the
    // scene stands them at height 169.5).
    const float stage[3][2] = {{8008, 18885}, {7986, 19145}, {8046, 19400}};
    struct Saved {
        uint8_t kind, visible;
        float alpha, position[3], box[4][3];
    } saved[3];
    for (int i = 0; i < 3; ++i) {
        OBJECT& o = g_Characters[i].Object;
        saved[i] = {o.Kind, o.Visible, o.Alpha, {}, {}};
        std::memcpy(saved[i].position, o.Position, sizeof saved[i].position);
        std::memcpy(saved[i].box, o.CollisionBox, sizeof saved[i].box);
        o.Kind = 1;
        o.Visible = 1;
        o.Alpha = 1.0f;
        o.Position[0] = stage[i][0];
        o.Position[1] = stage[i][1];
    }
    // A scene tick makes the boxes from the records' (here empty) models: they are laid again after one.
    const auto placeBoxes = [&] {
        for (int i = 0; i < 3; ++i) {
            const float box[4][3] = {
                {stage[i][0] - 50, stage[i][1] - 50, 169.5f}, {100, 0, 0}, {0, 100, 0}, {0, 0, 250}};
            std::memcpy(g_Characters[i].Object.CollisionBox, box, sizeof box);
        }
    };
    placeBoxes();
    CHARACTER* savedHero = g_pHero;
    g_pHero = &g_Characters[1];
    // The cursor on the middle of the second place, as the scene's camera (which a tick moves) shows it.
    const auto aim = [&] {
        EXPECT_TRUE(RenderCharacterScene(nullptr));
        const vec3_t middle = {stage[1][0], stage[1][1], 169.5f + 125.0f};
        ProjectPosition(middle, &g_iMouseX, &g_iMouseY);
        MoveTo(static_cast<int>(g_iMouseX * g_fScreenRateX), static_cast<int>(g_iMouseY * g_fScreenRateY));
        Step();
    };
    aim();
    CHARACTER& hero = g_Characters[1];
    const struct {
        const char* name;
        uint8_t dying, pickable;
        bool buff27, leftOverInterface;
        int picked;
    } cases[] = {
        {"the hero under the cursor", 0, 1, false, false, 1},
        {"a dying character", 1, 1, false, false, -1},
        {"a character a world made unpickable", 0, 0, false, false, -1},
        {"a character with buff 27", 0, 1, true, false, -1},
        // The creation window's name box held the cursor, then the window closed: a tick later the
        // stage picks again.
        {"the hero after a closed window's text box held the cursor", 0, 1, false, true, 1},
    };
    for (const auto& c : cases) {
        hero.Dying = c.dying;
        hero.Pickable = c.pickable;
        if (c.buff27) hero.Object.Buffs.RegisterBuff(27);
        if (c.leftOverInterface) {
            g_bMouseOverInterface = true;
            SceneTick();
            placeBoxes();
            aim();
        }
        g_SelectedCharacter = 7;
        EXPECT_TRUE(RenderCharacterScene(nullptr));
        EXPECT_EQ(g_SelectedCharacter, c.picked) << c.name;
        hero.Object.Buffs.ClearBuffs();
    }
    hero.Dying = 0;
    hero.Pickable = 1;
    g_bMouseOverInterface = false;
    g_pHero = savedHero;
    for (int i = 0; i < 3; ++i) {
        OBJECT& o = g_Characters[i].Object;
        o.Kind = saved[i].kind;
        o.Visible = saved[i].visible;
        o.Alpha = saved[i].alpha;
        std::memcpy(o.Position, saved[i].position, sizeof o.Position);
        std::memcpy(o.CollisionBox, saved[i].box, sizeof o.CollisionBox);
    }
}

TEST_F(CharacterSceneTest, TheChosenCharacterIsLitMarkedWithSparklesAndNamedToTheServerChanger) {
    g_SelectedCharacterSlot = 2;
    g_SMServer.SetCharacterName("");
    for (Particle& p : g_ParticlePool) p.Live = 0;
    ASSERT_TRUE(RenderCharacterScene(nullptr));
    int sparkles[6] = {};
    for (const Particle& p : g_ParticlePool)
        if (p.Live && p.Type == 32292 && p.SubType >= 0 && p.SubType < 6) ++sparkles[p.SubType];
    EXPECT_EQ(sparkles[4], 1);
    EXPECT_EQ(sparkles[5], 1);
    EXPECT_STREQ(g_SMServer.GetCharacterName(), "Vesna");
    // The marker dims the chosen one to 0.15; the others stand black.
    EXPECT_FLOAT_EQ(g_Characters[2].Object.Light[0], 0.15f);
    EXPECT_FLOAT_EQ(g_Characters[0].Object.Light[0], 0.0f);

    // Without a live choice: no marker, no sparkles, no name.
    for (Particle& p : g_ParticlePool) p.Live = 0;
    g_SMServer.SetCharacterName("");
    g_SelectedCharacterSlot = 4;
    ASSERT_TRUE(RenderCharacterScene(nullptr));
    for (const Particle& p : g_ParticlePool) EXPECT_FALSE(p.Live && p.Type == 32292);
    EXPECT_STREQ(g_SMServer.GetCharacterName(), "");
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(g_Characters[i].Object.Light[0], 0.0f) << i;
}
