// The mini map: its place file's tokens and turned corners, where the hero and the party are drawn,
// the party request while open and the close request only for a map the player opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/screen_size.h"
#include "data/party_list.h"
#include "data/world_number.h"
#include "net/request_wire.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "support/test_files.h"
#include "ui/framework/key_state_table.h"
#include "ui/windows/hud_fixture.h"
#include "ui/windows/hud/mini_map.h"

namespace {

std::vector<MINIMAP_ENTRY> ReadPlaces(const std::string& text) {
    std::vector<MINIMAP_ENTRY> entries;
    FILE* file = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    if (!file) return entries;
    ReadMiniMapEntries(file, &entries);
    std::fclose(file);
    return entries;
}

TEST(MiniMapPlaces, TheFileGivesEachPlaceItsTurnedCornerHoverSizeAndCutName) {
    const std::vector<MINIMAP_ENTRY> places = ReadPlaces(
        "// world kind x y name\n"
        "0 1 0 0 \"Old gate\"   // a gate at the corner\n"
        "3\t6\t10.9\t20 Vault_east / 0 2 128 128 \"A name of exactly thirty chars\"\n"
        "7 5 1 1 \"Odd kind\"\n"
        "end\n"
        "9 1 5 5 \"after the end\"\n");
    ASSERT_EQ(places.size(), 4u);
    struct Want {
        int world, kind, x, y, size;
        const char* name;
    } const want[] = {{0, 1, 86, 205, 10, "Old gate"},
                      {3, 6, 115, 205, 7, "Vault_east"},
                      {0, 2, 315, 213, 7, "A name of exactly thirty char"},
                      {7, 5, 90, 213, 8, "Odd kind"}};
    for (size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(want[i].name);
        EXPECT_EQ(places[i].world, want[i].world);
        EXPECT_EQ(places[i].kind, want[i].kind);
        EXPECT_EQ(places[i].x, want[i].x);
        EXPECT_EQ(places[i].y, want[i].y);
        EXPECT_EQ(places[i].width, want[i].size);
        EXPECT_EQ(places[i].height, want[i].size);
        EXPECT_STREQ(places[i].name, want[i].name);
    }
    // A file cut short ends the reading at its end.
    EXPECT_EQ(ReadPlaces("0 1 5").size(), 1u);
    EXPECT_TRUE(ReadPlaces("").empty());
}

TEST(MiniMapPlaces, ATileIsTurnedAndScaledOntoTheScreen) {
    double x = 0, y = 0;
    PlaceMiniMapTile(128, 128, &x, &y);
    EXPECT_NEAR(x, 311.36, 0.01);
    EXPECT_NEAR(y, 207.0, 0.01);
}

class MiniMapTest : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        if (HasFatalFailure()) return;
        m_iSavedWorld = g_MapManager.WorldActive;
        std::memcpy(m_SavedParty, g_PartyList, sizeof m_SavedParty);
        m_iSavedPartyCount = g_iPartyCount;
        ASSERT_NE(Map(), nullptr);
    }
    void TearDown() override {
        std::memcpy(g_PartyList, m_SavedParty, sizeof m_SavedParty);
        g_iPartyCount = m_iSavedPartyCount;
        g_MapManager.WorldActive = m_iSavedWorld;
        CKeyStateTable::GetInstance().Clear();
        platform::ResetClockHooks();
        hud_test::HudTest::TearDown();
    }
    static CNewUIMiniMap* Map() { return CNewUISystem::GetInstance()->GetNewUIMiniMap(); }
    static void Member(int i, const char* name, int world, int x, int y) {
        PARTY_MEMBER& m = g_PartyList[i];
        std::memset(&m, 0, sizeof m);
        std::snprintf(m.name, sizeof m.name, "%s", name);
        m.world = static_cast<uint8_t>(world);
        m.x = static_cast<uint8_t>(x);
        m.y = static_cast<uint8_t>(y);
    }
    int m_iSavedWorld = 0;
    PARTY_MEMBER m_SavedParty[MAX_PARTY_MEMBERS] = {};
    int32_t m_iSavedPartyCount = 0;
};

TEST_F(MiniMapTest, TheHeroAndThePartyOnItsWorldGetTheirHoverPlaces) {
    // The sample town's folder has a mini-map picture.
    Map()->LoadMapImage("World1");
    ASSERT_TRUE(Map()->HasMapImage());
    g_MapManager.WorldActive = 0;
    std::snprintf(m_Hero->Name, sizeof m_Hero->Name, "%s", "Ansel");
    m_Hero->PositionX = 128;
    m_Hero->PositionY = 128;
    Member(0, "Ansel", 0, 10, 10);   // the hero's own entry
    Member(1, "Far", 2, 50, 50);     // another world
    Member(2, "Near", 0, 0, 0);
    Member(3, "Also", 0, 20, 0);
    Member(4, "Fifth", 0, 0, 128);
    g_iPartyCount = 5;
    EXPECT_TRUE(Map()->Render());
    const MiniMapRect& hero = Map()->GetHoverRect(0);
    EXPECT_EQ(hero.x, 311);
    EXPECT_EQ(hero.y, 207);
    EXPECT_EQ(hero.width, 10);
    double x = 0, y = 0;
    PlaceMiniMapTile(0, 128, &x, &y);
    EXPECT_EQ(Map()->GetHoverRect(5).x, static_cast<int>(x));
    EXPECT_EQ(Map()->GetHoverRect(5).y, static_cast<int>(y));
    EXPECT_EQ(Map()->GetHoverRect(1).width, 0) << "the hero's own entry is not drawn";
    EXPECT_EQ(Map()->GetHoverRect(2).width, 0) << "a member on another world is not drawn";
    // Without a picture nothing is drawn.
    Map()->UnloadImages(false);
    EXPECT_FALSE(Map()->Render());
}

TEST_F(MiniMapTest, ThePictureStandsAsADiamondUnderTheTurnedTiles) {
    Map()->LoadMapImage("World1");
    ASSERT_TRUE(Map()->HasMapImage());
    glrec::Clear();
    ASSERT_TRUE(Map()->Render());
    // The picture is the first thing drawn: its four corners, in the interface's 640 x 480 units.
    std::vector<std::pair<double, double>> corners;
    for (const glrec::Call& c : glrec::Calls())
        if (c.name == "Vertex2f" && corners.size() < 4)
            corners.push_back({c.args[0] * 640.0 / g_iWindowWidth, 480.0 - c.args[1] * 480.0 / g_iWindowHeight});
    ASSERT_EQ(corners.size(), 4u);
    // Tile (0, 0) lies at the left corner, (255, 255) at the right, the other two at the top and bottom.
    const int tiles[4][2] = {{0, 0}, {255, 0}, {255, 255}, {0, 255}};
    for (const auto& tile : tiles) {
        double x = 0, y = 0;
        PlaceMiniMapTile(tile[0], tile[1], &x, &y);
        x += 5, y += 5;  // the middle of a 10 x 10 icon placed there
        double nearest = 1e9;
        for (const auto& [cx, cy] : corners) nearest = std::min(nearest, std::hypot(cx - x, cy - y));
        EXPECT_LT(nearest, 16.0) << "tile " << tile[0] << "," << tile[1] << " at " << x << "," << y;
    }
    Map()->UnloadImages(false);
}

TEST_F(MiniMapTest, EachPlaceKindDrawsItsOwnIconAndAnUnknownKindNone) {
    Map()->LoadMapImage("World1");
    ASSERT_TRUE(Map()->HasMapImage());
    const std::string dir = test_support::ProcessScratchDir("mini_map_kinds");
    const std::string path = dir + "/places.txt";
    ASSERT_TRUE(test_support::WriteWholeFile(path, "77 0 10 10 A\n77 2 20 20 B\n77 8 30 30 C\n77 5 40 40 D\n77 1 50 50 E\n"));
    Map()->LoadMiniMapData(path.c_str());
    g_MapManager.WorldActive = 77;
    glrec::Clear();
    ASSERT_TRUE(Map()->Render());
    struct Kind {
        int kind, texture;
    };
    // The kinds 0, 2 and 8 take the event temple's pictures, which that window keeps for the whole run.
    const Kind kinds[] = {{0, 31710}, {2, 31712}, {8, 31706}, {1, TEXTURE_MINI_MAP_PORTAL}};
    const std::vector<framework_test::Quad> quads = framework_test::RecordedQuads();
    for (const Kind& k : kinds) {
        const MINIMAP_ENTRY* place = nullptr;
        for (const MINIMAP_ENTRY& e : Map()->GetEntries())
            if (e.world == 77 && e.kind == k.kind) place = &e;
        ASSERT_NE(place, nullptr) << k.kind;
        const double name = framework_test::TextureName(k.texture);
        EXPECT_NE(name, 0) << "kind " << k.kind << ": its picture is loaded";
        bool drawn = false;
        for (const framework_test::Quad& q : quads)
            drawn |= q.texture == name && std::abs(q.x - place->x) < 1 && std::abs(q.w - place->width) < 1;
        EXPECT_TRUE(drawn) << "kind " << k.kind;
    }
    // Kind 5 has no icon: nothing but the picture, the hero and the four icons is drawn.
    EXPECT_EQ(quads.size(), 6u);
    Map()->UnloadImages(false);
}

TEST_F(MiniMapTest, OpenItAsksForThePartyEveryTwoSecondsAndClosingItSendsTheCloseOnce) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(239));
    platform::UseManualClock(100000);
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // The map is not open at the scene's start: the first hiding of all windows sends nothing.
    ui->HideAll();
    Map()->Update();
    EXPECT_TRUE(wire.Quiet());
    ui->Show(73);
    Map()->Update();
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x42}));
    platform::ManualClockAdvance(2000);
    Map()->Update();
    EXPECT_TRUE(wire.Quiet()) << "two seconds are not more than two seconds";
    platform::ManualClockAdvance(1);
    Map()->Update();
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x42}));
    // Tab closes it with the close request; a second Tab goes on to other windows.
    PressKeys({platform::VK_TAB});
    EXPECT_FALSE(Map()->UpdateKeyEvent());
    EXPECT_FALSE(ui->IsVisible(73));
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x31}));
    EXPECT_TRUE(Map()->UpdateKeyEvent());
    ReleaseKeys();
    platform::ManualClockAdvance(5000);
    Map()->Update();
    ui->HideAll();
    EXPECT_TRUE(wire.Quiet()) << "closed: no party request and no second close";
}

}  // namespace
