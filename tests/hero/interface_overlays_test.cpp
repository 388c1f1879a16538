// The overlay pass: its steps in order, the world's full-screen layers and the crown-switch lines.
#include <cstdio>
#include <string>
#include <vector>

#include "core/mouse_state.h"
#include "core/scene_state.h"
#include "data/event_records.h"
#include "data/object_records.h"
#include "data/party_list.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "fakes/app/hero_calls.h"
#include "hero/interface_overlays.h"
#include "platform/clock.h"
#include "support/map_name_pictures.h"
#include "support/overlay_fixture.h"
#include "ui/login/ui_map_name.h"
#include "world_modules/screen_overlays.h"
#include "world_modules/world_modules.h"

namespace {

// Draws the overlays into recorders for GL calls and text lines, then compares the recording with
// what is expected. Layers and Steps boil the recorded calls down to short lists, and ResultFrame
// draws a single frame of the Zedivez result. What gets drawn is steered by globals: the active
// world, the hero's tile, the crown-switch pair, the result and its alpha. A test therefore sets
// these first, clears the recorder, draws, and reads last.
struct Layer {
    int texture;
    double u, v;  // the first corner's texture point
};

// Each bound texture with the first texture point drawn after it.
std::vector<Layer> Layers() {
    std::vector<Layer> layers;
    // True from a bind until its first texture point, so the later corners of a quad do not
    // overwrite the first. A texture bound without a texture point stays at 0, 0.
    bool open = false;
    for (const glrec::Call& c : glrec::Calls()) {
        if (c.name == "BindTexture") {
            // The second argument of a bind is the texture; the first is the target.
            layers.push_back({int(c.args[1]), 0, 0});
            open = true;
        } else if (c.name == "TexCoord2f" && open) {
            layers.back().u = c.args[0];
            layers.back().v = c.args[1];
            open = false;
        }
    }
    return layers;
}

class OverlayPass : public OverlayDrawing {
protected:
    void SetUp() override {
        OverlayDrawing::SetUp();
        for (uint32_t id : {32044u, 32045u, 32358u, 32359u}) {  // the screen layers, the Zedivez results
            LoadPicture(id);
            // A fatal failure inside a helper leaves only that helper, so the loop has to look for
            // it and stop the setup itself.
            if (HasFatalFailure()) return;
        }
        m_savedWorld = g_MapManager.WorldActive;
        g_pHero = &g_Characters[0];
        ClearPartyList();
        g_iPartyCount = 0;
        g_TextTable.RemoveText(1981);
        g_TextTable.AddText(1981, "Switch ");
    }
    // The steps test points g_pUIMapName at a banner on its own stack, gone by now, so the pointer
    // must be cleared here. The base class is torn down last, after this class has undone its own
    // setup.
    void TearDown() override {
        FreeCrownSwitches();
        g_pHero = nullptr;
        g_pUIMapName = nullptr;
        g_iZedivezResult = -1;
        g_bZozAvuzOverlayRequest = false;
        g_TextTable.RemoveText(1981);
        g_MapManager.WorldActive = m_savedWorld;
        OverlayDrawing::TearDown();
    }

    // Fills both switch records and allocates the pair only if none is there, because drawing
    // inside the castle area keeps it and drawing outside frees it. A state of 0 means unused. The
    // names carry the switch number, 1 or 2, so a drawn line tells which record it came from.
    void HoldSwitches(uint8_t first, uint8_t second) {
        if (!g_pCrownSwitches) g_pCrownSwitches = new CrownSwitchRecord[2];
        const uint8_t used[2] = {first, second};
        for (int i = 0; i < 2; ++i) {
            CrownSwitchRecord& r = g_pCrownSwitches[i];
            r.state1 = used[i];
            std::snprintf(r.guildName, sizeof r.guildName, "Guild%d", i + 1);
            std::snprintf(r.playerName, sizeof r.playerName, "Holder%d", i + 1);
        }
    }

    int m_savedWorld = 0;
};

TEST_F(OverlayPass, EachWorldDrawsItsOwnScreenLayerAndTheColourEndsWhite) {
    // 112345 ms wraps to 12345, so the offsets show both the time and its wrap.
    const double t = 12345;
    // The first texture point of a layer is (u, v + extent height / 4).
    const std::vector<Layer> sand = {{32044, t * 0.0002, 0.3 / 4}, {32045, t * 0.001, 2.0 / 4}};
    // The same two textures as the sand but in the opposite order, so the order of drawing is
    // tested too. The first layer starts at u = 12345 * 0.0005 = 6.1725 and v = 2.0 / 4 = 0.5.
    const std::vector<Layer> fog = {{32045, t * 0.0005, 2.0 / 4}, {32044, t * 0.0002, 0.3 / 4}};
    // Here the first layer moves along both axes: 12345 * 0.0006 = 7.407, so u is 7.407 and v is
    // -7.407 + 0.5 = -6.907.
    const std::vector<Layer> rezedaz = {{32045, t * 0.0006, -t * 0.0006 + 2.0 / 4}, {32044, t * 0.0001, 0.3 / 4}};
    // World 34 draws its layers only when asked, while 56 draws the same fog unasked. Worlds 30
    // and 0 stand for those without a layer.
    const struct {
        int world;
        bool request;
        std::vector<Layer> layers;
    } cases[] = {{8, false, sand},     {34, true, fog},      {34, false, {}},      {56, false, fog},
                 {57, false, rezedaz}, {58, false, rezedaz}, {65, false, rezedaz}, {30, false, {}},
                 {0, false, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world << " request " << c.request);
        g_MapManager.WorldActive = c.world;
        g_fWorldTime = 112345.75f;
        g_bZozAvuzOverlayRequest = c.request;
        ResetRenderStateCache();
        glrec::Clear();
        RenderScreenWeather();
        const std::vector<Layer> drawn = Layers();
        // The counts must match before the loop below indexes both lists.
        ASSERT_EQ(drawn.size(), c.layers.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].texture, c.layers[i].texture);
            EXPECT_NEAR(drawn[i].u, c.layers[i].u, 1e-3);
            EXPECT_NEAR(drawn[i].v, c.layers[i].v, 1e-3);
        }
        // The request lives one frame: world 34 consumes it.
        EXPECT_FALSE(g_bZozAvuzOverlayRequest);
        const std::vector<glrec::Call> colours = glrec::Named("Color3f");
        // A world without layers must set the colour as well, and back() needs at least one entry.
        ASSERT_FALSE(colours.empty());
        EXPECT_EQ(colours.back().args, (std::vector<double>{1, 1, 1}));
    }
    // World 8's sand is added, not blended.
    g_MapManager.WorldActive = 8;
    // The loop ended on world 0, so world 8 is drawn once more to read the blend state it leaves.
    RenderScreenWeather();
    EXPECT_EQ(g_iBlendState, 3);
}

// A trace of the pass's steps, read from what each one draws.
std::vector<std::string> Steps() {
    std::vector<std::string> steps;
    auto add = [&](const std::string& s) {
        // Repeats in a row collapse into one step, so two layers count once. A step that comes
        // back after another is listed again and breaks the expected order.
        if (steps.empty() || steps.back() != s) steps.push_back(s);
    };
    size_t text = 0;
    const std::vector<glrec::Call>& calls = glrec::Calls();
    // Runs one past the last call on purpose: a text drawn after every GL call has glCall equal to
    // calls.size() and would otherwise be missed.
    for (size_t i = 0; i <= calls.size(); ++i) {
        // Texts carry the index of the GL call they came before, so they are placed ahead of call
        // i.
        for (; text < textrec::Texts().size() && textrec::Texts()[text].glCall == i; ++text) add("crown lines");
        if (i == calls.size()) break;
        const glrec::Call& c = calls[i];
        if (c.name == "BindTexture" && (c.args[1] == 32044 || c.args[1] == 32045)) add("screen layer");
        // An exact comparison works because 0.2f widened to double gives the same value on both
        // sides; a plain 0.2 would not match.
        if (c.name == "Color3f" && c.args == std::vector<double>{0.2f, 0, 0}) add("party bars");
        // Not a GL function but a marker in the same recording, which gives the monster bars their
        // place among the real calls.
        if (c.name == "MonsterBars") add("monster bars");
        if (c.name == "BindTexture" && c.args[1] == TEXTURE_MAP_NAME) add("map name");
        if (c.name == "BindTexture" && (c.args[1] == 32358 || c.args[1] == 32359)) add("zedivez result");
    }
    return steps;
}

TEST_F(OverlayPass, StepsRunInTheirOrderAndTheMonsterBarsFollowTheirFlag) {
    g_iPartyCount = 1;
    g_PartyList[0].characterIndex = 7;
    g_PartyList[0].hpLevel = 5;
    // Puts the cursor far off the screen, so it is over none of the bars.
    g_iMouseX = -1000;
    // Inside the castle area; elsewhere the pass would free the switches and draw no crown lines.
    g_pHero->PositionX = 175;
    g_pHero->PositionY = 200;
    HoldSwitches(1, 1);
    platform::UseManualClock(1000);
    const MapNamePictureFolder pictures{8, 39};
    CUIMapName banner;
    g_pUIMapName = &banner;

    // The first two cases differ only in the health-bar flag. World 39 has no screen layer but is
    // the one that shows the result.
    const struct {
        int world;
        bool healthBars;
        std::vector<std::string> steps;
    } cases[] = {
        {8, true, {"screen layer", "party bars", "monster bars", "crown lines", "map name"}},
        {8, false, {"screen layer", "party bars", "crown lines", "map name"}},
        {39, true, {"party bars", "monster bars", "crown lines", "map name", "zedivez result"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world << " bars " << c.healthBars);
        g_MapManager.WorldActive = c.world;
        banner.ShowMapName();
        // Steps recognises the banner by comparing the bound texture with this very id.
        NameAsId(TEXTURE_MAP_NAME);
        // Set in world 8 as well, where the missing last step shows that the result depends on the
        // world.
        g_iZedivezResult = 0;
        fakes::g_bHealthBarShown = c.healthBars;
        ResetRenderStateCache();
        // Comes after ShowMapName, so the recording holds the pass alone.
        glrec::Clear();
        textrec::Texts().clear();
        CUIRenderText::GetInstance()->SetTextColorRGBA(1, 2, 3, 4);
        RenderInterfaceOverlays();
        EXPECT_EQ(Steps(), c.steps);
    }
    // The pass sets white text first: with no line to draw it is still white at the end.
    FreeCrownSwitches();
    CUIRenderText::GetInstance()->SetTextColorRGBA(1, 2, 3, 4);
    RenderInterfaceOverlays();
    EXPECT_EQ(CUIRenderText::GetInstance()->GetTextColor(), 0xFFFFFFFFu);
    platform::ResetClockHooks();
}

TEST_F(OverlayPass, CrownLinesShowTheUsedSwitchesInTheCastleAreaAndLeavingItFreesThem) {
    // The area spans x 150 to 200 and y 180 to 230, edges included: two opposite corners are in,
    // and one tile beyond each side is out. Any state but 0 shows a line. Rows are fixed, so the
    // second switch stays at 410 even when the first is unused.
    const struct {
        int x, y;
        uint8_t first, second;
        std::vector<int> lineYs;  // empty and freed outside the area
        bool freed;
    } cases[] = {
        {175, 200, 1, 1, {395, 410}, false}, {175, 200, 0, 2, {410}, false}, {175, 200, 3, 0, {395}, false},
        {150, 180, 1, 1, {395, 410}, false}, {200, 230, 1, 1, {395, 410}, false}, {201, 200, 1, 1, {}, true},
        {149, 200, 1, 1, {}, true},          {175, 179, 1, 1, {}, true},          {175, 231, 1, 1, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << int(c.first) << int(c.second));
        // Needed for every case, since one outside the area leaves no pair behind.
        HoldSwitches(c.first, c.second);
        g_pHero->PositionX = c.x;
        g_pHero->PositionY = c.y;
        textrec::Texts().clear();
        // Odd colours beforehand, so the white text and the clear background checked below must
        // come from the call itself.
        CUIRenderText::GetInstance()->SetTextColorRGBA(9, 9, 9, 9);
        CUIRenderText::GetInstance()->SetBgColor(0x80000000u);
        RenderCrownSwitchUsers();
        EXPECT_EQ(g_pCrownSwitches == nullptr, c.freed);
        ASSERT_EQ(textrec::Texts().size(), c.lineYs.size());
        for (size_t i = 0; i < c.lineYs.size(); ++i) {
            const textrec::Text& line = textrec::Texts()[i];
            // The row gives the number: 395 is 1, and 410 gives 15 / 15 + 1 = 2. Switch 1's names
            // on the second row would fail the text check.
            const int n = (line.y - 395) / 15 + 1;
            EXPECT_EQ(line.y, c.lineYs[i]);
            EXPECT_EQ(line.text, "Switch " + std::to_string(n) + " / Guild" + std::to_string(n) + " / Holder" +
                                     std::to_string(n));
            EXPECT_EQ(line.x, 0);
            EXPECT_EQ(line.boxWidth, 640);
            EXPECT_EQ(line.alignment, 3);
            EXPECT_EQ(line.colour, 0xFFFFFFFFu);
            EXPECT_EQ(line.font, g_hFontNormal);
        }
        if (!c.lineYs.empty()) {
            EXPECT_EQ(CUIRenderText::GetInstance()->GetBgColor(), 0u);
        }
    }
    // Walking out of the area frees the pair in that frame; walking back does not bring it back.
    HoldSwitches(1, 1);
    g_pHero->PositionX = 175;
    g_pHero->PositionY = 200;
    RenderCrownSwitchUsers();
    // Makes sure the pair exists while inside, so that the null below comes from the step to x
    // 201.
    ASSERT_NE(g_pCrownSwitches, nullptr);
    g_pHero->PositionX = 201;
    RenderCrownSwitchUsers();
    EXPECT_EQ(g_pCrownSwitches, nullptr);
    g_pHero->PositionX = 175;
    textrec::Texts().clear();
    RenderCrownSwitchUsers();
    EXPECT_EQ(g_pCrownSwitches, nullptr);
    EXPECT_TRUE(textrec::Texts().empty());
}

// The Zedivez result's alpha on each drawn frame, -1 for a frame that draws nothing.
double ResultFrame(int* texture) {
    ResetRenderStateCache();
    glrec::Clear();
    Zedivez3rdWorld::RenderResult();
    const std::vector<glrec::Call> binds = glrec::Named("BindTexture");
    // Leaves the caller's texture untouched when nothing is drawn, which is why callers start it
    // at 0.
    if (binds.empty()) return -1;
    *texture = int(binds[0].args[1]);
    // The fourth argument of the first Color4f is the alpha; at() throws if no such colour was
    // set.
    return glrec::Named("Color4f").at(0).args[3];
}

TEST_F(OverlayPass, ZedivezResultShowsInItsWorldFadesInHoldsFiveSecondsAndGoesAway) {
    const struct {
        int world, result, texture;  // texture 0: nothing drawn
    } cases[] = {{39, 1, 32358}, {39, 0, 32359}, {39, -1, 0}, {39, 2, 0}, {38, 0, 0}};  // 1 success, 0 failure
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world << " " << c.result);
        g_MapManager.WorldActive = c.world;
        g_iZedivezResult = c.result;
        g_fZedivezResultAlpha = 0.1f;
        int texture = 0;
        const double alpha = ResultFrame(&texture);
        EXPECT_EQ(texture, c.texture);
        if (c.texture) {
            // The fade moves before the draw: the first frame takes 0.1 to 0.11 and shows that.
            EXPECT_NEAR(alpha, 0.11, 1e-5);
        } else {
            EXPECT_EQ(alpha, -1);
        }
    }
    platform::UseManualClock(5000);
    g_MapManager.WorldActive = 39;
    g_iZedivezResult = 0;
    g_fZedivezResultAlpha = 0.1f;
    int texture = 0, frames = 0;
    // Each frame adds 0.01, so passing 1.0 from 0.1 takes about 91 frames; float rounding may
    // shift that by one. The limit of 200 ends the loop if the fade stalls.
    while (g_fZedivezResultAlpha <= 1.0f && frames < 200) {
        ResultFrame(&texture);
        ++frames;
    }
    EXPECT_NEAR(frames, 91, 1);
    // The hold is timed from the first frame past full opacity; the frame it ends in still draws.
    EXPECT_GT(ResultFrame(&texture), 1.0);
    // The clock has stood at 5000 through the fade, so the hold ends at 10000; at 9999 the result
    // still shows.
    platform::ManualClockAdvance(4999);
    EXPECT_GT(ResultFrame(&texture), 1.0);
    EXPECT_EQ(g_iZedivezResult, 0);
    platform::ManualClockAdvance(1);
    // The ending frame resets the fade before it draws, hence one last picture at 0.1. The result
    // is then -1 and the next frame is empty.
    EXPECT_NEAR(ResultFrame(&texture), 0.1, 1e-6);
    EXPECT_EQ(g_iZedivezResult, -1);
    EXPECT_EQ(ResultFrame(&texture), -1);
    // Loading a world forgets an outcome set elsewhere, and its fade.
    g_iZedivezResult = 1;
    // Neither value is the one ClearState leaves, so both have to be written for the checks to
    // pass.
    g_fZedivezResultAlpha = 0.7f;
    Zedivez3rdWorld::ClearState();
    EXPECT_EQ(g_iZedivezResult, -1);
    EXPECT_FLOAT_EQ(g_fZedivezResultAlpha, 0.1f);
    platform::ResetClockHooks();
}

}  // namespace
