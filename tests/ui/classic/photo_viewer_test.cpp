// The photo viewer: the pose list and its wrap, the riding list, the gestures by class group, zoom
// and turn by the mouse within their limits, and the disabled viewer's fixed picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/mouse_state.h"
#include "core/random.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "fakes/fake_calls.h"
#include "ui/classic/classic_fixture.h"
#include "ui/classic/photo_viewer.h"

namespace {

class PhotoViewerTest : public classic_test::ClassicTest {
protected:
    void SetUp() override {
        ClassicTest::SetUp();
        if (HasFatalFailure()) return;
        m_Photo.Init(0);
        m_Photo.SetOption(PHOTO_OPTION_INTERACTIVE);
        m_Photo.SetPosition(100, 100);
        m_Photo.SetSize(119, 141);
    }
    void TearDown() override {
        SetRandomScript({});
        ClassicTest::TearDown();
    }
    // One mouse tick with the cursor at (x, y) inside the viewer.
    void Tick(int x, int y) {
        g_iMouseX = 100 + x;
        g_iMouseY = 100 + y;
        m_Photo.UpdateMouse();
    }
    CUIPhotoViewer m_Photo;
};

TEST_F(PhotoViewerTest, StepsWrapAroundThePoseListAndAnUnlistedCodeStepsFromItsEnd) {
    struct Case {
        int from, step, to;
    } cases[] = {{122, -1, 120}, {120, 1, 122}, {122, 1, 131}, {130, 1, 120}, {122, 25, 131},
                 {121, 1, 122}, {121, 0, 120}, {148, -1, 124}};
    for (const Case& c : cases) EXPECT_EQ(m_Photo.PlayAction(c.from, c.step), c.to) << c.from << " " << c.step;
}

TEST_F(PhotoViewerTest, ARidingFigureCyclesThroughStandWalkAndAttackOnly) {
    m_Photo.GetFollower().Live = 1;
    m_Photo.GetFollower().Type = 323;
    m_Photo.SetAction(PHOTO_ACTION_STAND);
    int seen[3] = {};
    for (int i = 0; i < 3; ++i) {
        m_Photo.StepAction(1);
        seen[i] = m_Photo.GetAction();
    }
    EXPECT_EQ(seen[0], PHOTO_ACTION_WALK);
    EXPECT_EQ(seen[1], PHOTO_ACTION_ATTACK);
    EXPECT_EQ(seen[2], PHOTO_ACTION_STAND);
    m_Photo.GetFollower().Type = 7793;  // a companion that is not ridden
    m_Photo.StepAction(1);
    EXPECT_EQ(m_Photo.GetAction(), 131);
}

TEST_F(PhotoViewerTest, GesturesTakeTheClassGroupsActionAndThePlainPosesTheirOwnSetters) {
    struct Case {
        uint8_t classByte;
        int code;
        std::string call;
    } cases[] = {{0, 128, "SetAction 233 keep"}, {0, 145, "SetAction 215 keep"}, {0, 147, "SetAction 218 keep"},
                 {0, 148, "SetAction 228 keep"}, {0, 122, "SetCharacterStandAction"},
                 {0, 124, "SetCharacterWalkAction"}, {0, 120, "SetCharacterAttackAction"}};
    for (const Case& c : cases) {
        m_Photo.GetCharacter()->Class = c.classByte;
        const size_t before = fakes::Calls().size();
        m_Photo.SetAction(c.code);
        ASSERT_GT(fakes::Calls().size(), before) << c.code;
        EXPECT_EQ(fakes::Calls()[before], c.call) << c.code;
    }
    // A class of groups 2 and 5 takes the first column.
    for (uint8_t classByte = 0; classByte < 32; ++classByte) {
        if (!CCharacterManager::IsClassGroup25(classByte)) continue;
        m_Photo.GetCharacter()->Class = classByte;
        m_Photo.SetAction(128);
        EXPECT_EQ(m_Photo.GetCharacter()->Object.CurrentAction, 235);
        return;
    }
    FAIL() << "no class of groups 2 and 5";
}

TEST_F(PhotoViewerTest, TheWheelZoomsWithinItsLimitsADragTurnsAndARightClickRestores) {
    m_Photo.SetAngle(90);
    m_Photo.SetZoom(1.0f);
    for (int i = 0; i < 20; ++i) {
        g_iMouseWheel = 1;
        Tick(50, 50);
        EXPECT_EQ(g_iMouseWheel, 0);
    }
    EXPECT_FLOAT_EQ(m_Photo.GetZoom(), PHOTO_ZOOM_MAX);
    for (int i = 0; i < 40; ++i) {
        g_iMouseWheel = -1;
        Tick(50, 50);
    }
    EXPECT_FLOAT_EQ(m_Photo.GetZoom(), PHOTO_ZOOM_MIN);
    g_bMouseLeftPressed = g_bMouseLeftHeld = true;
    Tick(50, 50);
    g_bMouseLeftPressed = false;
    Tick(80, 50);
    EXPECT_FLOAT_EQ(m_Photo.GetAngle(), 120);
    g_bMouseLeftHeld = false;
    Tick(80, 50);
    EXPECT_EQ(g_iCaptureControlId, 0);
    g_bMouseRightPressed = true;
    Tick(50, 50);
    g_bMouseRightPressed = false;
    EXPECT_FLOAT_EQ(m_Photo.GetAngle(), 90);
    EXPECT_FLOAT_EQ(m_Photo.GetZoom(), 1.0f);
    // The help icon in the lower-left corner toggles the help.
    g_bMouseLeftPressed = true;
    Tick(5, 141 - 10);
    EXPECT_TRUE(m_Photo.IsHelpShown());
    EXPECT_FALSE(g_bMouseLeftPressed);
}

// While the figure is turned the wheel still zooms it and is taken from the world camera, and a right
// click still brings back the owner's angle and zoom.
TEST_F(PhotoViewerTest, TheWheelAndARightClickActWhileTheFigureIsTurned) {
    m_Photo.SetAngle(90);
    m_Photo.SetZoom(1.0f);
    g_bMouseLeftPressed = g_bMouseLeftHeld = true;
    Tick(50, 50);
    g_bMouseLeftPressed = false;
    g_iMouseWheel = 2;
    Tick(60, 50);
    EXPECT_EQ(g_iMouseWheel, 0);
    EXPECT_FLOAT_EQ(m_Photo.GetZoom(), 1.04f);
    EXPECT_FLOAT_EQ(m_Photo.GetAngle(), 100);
    g_bMouseRightPressed = true;
    Tick(70, 50);
    g_bMouseRightPressed = false;
    EXPECT_FLOAT_EQ(m_Photo.GetZoom(), 1.0f);
    EXPECT_FLOAT_EQ(m_Photo.GetAngle(), 100);  // restored, then turned on by the drag's 10 units
    EXPECT_EQ(g_iCaptureControlId, m_Photo.GetControlId());
    g_bMouseLeftHeld = false;
    Tick(70, 50);
    EXPECT_EQ(g_iCaptureControlId, 0);
}

// When the figure's animation wraps: a gesture played once gives way to standing, and at the end of a
// standing loop it comes back one time in four (the random source's value divisible by 4); a walk
// keeps walking.
TEST_F(PhotoViewerTest, AGesturePlaysOnceThenTheFigureStandsAndRepeatsItOneTimeInFour) {
    OBJECT& o = m_Photo.GetCharacter()->Object;
    // The pose the figure takes when its animation wraps, "" when it takes none.
    auto wrap = [&](std::vector<int> random) {
        o.AnimationFrame = 7;
        m_Photo.Render();
        SetRandomScript(random);
        const size_t before = fakes::Calls().size();
        o.AnimationFrame = 0;
        m_Photo.Render();
        for (size_t i = before; i < fakes::Calls().size(); ++i) {
            const std::string& call = fakes::Calls()[i];
            if (call.rfind("SetAction ", 0) == 0 || call == "SetCharacterStandAction" ||
                call == "SetCharacterWalkAction")
                return call;
        }
        return std::string();
    };
    m_Photo.GetCharacter()->Class = 0;
    m_Photo.SetAction(131);
    EXPECT_EQ(wrap({1}), "SetCharacterStandAction");
    EXPECT_EQ(wrap({3}), "SetCharacterStandAction");
    EXPECT_EQ(wrap({8}), "SetAction 187 keep");
    EXPECT_EQ(wrap({}), "SetCharacterStandAction");  // repeated once: no draw asked
    EXPECT_EQ(m_Photo.GetAction(), 131);
    // A stepped pose counts as played already.
    m_Photo.StepAction(1);
    EXPECT_EQ(wrap({}), "SetCharacterStandAction");
    m_Photo.SetAction(PHOTO_ACTION_WALK);
    EXPECT_EQ(wrap({1}), "");
    EXPECT_EQ(wrap({0}), "SetCharacterWalkAction");
}

TEST_F(PhotoViewerTest, ADisabledViewerIgnoresTheWheelAndDrawsOnlyItsPicture) {
    m_Photo.SetZoom(1.0f);
    m_Photo.SetDisabled(1);
    g_iMouseWheel = 3;
    Tick(50, 50);
    EXPECT_FLOAT_EQ(m_Photo.GetZoom(), 1.0f);
    EXPECT_TRUE(g_bMouseOverInterface);
    const int before = fakes::Count("RenderCharacter");
    m_Photo.Render();
    EXPECT_EQ(fakes::Count("RenderCharacter"), before);
    m_Photo.SetDisabled(0);
    m_Photo.Render();
    EXPECT_EQ(fakes::Count("RenderCharacter"), before + 1);
}

TEST_F(PhotoViewerTest, TheHerosCompanionBecomesTheFiguresFollowerAndAMountLimitsThePoses) {
    struct Case {
        int helper, option, follower;
        bool riding;
        int raise;  // the follower drawn that much higher
    } cases[] = {{7796, 0, 323, true, 25}, {7795, 0, 233, true, 10}, {7797, 0, 226, true, 0},
                 {7830, 2, 386, true, 0}, {7830, 9, 385, true, 0}, {7793, 0, 7793, false, 0},
                 {7000, 0, 0, false, 0}};
    CHARACTER hero;
    CHARACTER* saved = g_pHero;
    g_pHero = &hero;
    for (const Case& c : cases) {
        m_Photo.Init(0);
        m_Photo.SetAction(131);
        hero.Helper.Type = static_cast<int16_t>(c.helper);
        hero.Helper.Option1 = static_cast<uint8_t>(c.option);
        m_Photo.CopyHeroAppearance();
        EXPECT_EQ(m_Photo.GetAction(), PHOTO_ACTION_STAND) << c.helper;
        EXPECT_EQ(m_Photo.GetFollower().Live != 0, c.follower != 0) << c.helper;
        if (c.follower) {
            EXPECT_EQ(m_Photo.GetFollower().Type, c.follower) << c.helper;
            m_Photo.GetFollower().Position[2] = 40;
            m_Photo.RenderModel();
            ASSERT_FALSE(fakes::Calls().empty());
            auto drawn = std::find_if(fakes::Calls().rbegin(), fakes::Calls().rend(), [](const std::string& call) {
                return call.rfind("RenderFollower ", 0) == 0;
            });
            ASSERT_NE(drawn, fakes::Calls().rend()) << c.helper;
            EXPECT_EQ(*drawn, "RenderFollower " + std::to_string(40 + c.raise)) << c.helper;
            EXPECT_FLOAT_EQ(m_Photo.GetFollower().Position[2], 40) << c.helper;
        }
        m_Photo.StepAction(1);
        EXPECT_EQ(m_Photo.GetAction(), c.riding ? PHOTO_ACTION_WALK : 131) << c.helper;
    }
    g_pHero = saved;
}

// The figure's cloth was made for what it wore: a change of armour or of wings lets it go, a look the
// figure already has or a new weapon keeps it.
TEST_F(PhotoViewerTest, TheFiguresClothGoesOnlyWhenItsBodyOrWingsChange) {
    CHARACTER hero{};
    CHARACTER* saved = g_pHero;
    g_pHero = &hero;
    hero.Class = m_Photo.GetCharacter()->Class;
    m_Photo.CopyHeroAppearance();
    const struct {
        const char* change;
        void (*apply)(CHARACTER&);
        int released;
    } cases[] = {
        {"nothing", [](CHARACTER&) {}, 0},
        {"armour", [](CHARACTER& h) { h.BodyPart[2].Type = 9400; }, 1},
        {"armour level", [](CHARACTER& h) { h.BodyPart[2].Level = 7; }, 1},
        {"wings", [](CHARACTER& h) { h.Wing.Type = 7300; }, 1},
        {"weapon", [](CHARACTER& h) { h.Weapon[0].Type = 1140; }, 0},
    };
    for (const auto& c : cases) {
        const int before = fakes::Count("DeleteCharacterCloth");
        c.apply(hero);
        m_Photo.CopyHeroAppearance();
        EXPECT_EQ(fakes::Count("DeleteCharacterCloth") - before, c.released) << c.change;
    }
    EXPECT_EQ(m_Photo.GetCharacter()->BodyPart[2].Type, 9400);
    EXPECT_EQ(m_Photo.GetCharacter()->Wing.Type, 7300);
    g_pHero = saved;
}

TEST_F(PhotoViewerTest, AViewerThatGoesTakesItsFiguresEffectsAndClothWithIt) {
    {
        CUIPhotoViewer photo;
        photo.Init(0);
    }
    EXPECT_EQ(fakes::Count("RemoveFigureEquipmentEffects"), 1);
    EXPECT_GE(fakes::Count("DeleteCharacterCloth"), 6);
}

}  // namespace

namespace {

// A hero whose part records show another look than its equipment (a transformed one's hold the monster
// it became) is pictured in its equipped items, an empty armour slot showing the class's own part;
// another hero's records are copied as they are.
class PhotoHeroLookTest : public PhotoViewerTest {
protected:
    void SetUp() override {
        PhotoViewerTest::SetUp();
        if (HasFatalFailure()) return;
        m_pSavedHero = g_pHero;
        m_pSavedAttributes = g_HeroAttributes;
        std::memset(&m_Attributes, 0, sizeof m_Attributes);
        for (ITEM& item : m_Attributes.equipment) item.type = -1;
        g_HeroAttributes = &m_Attributes;
        g_pHero = &m_Hero;
    }
    void TearDown() override {
        g_pHero = m_pSavedHero;
        g_HeroAttributes = m_pSavedAttributes;
        PhotoViewerTest::TearDown();
    }
    CHARACTER m_Hero;
    HeroAttributes m_Attributes;
    CHARACTER* m_pSavedHero = nullptr;
    HeroAttributes* m_pSavedAttributes = nullptr;
};

TEST_F(PhotoHeroLookTest, AHeroLookingOtherThanItsEquipmentIsPicturedInItsItemsAndAnotherInItsParts) {
    m_Hero.Class = m_Photo.GetCharacter()->Class;
    for (CharacterPart& part : m_Hero.BodyPart) part.Type = 700;  // the monster's look
    m_Hero.Wing.Type = 701;
    m_Hero.Weapon[0].Type = 702;
    ITEM& armour = m_Attributes.equipment[3];
    armour.type = 8 * 512 + 4;
    armour.levelOption = 7 << 3;
    armour.excellent = 5;
    m_Attributes.equipment[7].type = 12 * 512 + 1;
    m_Attributes.equipment[0].type = 3;
    const int skin = CCharacterManager::GetSkinIndex(m_Hero.Class);
    struct Case {
        int fromEquipment;
        int helm, armour, armourLevel, armourExcellent, wing, weapon;
    } cases[] = {
        {1, 9355 + skin, 1137 + 8 * 512 + 4, 7, 5, 1137 + 12 * 512 + 1, 1137 + 3},
        {0, 700, 700, 0, 0, 701, 702},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromEquipment);
        m_Hero.LookFromEquipment = static_cast<uint8_t>(c.fromEquipment);
        m_Photo.CopyHeroAppearance();
        const CHARACTER* figure = m_Photo.GetCharacter();
        EXPECT_EQ(figure->BodyPart[1].Type, c.helm);
        EXPECT_EQ(figure->BodyPart[2].Type, c.armour);
        EXPECT_EQ(figure->BodyPart[2].Level, c.armourLevel);
        EXPECT_EQ(figure->BodyPart[2].Option1, c.armourExcellent);
        EXPECT_EQ(figure->BodyPart[5].Type, c.fromEquipment ? 9355 + 4 * 24 + skin : 700) << "the boots";
        EXPECT_EQ(figure->Wing.Type, c.wing);
        EXPECT_EQ(figure->Weapon[0].Type, c.weapon);
        EXPECT_EQ(figure->Weapon[1].Type, c.fromEquipment ? -1 : m_Hero.Weapon[1].Type);
    }
}

// Wings in a gesture are told to the figure's drawing; without wings, or standing, they are not. The
// figure is drawn as a figure of the interface.
TEST_F(PhotoHeroLookTest, TheFiguresDrawingFlagsFollowTheWingsAndThePose) {
    const struct {
        int wing, action;
        bool flag;
    } cases[] = {{1137 + 12 * 512, 131, true}, {1137 + 12 * 512, 122, false}, {-1, 131, false}};
    for (const auto& c : cases) {
        m_Hero.Wing.Type = static_cast<int16_t>(c.wing);
        m_Photo.CopyHeroAppearance();
        m_Photo.SetAction(c.action);
        m_Photo.RenderModel();
        EXPECT_EQ(m_Photo.GetCharacter()->GestureWithWings, c.flag ? 1 : 0) << c.wing << " " << c.action;
        EXPECT_EQ(m_Photo.GetCharacter()->InterfaceRender, 1);
    }
}

}  // namespace
