// The speech-balloon table: slots by owner, label timers, text lives, the line moving up, the ageing,
// a full table, the name labels and the rows a balloon draws.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "core/camera.h"
#include "core/language_helper.h"
#include "core/screen_size.h"
#include "data/guild_mark_cache.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "hero/chat/speech_balloons.h"
#include "platform/fonts.h"
#include "platform/gl_api.h"
#include "support/text_recorder.h"
#include "ui/classic/ui_render_text.h"
#include "ui/windows/shops/personal_shop_titles.h"
#include "world_modules/castle_siege_state.h"

namespace {

// Drives the shared g_SpeechBalloons table through the set, update and render functions and checks
// slots, lives, layout and drawn rows. The base fixture pins the camera, the window size and three
// characters; the derived one adds label words, a guild mark slot and a text recorder, so tests
// can compare the text, place and colours of each row. The derived SetUp runs the base one first
// and its TearDown runs the base one last. The table and characters are global, so each test
// starts from a cleared table and reset characters.
class SpeechBalloons : public ::testing::Test {
protected:
    void SetUp() override {
        // A camera of their own: from in front of the point, so what stands higher is higher on the
        // screen, whatever camera an earlier test left.
        std::memcpy(savedCamera_, g_mCameraMatrix, sizeof savedCamera_);
        savedW_ = g_iWindowWidth;
        savedH_ = g_iWindowHeight;
        g_iWindowWidth = 640;
        g_iWindowHeight = 480;
        // The line height follows the interface rate: the one a fresh process starts with (800 x 600), which
        // the cases are laid out at, not one an earlier test's window left.
        savedRateX_ = g_fScreenRateX;
        savedRateY_ = g_fScreenRateY;
        // Both rates come to 1.25. Row heights are divided by the vertical rate, so another value
        // would shift each expected y.
        g_fScreenRateX = 800.0f / 640.0f;
        g_fScreenRateY = 600.0f / 480.0f;
        platform::LoadNullGlApi();
        SetViewport(0, 0, 640, 480);
        SetPerspective(35.0f, 640.0f / 480.0f, 10.0f, 10000.0f);
        // Each row is a camera axis with its offset last. The point (1000, 1000, 0) becomes (0, 0,
        // 1000): on the view axis, at a depth between the planes 10 and 10000. World z enters the
        // second axis negated, so z = -40 gives 40 there.
        const float camera[3][4] = {{-1, 0, 0, 1000}, {0, 0, -1, 0}, {0, 1, 0, 0}};
        std::memcpy(g_mCameraMatrix, camera, sizeof camera);
        ClearSpeechBalloons();
        for (int i = 0; i < 3; ++i) {
            CHARACTER& c = g_Characters[10 + i];
            // A model type or box an earlier test left would lift the balloon's anchor.
            c.Reset();
            c.Object.Live = 1;
            c.Object.Visible = 1;
            // Kind 1 with PK level 3 gives colour type 3 when a test passes -1 as the colour. A
            // GuildIndex of -1 means no guild, so labels stay empty unless a test sets one.
            c.Object.Kind = 1;
            c.PKLevel = 3;
            c.GuildIndex = -1;
        }
    }
    void TearDown() override {
        std::memcpy(g_mCameraMatrix, savedCamera_, sizeof savedCamera_);
        g_iWindowWidth = savedW_;
        g_iWindowHeight = savedH_;
        g_fScreenRateX = savedRateX_;
        g_fScreenRateY = savedRateY_;
        platform::LoadRealGlApi();
        ClearSpeechBalloons();
        for (int i = 0; i < 3; ++i) g_Characters[10 + i].Object.Live = 0;
        // font_ is set only by UseFont, so other tests leave the text renderer and the global
        // fonts alone. The renderer is released and the globals point back to the old fonts before
        // the font is deleted, so neither is left with a deleted font.
        if (font_) {
            CUIRenderText::GetInstance()->Release();
            g_hFontNormal = savedNormal_;
            g_hFontBold = savedBold_;
            platform::DeleteFont(font_);
        }
    }
    // The balloons are measured with a real font, as the name window draws them.
    void UseFont() {
        // Made only when no helper exists yet. The fixture owns it, so it goes away with the test.
        if (!GetLanguageHelper()) language_.reset(new CLanguageHelper("ENG"));
        savedNormal_ = g_hFontNormal;
        savedBold_ = g_hFontBold;
        font_ = platform::CreateFont("Gulim", 12, false);
        g_hFontNormal = g_hFontBold = font_;
        ASSERT_TRUE(CUIRenderText::GetInstance()->Create(nullptr));
    }
    std::unique_ptr<CLanguageHelper> language_;
    platform::Font* font_ = nullptr;
    platform::Font* savedNormal_ = nullptr;
    platform::Font* savedBold_ = nullptr;
    mat34_t savedCamera_ = {};
    unsigned savedW_ = 0, savedH_ = 0;
    float savedRateX_ = 1.0f, savedRateY_ = 1.0f;
    // Indices 0 to 2 reach the characters that SetUp prepared, g_Characters[10] to [12].
    static CHARACTER* C(int i) { return &g_Characters[10 + i]; }
};

// Balloons with the label words and a guild of the cache, drawn into the text recorder.
class BalloonRows : public SpeechBalloons {
protected:
    void SetUp() override {
        SpeechBalloons::SetUp();
        savedSlot_ = g_GuildMarks[kSlot];
        g_GuildMarks[kSlot] = GuildMarkSlot{77, "Allies", "Guild", {}};
        // Each word is replaced by its own number, 1104 by "w1104", so an expected row shows which
        // entry was picked. Only numbers that had a text are saved; TearDown removes the others
        // without adding anything back.
        for (int number : {1104, 1295, 1296, 1297, 1298, 1299, 1300, 1301, 1302, 1330}) {
            if (g_TextTable.Entries().count(number)) savedTexts_[number] = g_TextTable.Get(number);
            g_TextTable.RemoveText(number);
            g_TextTable.AddText(number, ("w" + std::to_string(number)).c_str());
        }
        savedHero_ = g_pHero;
        // The hero is the third character, so a balloon of C(0) belongs to somebody else and
        // relation, guild and siege side can be set apart for the two.
        g_pHero = C(2);
        // Shop titles are added under the owner's key, so the three characters need different
        // ones: 100, 101 and 102.
        for (int i = 0; i < 3; ++i) C(i)->Key = static_cast<int16_t>(100 + i);
        textrec::Install();
    }
    void TearDown() override {
        CUIRenderText::GetInstance()->Release();
        for (int number : {1104, 1295, 1296, 1297, 1298, 1299, 1300, 1301, 1302, 1330}) {
            g_TextTable.RemoveText(number);
            if (savedTexts_.count(number)) g_TextTable.AddText(number, savedTexts_[number].c_str());
        }
        g_GuildMarks[kSlot] = savedSlot_;
        // Titles are registered for characters that outlive the test, so they are removed before
        // the base TearDown switches those characters off.
        GetPersonalShopTitleMng()->RemoveAllTitles();
        g_bCastleSiegeInProgress = false;
        g_pHero = savedHero_;
        SpeechBalloons::TearDown();
    }
    static constexpr int kSlot = 5;
    GuildMarkSlot savedSlot_{};
    std::map<int, std::string> savedTexts_;
    CHARACTER* savedHero_ = nullptr;
};

TEST_F(SpeechBalloons, TextsAndLabelsTakeTheirLivesAndTheOwnersSlot) {
    SetSpeechBalloon("Ash", "", C(0), 0, -1);
    EXPECT_EQ(g_SpeechBalloons[0].owner, C(0));
    EXPECT_EQ(g_SpeechBalloons[0].labelTimer, 100);  // a fresh label
    EXPECT_EQ(g_SpeechBalloons[0].colourType, 3);    // the player's PK level
    SetSpeechBalloon("Ash", "", C(0), 0, -1);
    EXPECT_EQ(g_SpeechBalloons[0].labelTimer, 10);  // refreshed

    SetSpeechBalloon("Bo", "hello", C(1), 0, 2);
    EXPECT_STREQ(g_SpeechBalloons[1].lines[0], "hello");
    EXPECT_EQ(g_SpeechBalloons[1].lineLife[0], 170);  // 160 + 2 per byte
    // The colour passed in wins over the PK level 3 of the owner; only -1 asks for the owner's own
    // colour.
    EXPECT_EQ(g_SpeechBalloons[1].colourType, 2);
    // Thirty ticks take the 170 of "hello" down to 140, the life it must still have after moving
    // up.
    for (int tick = 0; tick < 30; ++tick) UpdateSpeechBalloons();
    SetSpeechBalloon("Bo", "again", C(1), 1, 2);
    // The older line moves up with the life it had left; the new one lasts 1000 ticks in mode 1.
    EXPECT_STREQ(g_SpeechBalloons[1].lines[1], "hello");
    EXPECT_EQ(g_SpeechBalloons[1].lineLife[1], 140);
    EXPECT_STREQ(g_SpeechBalloons[1].lines[0], "again");
    EXPECT_EQ(g_SpeechBalloons[1].lineLife[0], 1000);

    C(2)->Object.Kind = 4;  // an NPC's own colour is 0
    SetSpeechBalloon("Cy", "x", C(2), 0, -1);
    EXPECT_EQ(g_SpeechBalloons[2].colourType, 0);

    // Hidden or gone characters get no balloon.
    ClearSpeechBalloons();
    // One flag is off at a time, so either alone has to be enough to refuse the balloon.
    const struct {
        uint8_t live, visible;
    } absent[] = {{0, 1}, {1, 0}};
    for (const auto& a : absent) {
        C(0)->Object.Live = a.live;
        C(0)->Object.Visible = a.visible;
        SetSpeechBalloon("Ash", "hi", C(0), 0, -1);
        EXPECT_EQ(g_SpeechBalloons[0].owner, nullptr);
    }
}

TEST_F(SpeechBalloons, BalloonsAgeRunOutWhenTheOwnerLeavesAndComeBackToTheirSlot) {
    SetSpeechBalloon("Ash", "hi", C(0), 0, -1);
    SetSpeechBalloon("Bo", "", C(1), 0, -1);
    UpdateSpeechBalloons();
    // "hi" has two bytes: 160 + 2 * 2 = 164, less the one tick.
    EXPECT_EQ(g_SpeechBalloons[0].lineLife[0], 163);
    EXPECT_EQ(g_SpeechBalloons[1].labelTimer, 99);
    C(0)->Object.Visible = 0;
    UpdateSpeechBalloons();
    // A hidden owner ends the line at once instead of letting it count down. The owner pointer
    // stays, which is how the slot is found again below.
    EXPECT_EQ(g_SpeechBalloons[0].lineLife[0], 0);
    EXPECT_EQ(g_SpeechBalloons[0].owner, C(0));  // kept
    // Slot 0 is free now, but Bo keeps its own slot; Ash, back in view, gets slot 0 again.
    SetSpeechBalloon("Bo", "yo", C(1), 0, -1);
    // This holds only if the search by owner comes before the search for a free slot; the other
    // way round the line would land in slot 0.
    EXPECT_STREQ(g_SpeechBalloons[1].lines[0], "yo");
    C(0)->Object.Visible = 1;
    SetSpeechBalloon("Ash", "back", C(0), 0, -1);
    EXPECT_STREQ(g_SpeechBalloons[0].lines[0], "back");
    EXPECT_EQ(g_SpeechBalloons[0].lineLife[1], 0);  // the run-out line does not move up
}

TEST_F(SpeechBalloons, AFullTableDropsTheRequestAndLongTextsAreCut) {
    // A running label timer is enough to make a slot count as taken, even with no owner and no
    // text.
    for (SpeechBalloon& b : g_SpeechBalloons) b.labelTimer = 5;
    SetSpeechBalloon("Ash", "hi", C(0), 0, -1);
    for (const SpeechBalloon& b : g_SpeechBalloons) EXPECT_NE(b.owner, C(0));
    ClearSpeechBalloons();
    // Split in two, each half is still longer than a line.
    const std::string name(50, 'n'), text(600, 't');
    SetSpeechBalloon(name.c_str(), text.c_str(), C(0), 0, -1);
    // The last byte of each buffer is kept for the terminating zero, so the longest text is one
    // less than the array size.
    EXPECT_EQ(std::strlen(g_SpeechBalloons[0].name), sizeof(g_SpeechBalloons[0].name) - 1);
    EXPECT_EQ(std::strlen(g_SpeechBalloons[0].lines[0]), sizeof(g_SpeechBalloons[0].lines[0]) - 1);
    EXPECT_EQ(std::strlen(g_SpeechBalloons[0].lines[1]), sizeof(g_SpeechBalloons[0].lines[1]) - 1);
}

TEST_F(SpeechBalloons, TextsOfTwentyBytesOrMoreShowOnTwoLines) {
    // Nineteen bytes stay on one line and live 160 + 2 * 19 = 198 ticks.
    SetSpeechBalloon("Ash", "nineteen bytes long", C(0), 0, -1);
    EXPECT_STREQ(g_SpeechBalloons[0].lines[0], "nineteen bytes long");
    EXPECT_EQ(g_SpeechBalloons[0].lineLife[0], 198);
    EXPECT_EQ(g_SpeechBalloons[0].lineLife[1], 0);

    // Twenty bytes are split. The middle, byte 10, lies inside "bytes", so the cut comes after the
    // space at byte 12, and that space stays with the first part.
    SetSpeechBalloon("Bo", "twenty bytes of talk", C(1), 0, -1);
    const SpeechBalloon& b = g_SpeechBalloons[1];
    EXPECT_STREQ(b.lines[1], "twenty bytes ");  // the first part goes above
    EXPECT_STREQ(b.lines[0], "of talk");
    EXPECT_EQ(b.lineLife[0], 200);
    // Both parts take the life of the whole text, 160 + 2 * 20 = 200, so they run out on the same
    // tick.
    EXPECT_EQ(b.lineLife[1], 200);
}

TEST_F(SpeechBalloons, BalloonsOverOnePointArePushedApart) {
    for (int i = 0; i < 3; ++i) {
        C(i)->Object.Position[0] = 1000;
        C(i)->Object.Position[1] = 1000;
        C(i)->Object.Position[2] = 0;
    }
    UseFont();
    SetSpeechBalloon("Ash", "hi", C(0), 0, -1);
    SetSpeechBalloon("Bo", "", C(1), 0, -1);
    // Written straight into the slot after it was set up, so the title manager plays no part in
    // this layout.
    std::strcpy(g_SpeechBalloons[0].shopTitle, "Wares");
    RenderSpeechBalloons();
    const SpeechBalloon *a = &g_SpeechBalloons[0], *b = &g_SpeechBalloons[1];
    EXPECT_GT(a->height, b->height);  // a shop title row besides the rows every balloon measures
    // Both stand centred on the point; the first, reaching higher, moves just above the second.
    EXPECT_EQ(a->x, b->x + b->width / 2 - a->width / 2);
    // Screen y grows downwards: the bottom edge of the first balloon meets the top edge of the
    // second without a gap.
    EXPECT_EQ(a->y + a->height, b->y);
    // A balloon that starts below the middle of the other (its owner stands lower) goes below it.
    ClearSpeechBalloons();
    C(0)->Object.Position[2] = -40;
    SetSpeechBalloon("Ash", "", C(0), 0, -1);
    SetSpeechBalloon("Bo", "two words and a few more", C(1), 0, -1);
    RenderSpeechBalloons();
    // Bo's text has 24 bytes and fills both lines, while Ash has only a name. The heights are
    // still equal, because the line rows are measured whether they hold text or not.
    EXPECT_EQ(b->height, a->height);
    EXPECT_EQ(a->y, b->y + b->height);
}

TEST_F(BalloonRows, TheLabelsNameTheAllianceAndGuildWithTheWordsOfRelationAndRank) {
    // The relation chooses the word beside the alliance, the status the word beside the guild.
    // Status 0x80 also changes the alliance word for relations 2 and 4: relation 4 gives w1296
    // with 0x80 but w1295 with 0x40. Relation 0 and status 7 add no word at all.
    const struct {
        int guild;
        uint8_t relation, status;
        const char *alliance, *guildRow;
        int8_t warMark;
    } cases[] = {
        {kSlot, 1, 0, "<Allies> w1295", "[Guild] w1330", 2},    {kSlot, 4, 0x80, "<Allies> w1296", "[Guild] w1300", 2},
        {kSlot, 4, 0x40, "<Allies> w1295", "[Guild] w1301", 2}, {kSlot, 2, 0x80, "<Allies> w1298", "[Guild] w1300", 2},
        {kSlot, 2, 0x20, "<Allies> w1297", "[Guild] w1302", 2}, {kSlot, 8, 7, "<Allies> w1299", "[Guild]", 2},
        {kSlot, 0, 0, "<Allies>", "[Guild] w1330", 2},          {-1, 1, 0, "", "", 0},
        {kSlot + 1, 1, 0, "", "", 0},  // a slot the cache has not filled
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.guild << " " << int(c.relation) << " " << int(c.status));
        C(0)->GuildIndex = static_cast<int16_t>(c.guild);
        C(0)->GuildRelationship = c.relation;
        C(0)->GuildStatus = c.status;
        C(0)->GuildWarState = 2;
        SpeechBalloon b{};
        // The rows without a usable guild expect empty labels, so the builder has to clear old
        // text and not merely skip writing.
        std::strcpy(b.labels[0], "stale");
        BuildBalloonNameLabel(&b, C(0));
        EXPECT_STREQ(b.labels[0], c.alliance);
        EXPECT_STREQ(b.labels[1], c.guildRow);
        // The mark follows the owner's GuildWarState of 2 only when the guild is found in the
        // cache; otherwise it is 0.
        EXPECT_EQ(b.guildWarMark, c.warMark);
    }
    // Without an alliance name only the guild row; a long word is cut to the row.
    g_GuildMarks[kSlot].unionName[0] = 0;
    g_TextTable.RemoveText(1330);
    g_TextTable.AddText(1330, std::string(40, 'r').c_str());
    C(0)->GuildIndex = kSlot;
    C(0)->GuildStatus = 0;
    SpeechBalloon b{};
    BuildBalloonNameLabel(&b, C(0));
    // The guild row stays at index 1 and does not move up into the empty alliance row.
    EXPECT_STREQ(b.labels[0], "");
    // The row holds 29 characters: the 8 of "[Guild] " leave room for 21 of the 40.
    EXPECT_EQ(std::string(b.labels[1]), "[Guild] " + std::string(21, 'r'));
}

TEST_F(BalloonRows, ABalloonDrawsItsShopTitleLabelsNameAndLinesDownwards) {
    C(0)->GuildIndex = kSlot;
    C(0)->GuildRelationship = 1;
    C(0)->GuildStatus = 0x80;
    // The title must be registered before the balloon is set, since SetSpeechBalloon brings it
    // into the slot, as the check of shopTitle below confirms.
    ASSERT_TRUE(GetPersonalShopTitleMng()->AddShopTitle(C(0)->Key, C(0), "Wares"));
    SetSpeechBalloon("Ash", "hi", C(0), 0, -1);
    // The second text pushes "hi" to the older line, which is drawn above "there".
    SetSpeechBalloon("Ash", "there", C(0), 0, -1);
    const SpeechBalloon& b = g_SpeechBalloons[0];
    ASSERT_STREQ(b.shopTitle, "Wares");
    textrec::Texts().clear();
    RenderSpeechBalloon(100, 50, &b);
    // The row step is the font size, at most 32, divided by the vertical rate and cut to a whole
    // number: a size of 32 gives 32 / 1.25 = 25.6, so 25.
    const int line = static_cast<int>(static_cast<float>(std::min(g_iFontBaseSize, 32)) / g_fScreenRateY);
    // An x of -1 is not compared. The title shares the first row with the word w1104, so both have
    // y 50 and the labels start one step lower.
    const struct {
        const char* text;
        int x, y;
    } rows[] = {{"w1104", 100, 50}, {"Wares", -1, 50},        {"<Allies> w1295", 100, 50 + line},
                {"[Guild] w1300", 100, 50 + 2 * line}, {"Ash", 100, 50 + 3 * line}, {"hi", 100, 50 + 4 * line},
                {"there", 100, 50 + 5 * line}};
    const std::vector<textrec::Text>& drawn = textrec::Texts();
    // The loop below indexes rows by the drawn count, so a surplus text must stop the test before
    // it reads past the table.
    ASSERT_EQ(drawn.size(), std::size(rows));
    for (size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(rows[i].text);
        EXPECT_EQ(drawn[i].text, rows[i].text);
        if (rows[i].x >= 0) { EXPECT_EQ(drawn[i].x, rows[i].x); }
        EXPECT_EQ(drawn[i].y, rows[i].y);
    }
    // The word in the title's text colour, the title in its back colour, over the box colour (PK level 3).
    EXPECT_EQ(drawn[0].colour, textrec::Rgba(230, 230, 0));
    EXPECT_EQ(drawn[1].colour, textrec::Rgba(250, 150, 0));
    EXPECT_EQ(drawn[0].background, textrec::Rgba(108, 57, 41, 128));
    // The other guild's labels take its relation's colours; the lines the background of no war.
    EXPECT_EQ(drawn[2].background, drawn[4].background);
    EXPECT_EQ(drawn[5].background, textrec::Rgba(10, 30, 50, 150));
}

// The shop-title row takes the title manager's colours for its owner: a rival guild or a murderer in red.
TEST_F(BalloonRows, TheShopTitleRowTakesTheTitlesColoursOfItsOwner) {
    // At PK level 3 the word and the title have different colours; from level 4 on they share one,
    // which reaches red at 6. Relations 2 and 8 give that red even at the low levels 3 and 1.
    const struct {
        int pk, relation;
        uint32_t word, title;
    } cases[] = {
        {3, 0, textrec::Rgba(230, 230, 0), textrec::Rgba(250, 150, 0)},
        {4, 0, textrec::Rgba(230, 180, 0), textrec::Rgba(230, 180, 0)},
        {5, 0, textrec::Rgba(230, 110, 0), textrec::Rgba(230, 110, 0)},
        {6, 0, textrec::Rgba(240, 20, 0), textrec::Rgba(240, 20, 0)},
        {3, 2, textrec::Rgba(240, 20, 0), textrec::Rgba(240, 20, 0)},
        {1, 8, textrec::Rgba(240, 20, 0), textrec::Rgba(240, 20, 0)},
    };
    ASSERT_TRUE(GetPersonalShopTitleMng()->AddShopTitle(C(0)->Key, C(0), "Wares"));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pk " << c.pk << " relation " << c.relation);
        C(0)->PKLevel = static_cast<uint8_t>(c.pk);
        C(0)->GuildRelationship = static_cast<uint8_t>(c.relation);
        // The table is emptied so that each case builds its balloon afresh from the PK level and
        // relation just set.
        ClearSpeechBalloons();
        SetSpeechBalloon("Ash", "hi", C(0), 0, -1);
        textrec::Texts().clear();
        RenderSpeechBalloon(100, 50, &g_SpeechBalloons[0]);
        const std::vector<textrec::Text>& drawn = textrec::Texts();
        ASSERT_GE(drawn.size(), 2u);
        ASSERT_EQ(drawn[0].text, "w1104");
        EXPECT_EQ(drawn[0].colour, c.word);
        EXPECT_EQ(drawn[1].colour, c.title);
        // Only the text colours change between the cases; the box behind the word and the title
        // stays the same.
        EXPECT_EQ(drawn[0].background, textrec::Rgba(108, 57, 41, 128));
        EXPECT_EQ(drawn[1].background, textrec::Rgba(108, 57, 41, 128));
    }
}

TEST_F(BalloonRows, TheLinesBackgroundFollowsTheGuildWarAndStaffMarks) {
    // The war mark alone chooses among the first three backgrounds. Authority 0x20 replaces even
    // that of mark 2, while 0x08 leaves the background and changes only the name colour.
    const struct {
        int warMark;
        uint8_t authority;
        uint32_t background;
        uint32_t nameColour;
    } cases[] = {{0, 0, textrec::Rgba(10, 30, 50, 150), textrec::Rgba(200, 220, 255)},
                 {1, 0, textrec::Rgba(30, 50, 0, 150), textrec::Rgba(200, 220, 255)},
                 {2, 0, textrec::Rgba(50, 0, 0, 150), textrec::Rgba(200, 220, 255)},
                 {2, 0x20, textrec::Rgba(30, 30, 30, 200), textrec::Rgba(100, 250, 250)},
                 {0, 0x08, textrec::Rgba(10, 30, 50, 150), textrec::Rgba(100, 250, 250)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.warMark << " authority " << int(c.authority));
        C(0)->ControlFlags = c.authority;
        // The balloon is filled by hand, so the war mark can be tried without any guild behind it.
        SpeechBalloon b{};
        b.owner = C(0);
        b.colourType = 3;
        b.guildWarMark = static_cast<int8_t>(c.warMark);
        std::strcpy(b.name, "Ash");
        std::strcpy(b.lines[0], "hi");
        b.lineLife[0] = 50;
        textrec::Texts().clear();
        RenderSpeechBalloon(0, 0, &b);
        // Empty labels and the empty second line draw nothing, which leaves the name at index 0
        // and the line at index 1.
        ASSERT_EQ(textrec::Texts().size(), 2u);
        EXPECT_EQ(textrec::Texts()[0].colour, c.nameColour);
        EXPECT_EQ(textrec::Texts()[1].background, c.background);
    }
}

TEST_F(BalloonRows, DuringASiegeOnlyTheHerosSideReadsAFightersBalloon) {
    // Marks need not be equal to count as one side: 6 reads 9 and 12 reads 13, but 6 does not read
    // 7. A hero with mark 0 reads mark 7, while an owner with mark 0 is not read by mark 8.
    // Outside a siege, or for an owner who is no fighter, the marks do not matter.
    const struct {
        bool siege, fighter;
        uint8_t heroMark, ownerMark;
        bool drawn;
    } cases[] = {{false, true, 6, 7, true},  {true, false, 6, 7, true}, {true, true, 6, 9, true},
                 {true, true, 6, 7, false},  {true, true, 12, 13, true}, {true, true, 0, 7, true},
                 {true, true, 8, 0, false}};
    SpeechBalloon b{};
    b.owner = C(0);
    std::strcpy(b.name, "Ash");
    b.labelTimer = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.siege << c.fighter << " " << int(c.heroMark) << "/" << int(c.ownerMark));
        g_bCastleSiegeInProgress = c.siege;
        C(0)->Object.Buffs.ClearBuffs();
        // Buff 18 is what makes the owner a fighter here. The buffs are cleared first in each
        // case, so one case does not pass it on to the next.
        if (c.fighter) C(0)->Object.Buffs.RegisterBuff(18);
        g_pHero->MarkKind = c.heroMark;
        C(0)->MarkKind = c.ownerMark;
        textrec::Texts().clear();
        RenderSpeechBalloon(0, 0, &b);
        EXPECT_EQ(!textrec::Texts().empty(), c.drawn);
    }
    C(0)->Object.Buffs.ClearBuffs();
}

TEST_F(BalloonRows, AShopTitleGivesWayWhileItsOwnerSpeaks) {
    CPersonalShopTitleMng* titles = GetPersonalShopTitleMng();
    C(0)->Key = 0x0210;
    C(1)->Key = 0x0211;
    ASSERT_TRUE(titles->AddShopTitle(C(0)->Key, C(0), "Wares"));
    ASSERT_TRUE(titles->AddShopTitle(C(1)->Key, C(1), "Goods"));
    SetSpeechBalloon("Ash", "hi", C(0), 0, -1);
    SetSpeechBalloon("Bo", "", C(1), 0, -1);  // a name label only
    // The titles are checked only after an update, which is where a spoken line makes its owner's
    // title give way.
    UpdateSpeechBalloons();
    EXPECT_FALSE(titles->IsTitleShown(C(0)));
    EXPECT_TRUE(titles->IsShopTitleVisible(C(0))) << "the owner still has its title for its balloon's row";
    EXPECT_TRUE(titles->IsTitleShown(C(1))) << "a name label hides nothing";
    // "hi" lives 164 ticks, so 170 is enough for it to run out and still ends the loop if it never
    // did.
    for (int tick = 0; tick < 170 && g_SpeechBalloons[0].lineLife[0] > 0; ++tick) UpdateSpeechBalloons();
    // One more update runs with the line already at 0, and only then must the title be shown
    // again.
    UpdateSpeechBalloons();
    EXPECT_TRUE(titles->IsTitleShown(C(0)));
}

TEST_F(BalloonRows, AnObjectBalloonFloatsOverAVisibleObjectWithoutOwner) {
    OBJECT o;
    o.Live = o.Visible = 1;
    o.Position[0] = 100, o.Position[1] = 200, o.Position[2] = 30;
    o.BoundingBoxMax[2] = 90;
    // The return value is the life the line was given, 400, taken from the argument and not from
    // the text length.
    EXPECT_EQ(SetObjectSpeechBalloon("Sign", "read me", &o, 400, -1), 400);
    const SpeechBalloon& b = g_SpeechBalloons[0];
    EXPECT_EQ(b.owner, nullptr);
    EXPECT_STREQ(b.lines[0], "read me");
    EXPECT_EQ(b.lineLife[0], 400);
    // With no owner to take a colour from, -1 falls back to 0.
    EXPECT_EQ(b.colourType, 0);
    // The anchor is the object's z, plus the top of its box, plus a fixed 60: 30 + 90 + 60 = 180.
    EXPECT_FLOAT_EQ(b.anchor[2], 30 + 90 + 60);
    o.Visible = 0;
    // A hidden object gets 0 back and takes no slot, so slot 1 stays empty below.
    EXPECT_EQ(SetObjectSpeechBalloon("Sign", "again", &o, 400, -1), 0);
    EXPECT_EQ(g_SpeechBalloons[1].lineLife[0], 0);
}

// The name row keeps the labels' background: the allied one only for a guild the hero shares, never
// for two players without a guild.
TEST_F(BalloonRows, OnlyASharedGuildGivesTheAlliedNameColours) {
    // In the first case both indices are -1 and so equal; comparing them without a check for "no
    // guild" would give the allied background.
    const struct {
        const char* what;
        int heroGuild, ownerGuild;
        uint8_t relation;
        uint32_t background;
    } cases[] = {
        {"both without a guild", -1, -1, 0, textrec::Rgba(10, 30, 50, 150)},
        {"the same guild", kSlot, kSlot, 0, textrec::Rgba(20, 50, 80, 150)},
        {"only the player in a guild", -1, kSlot, 0, textrec::Rgba(10, 30, 50, 150)},
        {"a hostile guild", kSlot, kSlot + 1, 2, textrec::Rgba(0, 0, 0, 150)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_pHero->GuildIndex = static_cast<int16_t>(c.heroGuild);
        C(0)->GuildIndex = static_cast<int16_t>(c.ownerGuild);
        C(0)->GuildRelationship = c.relation;
        ClearSpeechBalloons();
        SetSpeechBalloon("Ash", "", C(0), 0, -1);
        textrec::Texts().clear();
        RenderSpeechBalloon(100, 50, &g_SpeechBalloons[0]);
        const std::vector<textrec::Text>& drawn = textrec::Texts();
        ASSERT_FALSE(drawn.empty());
        // No text was spoken, so the name is the last row drawn, after any label rows, and back()
        // finds it whether or not the guild adds labels.
        EXPECT_EQ(drawn.back().text, "Ash");
        EXPECT_EQ(drawn.back().background, c.background);
    }
}

}  // namespace
