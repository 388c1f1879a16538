// The guild window's notice, member and alliance lists and the castle guard's two lists: the view kept
// on the rows added first, the position band, the server number, the mark through the cache's scratch
// entry, the line-count change, and the siege lists' order, hidden rows and detail line.
#include <gtest/gtest.h>

#include <string>

#include "ui/classic/guild_list_boxes.h"
#include "ui/classic/list_box_fixture.h"
#include "ui/classic/siege_guild_list_boxes.h"

using namespace classic_test;

namespace {

// Drives five guild and siege list boxes without a game running and checks what they draw, select
// and mark. Rows go in through AddText, which puts the newest at the front of GetRows, so the
// first row added ends up last. Lines count from the bottom of the box starting at 0, while
// GetSelectLine counts from the front starting at 1. A test fills a box, calls RecordTexts or
// glrec::Clear so that just the next Render is recorded, renders, and then compares texts, colours
// and positions in pixels. Clicks go through the shared mouse globals, which a Tick of the box
// reads.
class GuildListBoxTest : public DerivedListBoxTest {
protected:
    // The line counts from the bottom, so 0 is the lowest row drawn, and the point lies 10 pixels
    // right of the box's left edge and 2 below the row's top. The press flag is left set for Tick
    // to consume; a test can then check that the box cleared it.
    template <typename Box>
    void ClickLine(Box& box, int line) {
        box.Render();
        g_iMouseX = box.GetX() + 10;
        g_iMouseY = box.GetRowY(line) + 2;
        g_bMouseLeftPressed = true;
        Tick(box);
    }
    // The hero belongs to a guild of cache slot 5 named Lions, allied with Eagles.
    void HeroInGuild() {
        // The declaration list draws just the rows named after one of these two guilds, so a test
        // that expects its rows to appear has to call this before Render.
        GuildMarkSlot& own = Mark(5);
        std::strcpy(own.guildName, "Lions");
        std::strcpy(own.unionName, "Eagles");
        SetHero("Hero", 5);
    }
    static int DrawnOrder(const std::string& text) {
        const auto found = TextsNamed(text);
        return found.empty() ? -1 : found[0].y;
    }
};

}  // namespace

TEST_F(GuildListBoxTest, EightNoticeLinesKeepTheViewOnTheFirstSixAddedUntilTheWindowScrolls) {
    CUIGuildNoticeListBox box;
    box.SetPosition(100, 300);
    // A height of 78 at 13 pixels a row gives six visible lines, so eight rows leave an offset of
    // 8 - 6 = 2.
    box.SetSize(150, 78);
    for (int i = 0; i < 8; ++i) box.AddText(("line " + std::to_string(i)).c_str());
    // An empty text adds no row, which is why the count below stays at eight.
    box.AddText("");
    ASSERT_EQ(box.GetRowCount(), 8);
    EXPECT_EQ(box.GetScrollOffset(), 2);
    EXPECT_EQ(box.GetSelectLine(), 8);  // the very first line added
    RecordTexts();
    box.Render();
    ASSERT_EQ(textrec::Texts().size(), 6u);
    EXPECT_TRUE(TextsNamed("line 6").empty());
    // Drawn from the lowest line up: the first line added comes last, at the top, selected.
    EXPECT_EQ(textrec::Texts().back().text, "line 0");
    // The box's y is its bottom edge: the top row starts at 300 - 78 + 3 = 225, and the lowest,
    // checked further down, at 300 - 13 + 3 = 290.
    EXPECT_EQ(textrec::Texts().back().y, 300 - 78 + 3);
    EXPECT_EQ(textrec::Texts().back().colour, textrec::Rgba(0, 0, 0));
    EXPECT_EQ(textrec::Texts().back().x, 104);
    box.Scroll(box.GetRowCount() - box.GetLineNum());
    EXPECT_EQ(box.GetScrollOffset(), 0);
    RecordTexts();
    box.Render();
    EXPECT_EQ(textrec::Texts().front().text, "line 7");
    EXPECT_EQ(textrec::Texts().front().y, 300 - 13 + 3);
}

// Each name or text keeps as many characters as its field holds: 59 for a notice, 10 for a member
// and 8 for a guild in the alliance and declaration lists.
TEST_F(GuildListBoxTest, TextsPastTheirFieldsAreCut) {
    const std::string longText(70, 'n');
    CUIGuildNoticeListBox notice;
    notice.AddText(longText.c_str());
    EXPECT_EQ(std::string(notice.GetRows()[0].Text), longText.substr(0, 59));
    CUINewGuildMemberListBox members;
    members.AddText("ABCDEFGHIJKLMN", 0, 255, 0);
    EXPECT_STREQ(members.GetRows()[0].Name, "ABCDEFGHIJ");
    CUIUnionGuildListBox alliance;
    alliance.AddText(nullptr, "ABCDEFGHIJ", 0);
    EXPECT_STREQ(alliance.GetRows()[0].Name, "ABCDEFGH");
    CUIBCDeclareGuildListBox declared;
    declared.AddText("ABCDEFGHIJ", 0, 0, 0);
    EXPECT_STREQ(declared.GetRows()[0].Name, "ABCDEFGH");
}

TEST_F(GuildListBoxTest, TwentyMembersShowTheEighteenAddedFirst) {
    CUINewGuildMemberListBox box;
    // Server 255 means offline and status 0 draws no position, so each visible row yields exactly
    // one text and the text count below equals the row count.
    for (int i = 0; i < 20; ++i) box.AddText(("m" + std::to_string(i)).c_str(), 0, 255, 0);
    EXPECT_EQ(box.GetScrollOffset(), 2);
    RecordTexts();
    box.Render();
    EXPECT_EQ(textrec::Texts().size(), 18u);
    EXPECT_TRUE(TextsNamed("m19").empty());
    EXPECT_TRUE(TextsNamed("m18").empty());
    EXPECT_EQ(TextsNamed("m0").size(), 1u);
}

TEST_F(GuildListBoxTest, ASelectedMasterShowsThePositionBandUnderTheWhiteBand) {
    SetText(1300, "Master");
    CUINewGuildMemberListBox box;
    box.AddText("Boss", 0, 0, GUILD_MASTER);
    ASSERT_EQ(box.GetSelectLine(), 1);
    RecordTexts();
    glrec::Clear();
    box.Render();
    const auto colours = glrec::Named("Color4f");
    // The indexes found here are positions in the recorded call order, so band < white proves that
    // the position band is drawn first and the half-transparent white selection band lies over it.
    int band = -1, white = -1;
    for (size_t i = 0; i < colours.size(); ++i) {
        const auto& a = colours[i].args;
        // The fractions of 255 are compared with a tolerance because they have no exact
        // floating-point form.
        if (band < 0 && a[0] == 1.0f && std::abs(a[1] - 100 / 255.0) < 1e-6 && std::abs(a[2] - 50 / 255.0) < 1e-6 &&
            std::abs(a[3] - 127 / 255.0) < 1e-6)
            band = static_cast<int>(i);
        if (white < 0 && a[0] == 1.0f && a[1] == 1.0f && a[2] == 1.0f && std::abs(a[3] - 0.5) < 1e-6)
            white = static_cast<int>(i);
    }
    ASSERT_GE(band, 0);
    ASSERT_GE(white, 0);
    EXPECT_LT(band, white);
    ASSERT_EQ(TextsNamed("Boss").size(), 1u);
    EXPECT_EQ(TextsNamed("Boss")[0].colour, textrec::Rgba(0, 0, 0));
    ASSERT_EQ(TextsNamed("Master").size(), 1u);
    EXPECT_EQ(TextsNamed("Master")[0].alignment, 3);
    EXPECT_EQ(TextsNamed("Master")[0].x, 466 + 53);
    EXPECT_GT(TextsNamed("Boss")[0].boxWidth, 0) << "the name is cut at its column";
    // The name's clipping box has to end before the position column at 466 + 53 = 519, or a long
    // name would run into the position text.
    EXPECT_LE(TextsNamed("Boss")[0].x + TextsNamed("Boss")[0].boxWidth, TextsNamed("Master")[0].x);
    EXPECT_EQ(TextsNamed("1").size(), 1u);  // server 0
    EXPECT_EQ(TextsNamed("1")[0].colour, textrec::Rgba(255, 196, 0));
}

TEST_F(GuildListBoxTest, AnOfflineMemberShowsNoServerNumber) {
    CUINewGuildMemberListBox box;
    box.AddText("Away", 0, 255, 0);
    box.AddText("Here", 0, 4, 0);
    RecordTexts();
    box.Render();
    // Two names and one number: server 4 is shown as 5, since the number drawn is one more than
    // the stored value, and server 255 draws none.
    EXPECT_EQ(textrec::Texts().size(), 3u);
    ASSERT_EQ(TextsNamed("5").size(), 1u);
    EXPECT_EQ(TextsNamed("5")[0].x, 466 + 157 - 30);
}

TEST_F(GuildListBoxTest, AnAllianceMarkGoesThroughTheScratchEntryWhichThenHoldsTheHerosMark) {
    GuildMarkSlot& scratch = Mark(GUILD_MARK_SCRATCH);
    // The fill values tell the sources apart: 9 is the old scratch content, 3 the hero's mark and
    // 0 the row's own mark. Reading 3 after Render shows that the hero's mark was written back
    // after the row's was used.
    std::memset(scratch.emblem, 9, sizeof scratch.emblem);
    HeroInGuild();
    std::memset(Mark(5).emblem, 3, sizeof Mark(5).emblem);
    CUIUnionGuildListBox box;
    uint8_t zeros[64] = {};
    box.AddText(zeros, "Eagles", 12);
    // A row without a guild name is not added, so the union count and the number of textures
    // created both stay at one.
    box.AddText(zeros, "", 1);
    EXPECT_EQ(box.GetUnionCount(), 1);
    RecordTexts();
    box.Render();
    EXPECT_EQ(fakes::Count("CreateGuildMarkTexture"), 1);
    EXPECT_EQ(scratch.emblem[0], 3);
    EXPECT_EQ(scratch.emblem[63], 3);
    ASSERT_EQ(TextsNamed("12").size(), 1u);
    EXPECT_EQ(TextsNamed("12")[0].alignment, 7);
    EXPECT_EQ(TextsNamed("12")[0].x, 466 + 142);
    // A hero without a guild leaves zeros there.
    SetHero("Hero", -1);
    box.Render();
    EXPECT_EQ(scratch.emblem[0], 0);
}

TEST_F(GuildListBoxTest, ChangingTheLineCountMovesTheOffsetByOneOrBackToZero) {
    CUIGuildNoticeListBox box;
    for (int i = 0; i < 10; ++i) box.AddText("n");
    box.SetScrollOffset(2);
    // With ten rows and three lines the offset steps from 2 to 3. Twelve lines have room for all
    // ten rows, so nothing is left to scroll and the offset returns to 0.
    box.ChangeLineNum(3);
    EXPECT_EQ(box.GetScrollOffset(), 3);
    EXPECT_EQ(box.GetLineNum(), 3);
    box.ChangeLineNum(12);
    EXPECT_EQ(box.GetScrollOffset(), 0);
}

TEST_F(GuildListBoxTest, AClickOnTheSelectedRowKeepsItAndTogglesTheMarkBack) {
    CUIGuildNoticeListBox box;
    box.SetPosition(100, 300);
    box.SetSize(150, 78);
    box.AddText("a");
    box.AddText("b");
    ClickLine(box, 0);
    EXPECT_EQ(box.GetSelectLine(), 1);
    EXPECT_EQ(box.GetRows()[0].Marked, 1);
    ClickLine(box, 0);
    EXPECT_EQ(box.GetSelectLine(), 1);
    EXPECT_EQ(box.GetRows()[0].Marked, 0);
    EXPECT_FALSE(g_bMouseLeftPressed);
}

TEST_F(GuildListBoxTest, TheDeclarationListShowsOnlyTheHerosGuildAndAllianceSortedOnTheLowestPositions) {
    HeroInGuild();
    CUIBCDeclareGuildListBox box;
    box.AddText("Wolves", 70, 0, 1);
    box.AddText("Lions", 5, 1, 2);
    box.AddText("Bears", 90, 0, 3);
    box.AddText("Eagles", 40, 0, 4);
    box.AddText("Foxes", -3, 0, 5);
    box.SortByValue();
    box.SetScrollOffset(0);
    RecordTexts();
    box.Render();
    ASSERT_EQ(TextsNamed("Lions").size(), 1u);
    ASSERT_EQ(TextsNamed("Eagles").size(), 1u);
    EXPECT_TRUE(TextsNamed("Wolves").empty());
    // The larger value on top, on the two lowest of five positions.
    EXPECT_EQ(TextsNamed("Eagles")[0].y, box.GetRowY(1));
    EXPECT_EQ(TextsNamed("Lions")[0].y, box.GetRowY(0));
    EXPECT_EQ(box.GetRowY(1), 364 - 235 + 3 + 13 * 3);
    ASSERT_EQ(TextsNamed("40").size(), 1u);
    EXPECT_EQ(TextsNamed("40")[0].x, 465 + 74);

    SetHero("Hero", -1);  // no guild: no row at all
    RecordTexts();
    box.Render();
    EXPECT_TRUE(TextsNamed("Lions").empty());
    EXPECT_TRUE(TextsNamed("Eagles").empty());
}

TEST_F(GuildListBoxTest, SortByValueComparesSignedValues) {
    HeroInGuild();
    CUIBCDeclareGuildListBox box;
    // Compared as unsigned, -2 would become the largest value and land on top; it has to come out
    // lowest.
    for (int v : {5, -2, 40}) box.AddText("Lions", v, 0, 0);
    box.SortByValue();
    box.SetScrollOffset(0);
    RecordTexts();
    box.Render();
    std::vector<std::string> values;
    // Each row draws several texts; the x of the value column picks out the values alone.
    for (const textrec::Text& t : textrec::Texts())
        if (t.x == 465 + 74) values.push_back(t.text);
    EXPECT_EQ(values, (std::vector<std::string>{"-2", "5", "40"}));  // drawn from the bottom up
}

TEST_F(GuildListBoxTest, TheDeclarationListsMousePassWalksHiddenRows) {
    HeroInGuild();
    CUIBCDeclareGuildListBox box;
    // From the front: Lions (shown), Wolves (hidden), Eagles (shown).
    box.AddText("Eagles", 1, 0, 0);
    box.AddText("Wolves", 2, 0, 0);
    box.AddText("Lions", 3, 0, 0);
    box.SetScrollOffset(0);
    RecordTexts();
    box.Render();
    ASSERT_EQ(TextsNamed("Eagles").size(), 1u);
    const int secondShownY = TextsNamed("Eagles")[0].y;
    EXPECT_EQ(secondShownY, box.GetRowY(1));
    // A click on the second shown line hits line 1, the hidden row.
    g_iMouseX = 470;
    g_iMouseY = secondShownY + 2;
    g_bMouseLeftPressed = true;
    Tick(box);
    EXPECT_EQ(box.GetSelectLine(), 2);
    EXPECT_EQ(box.GetRows()[1].Marked, 1);
    EXPECT_STREQ(box.GetRows()[1].Name, "Wolves");
}

TEST_F(GuildListBoxTest, TheGuildListsDetailLineFollowsTheClickedLineNumber) {
    SetText(1605, "no");
    SetText(1606, "yes");
    CUIBCGuildListBox box;
    // Until the first click there is no clicked line, which is told by -1 because 0 is a valid
    // line.
    EXPECT_EQ(box.GetClickedLine(), -1);
    box.AddText("Alpha", 1, 0, 7);
    box.AddText("Beta", 0, 1, 42);
    // Lines from the bottom: Beta 0, Alpha 1.
    ClickLine(box, 1);
    EXPECT_EQ(box.GetClickedLine(), 1);
    RecordTexts();
    box.Render();
    ASSERT_EQ(TextsNamed("--").size(), 1u);
    EXPECT_EQ(TextsNamed("--")[0].x, 465 + 60);
    EXPECT_EQ(TextsNamed("--")[0].y, 324 + 30);
    ClickLine(box, 0);
    // ClickLine renders as well, so recording starts again after it to keep each text from being
    // counted twice.
    RecordTexts();
    box.Render();
    EXPECT_EQ(TextsNamed("Beta :     42").size(), 1u);
    EXPECT_EQ(TextsNamed("yes").size(), 1u);
    EXPECT_EQ(TextsNamed("no").size(), 1u);
}

TEST_F(GuildListBoxTest, BothSiegeListsDrawTheirScrollBarEvenWhenEveryRowFits) {
    CUIBCGuildListBox box;
    box.AddText("Alpha", 0, 0, 1);
    RecordTexts();
    glrec::Clear();
    box.Render();
    // The back, the two strip parts, then the track's pieces and the thumb at x + w - 8 and - 12.
    int track = 0, thumb = 0;
    // The left edge tells the parts apart: track pieces start at 465 + 160 - 8 = 617 and the thumb
    // at 613. The number of track pieces is left open, but there must be exactly one thumb.
    for (const Shape& s : Shapes()) {
        track += s.left == 465 + 160 - 8;
        thumb += s.left == 465 + 160 - 12;
    }
    EXPECT_GT(track, 0);
    EXPECT_EQ(thumb, 1);
}
