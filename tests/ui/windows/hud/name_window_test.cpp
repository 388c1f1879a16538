// The name window's balloons: every other player's name, none over a shop title or in Zivad Ivodov,
// the pointed NPC's name, and the balloons drawn after them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/fake_calls.h"
#include "fakes/hero/characters_calls.h"
#include "fakes/hero/ui_windows_calls.h"
#include "support/text_recorder.h"
#include "ui/classic/classic_fixture.h"
#include "ui/windows/hud/name_window.h"
#include "ui/windows/shops/personal_shop_titles.h"

namespace {

// Fills the first six character records with a hero, two other players, a dead one, an NPC and a
// monster, and opens a shop for one of the players. The tests then point at a record by its index
// and read what the window asked for from the recorded calls.
class NameWindowTest : public classic_test::ClassicPixelTest {
protected:
    void SetUp() override {
        ClassicPixelTest::SetUp();
        if (HasFatalFailure()) return;
        // The hero pointer and the world are globals shared with other tests, so they are kept
        // before being changed and restored in TearDown.
        savedHero = g_pHero;
        savedWorld = g_MapManager.WorldActive;
        Put(0, "Hero", 1, 1);
        Put(1, "Ava", 1, 11);
        Put(2, "Seller", 1, 12);
        // This record is complete except that it is not live, so a balloon for it would show that
        // the live flag was ignored.
        Put(3, "Gone", 1, 13).Object.Live = 0;
        // Kind 4 stands for an NPC, kind 2 for a monster and kind 1 for a player in these records.
        Put(4, "Guard", 4, 14);
        Put(5, "Wolf", 2, 15);
        g_pHero = &g_Characters[0];
        // The title is filed under key 12, the key given to Seller above. While titles are shown,
        // the seller gets no name balloon.
        GetPersonalShopTitleMng()->AddShopTitle(12, &g_Characters[2], "cheap");
        savedTitlesShown = GetPersonalShopTitleMng()->AreTitlesShown();
    }
    void TearDown() override {
        for (int i = 0; i < 6; ++i) g_Characters[i].Reset();  // keeps the bone matrices the record owns
        GetPersonalShopTitleMng()->RemoveAllTitles();
        if (savedTitlesShown) GetPersonalShopTitleMng()->EnableTitles();
        else GetPersonalShopTitleMng()->DisableTitles();
        g_pHero = savedHero;
        g_MapManager.WorldActive = savedWorld;
        fakes::g_iSelectedNpc = -1;
        fakes::g_iSelectedCharacter = -1;
        ClassicPixelTest::TearDown();
    }
    // Resets the record before filling it, so nothing from an earlier test shows through. It
    // returns the record itself, which lets SetUp take Live away again from one of them.
    static CHARACTER& Put(int index, const char* name, uint8_t kind, int key) {
        CHARACTER& c = g_Characters[index];
        c.Reset();
        // A name too long for the field is cut short and still ends in a zero.
        std::snprintf(c.Name, sizeof c.Name, "%s", name);
        c.Object.Live = 1;
        c.Object.Visible = 1;
        c.Object.Kind = kind;
        c.Key = static_cast<decltype(c.Key)>(key);
        return c;
    }
    // The balloon calls from the call numbered `from` on, and whether the balloons were drawn.
    static std::vector<std::string> Balloons(size_t from, bool* drawn) {
        std::vector<std::string> names;
        *drawn = false;
        // The call log keeps growing, so reading starts at the count taken just before Render and
        // leaves out the calls of earlier cases.
        for (size_t i = from; i < fakes::Calls().size(); ++i) {
            const std::string& call = fakes::Calls()[i];
            // rfind with position 0 tests for the prefix. Its 17 characters, the space included,
            // are cut off, which leaves for example "Ava  mode 0 colour -1".
            if (call.rfind("SetSpeechBalloon ", 0) == 0) names.push_back(call.substr(17));
            *drawn |= call == "RenderSpeechBalloons";
        }
        return names;
    }
    CHARACTER* savedHero = nullptr;
    int savedWorld = 0;
    bool savedTitlesShown = true;
};

TEST_F(NameWindowTest, OtherPlayersGetNameBalloonsAndThePointedNpcItsName) {
    const struct {
        const char* what;
        // The npc is the index of the pointed character record: 4 is Guard, and -1 points at
        // nobody.
        int world, npc;
        // In the last case the name contains "halvorn", which brings back the pointed NPC's
        // balloon in world 53 but not those of the other players.
        const char* heroName;
        std::vector<std::string> balloons;
        bool titlesOff = false;
    } cases[] = {
        {"an ordinary world", 0, -1, "Hero", {"Ava  mode 0 colour -1"}},
        {"shop titles switched off: the seller is named", 0, -1, "Hero",
         {"Ava  mode 0 colour -1", "Seller  mode 0 colour -1"}, true},
        {"an ordinary world, an NPC pointed", 0, 4, "Hero", {"Ava  mode 0 colour -1", "Guard  mode 0 colour -1"}},
        {"Zivad Ivodov", 18, -1, "Hero", {}},
        {"Zivad Ivodov, an NPC pointed", 19, 4, "Hero", {}},
        {"Zivad Ivodov, an NPC pointed for a halvorn hero", 53, 4, "xhalvornx", {"Guard  mode 0 colour -1"}},
    };
    static CNewUINameWindow window;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_MapManager.WorldActive = c.world;
        fakes::g_iSelectedNpc = c.npc;
        // The name is written anew in each round, so the special one cannot carry over to another
        // case.
        std::snprintf(g_Characters[0].Name, sizeof g_Characters[0].Name, "%s", c.heroName);
        // Switching the titles off does not remove the shop, but its owner is then named like the
        // other players.
        if (c.titlesOff) GetPersonalShopTitleMng()->DisableTitles();
        else GetPersonalShopTitleMng()->EnableTitles();
        // Marks the end of the log so far. It has to be read before Render.
        const size_t from = fakes::Calls().size();
        window.Render();
        bool drawn = false;
        EXPECT_EQ(Balloons(from, &drawn), c.balloons);
        // The balloons set earlier are drawn in the window's pass even when the names stop early.
        EXPECT_TRUE(drawn);
    }
}

// The match's notice and step come after the names and before the balloons are drawn, in every world.
TEST_F(NameWindowTest, TheMatchOverlayRunsBetweenTheNamesAndTheBalloons) {
    static CNewUINameWindow window;
    // World 0 shows name balloons and world 18 shows none, so the overlay is checked both after a
    // full pass over the names and after one that stopped early.
    for (int world : {0, 18}) {
        SCOPED_TRACE(world);
        g_MapManager.WorldActive = world;
        const size_t from = fakes::Calls().size();
        window.Render();
        std::vector<std::string> order;
        for (size_t i = from; i < fakes::Calls().size(); ++i) {
            const std::string& call = fakes::Calls()[i];
            // Other calls are dropped, so the comparison below asks for exactly one overlay
            // followed by exactly one drawing of the balloons.
            if (call == "RenderEventMatchOverlay" || call == "RenderSpeechBalloons") order.push_back(call);
        }
        EXPECT_EQ(order, (std::vector<std::string>{"RenderEventMatchOverlay", "RenderSpeechBalloons"}));
    }
}

// Points in turn at the monster, at a player and at nobody, and looks for a text at the top centre
// of the screen.
TEST_F(NameWindowTest, APointedMonsterIsNamedAtTheTopAndAPointedPlayerIsNot) {
    static CNewUINameWindow window;
    // From here on the window's texts are recorded with their place, alignment and colour. The
    // text renderer is released and created again at the end of the test.
    textrec::Install();
    const struct {
        int selected;
        const char* named;  // null: nothing at the top
    } cases[] = {{5, "Wolf"}, {1, nullptr}, {-1, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        fakes::g_iSelectedCharacter = c.selected;
        // Without this the Wolf line of the first case would still be found in the two cases that
        // expect nothing.
        textrec::Texts().clear();
        window.Render();
        // The text is found by its position (320, 2) alone, so a wrong name there fails the
        // comparison below and is not overlooked.
        const textrec::Text* top = nullptr;
        for (const textrec::Text& t : textrec::Texts())
            if (t.x == 320 && t.y == 2) top = &t;
        ASSERT_EQ(top != nullptr, c.named != nullptr);
        // Where no name is expected and none was found, there is no record to look at.
        if (!top) continue;
        EXPECT_EQ(top->text, c.named);
        EXPECT_EQ(top->alignment, 8);
        EXPECT_EQ(top->colour, textrec::Rgba(255, 230, 200));
    }
    CUIRenderText::GetInstance()->Release();
    ASSERT_TRUE(CUIRenderText::GetInstance()->Create(nullptr));
}

}  // namespace
