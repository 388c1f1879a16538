// The event countdown (its texts, colours and shadow copy) and the two-side result panel.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/mouse_state.h"
#include "core/render_state.h"
#include "data/event_records.h"
#include "data/text_table.h"
#include "hero/event_result_panel.h"
#include "receive/hero_handlers.h"
#include "support/overlay_fixture.h"

namespace {

const uint32_t kWhite = textrec::Rgba(255, 255, 255);
const uint32_t kRed = textrec::Rgba(255, 10, 10);
const uint32_t kYellow = textrec::Rgba(255, 255, 10);

// Draws the panel into the recorders of the base fixture: textrec holds the texts with their
// colour, font and place, glrec the GL calls. A test sets the timer or the result, clears the
// recorder it reads, calls RenderEventResultPanel and compares what was recorded.
class EventPanel : public OverlayDrawing {
protected:
    void SetUp() override {
        OverlayDrawing::SetUp();
        for (uint32_t id : {31034u, 31035u, 31044u, 31045u}) {  // the button, its hover, middle and edge
            LoadPicture(id);
            // A fatal failure inside LoadPicture returns only from LoadPicture, so SetUp has to
            // ask for it and leave by itself.
            if (HasFatalFailure()) return;
        }
        // The tests bring their own wording, so the expected strings do not hang on a data file.
        // 1390 writes a zero before seconds of one digit and 1391 takes two digits: 65 seconds
        // give "1:05" by the first, 659 give "10:59" by the second.
        const std::pair<int, const char*> texts[] = {{1390, "%d:0%d"}, {1391, "%d:%d"}, {1392, "%d s"},
                                                     {1393, "Result"}, {1394, "vs"},    {1395, "Draw"},
                                                     {1396, "Win"},    {1397, "Lose"}};
        for (const auto& t : texts) {
            g_TextTable.RemoveText(t.first);
            g_TextTable.AddText(t.first, t.second);
        }
        g_iEventTimerSeconds = 0;
        g_iEventTimerKind = 0;
        // With no first name the result panel draws nothing, so the countdown test sees the
        // countdown's texts alone.
        ClearEventResult(&g_EventResult);
        g_iMouseX = g_iMouseY = 0;
    }
    void TearDown() override {
        for (int n = 1390; n <= 1397; ++n) g_TextTable.RemoveText(n);
        g_iEventTimerSeconds = 0;
        ClearEventResult(&g_EventResult);
        OverlayDrawing::TearDown();
    }

    // Fills the result as raw name fields: at most the field's size is copied and no terminator is
    // written. The clearing before it keeps a short name from ending in the letters of a longer
    // one set earlier.
    static void SetResult(const char* first, uint16_t firstScore, const char* second, uint16_t secondScore) {
        ClearEventResult(&g_EventResult);
        std::memcpy(g_EventResult.firstName, first, std::min(std::strlen(first), sizeof g_EventResult.firstName));
        std::memcpy(g_EventResult.secondName, second,
                    std::min(std::strlen(second), sizeof g_EventResult.secondName));
        g_EventResult.firstScore = firstScore;
        g_EventResult.secondScore = secondScore;
    }

    // The first text drawn with these letters (at this x, when given).
    static const textrec::Text* Find(const std::string& text, int x = -1) {
        // A negative x matches at any place. The x matters when one string is drawn twice: at 7
        // against 7 both scores read "(7)", one at 215 and one at 385. The pointer is into the
        // recorder's list and holds until that list is changed.
        for (const textrec::Text& t : textrec::Texts())
            if (t.text == text && (x < 0 || t.x == x)) return &t;
        return nullptr;
    }
};

TEST_F(EventPanel, CountdownShowsMinutesAndSecondsUnderElevenMinutesWithAShadowCopy) {
    // The rows sit on the edges: 660 seconds draw nothing and 659 do; 60 is still red and 59 is
    // yellow. Kind 3 shows seconds without minutes, so a timer of 90 reads "30 s", in yellow
    // although the timer itself is above 59.
    const struct {
        int seconds, kind;
        std::string text;  // empty: nothing drawn
        uint32_t colour;
    } cases[] = {{660, 0, "", 0},           {0, 0, "", 0},           {659, 0, "10:59", kRed},
                 {600, 1, "10:00", kRed},   {65, 2, "1:05", kRed},   {60, 0, "1:00", kRed},
                 {59, 0, "0:59", kYellow},  {5, 0, "0:05", kYellow}, {90, 3, "30 s", kYellow},
                 {661, 3, "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " kind " << c.kind);
        g_iEventTimerSeconds = static_cast<uint16_t>(c.seconds);
        g_iEventTimerKind = static_cast<uint8_t>(c.kind);
        textrec::Texts().clear();
        // Takes the font away first, so the large font found on both texts must have been set by
        // the panel.
        CUIRenderText::GetInstance()->SetFont(nullptr);
        RenderEventResultPanel();
        if (c.text.empty()) {
            EXPECT_TRUE(textrec::Texts().empty());
            continue;
        }
        // Fatal, because the two texts are indexed right below.
        ASSERT_EQ(textrec::Texts().size(), 2u);
        const textrec::Text& text = textrec::Texts()[0];
        const textrec::Text& shadow = textrec::Texts()[1];
        EXPECT_EQ(text.text, c.text);
        EXPECT_EQ(text.colour, c.colour);
        EXPECT_EQ(text.font, g_hFontLarge);
        EXPECT_EQ(text.alignment, 8);
        EXPECT_EQ(text.x, 320);
        EXPECT_EQ(text.y, 350);
        EXPECT_EQ(shadow.text, c.text);
        EXPECT_EQ(shadow.colour, kWhite);
        EXPECT_EQ(shadow.font, g_hFontLarge);
        EXPECT_EQ(shadow.x, 321);
        EXPECT_EQ(shadow.y, 351);
        // The drawing must leave the renderer with white text and the normal font for whoever
        // draws next; SetFont hands back the font it replaces, which is how the font is read here.
        CUIRenderText* r = CUIRenderText::GetInstance();
        EXPECT_EQ(r->GetTextColor(), kWhite);
        EXPECT_EQ(r->SetFont(nullptr), g_hFontNormal);
    }
}

TEST_F(EventPanel, VerdictPutsTheLeftLabelInYellowAndTheRightOneInRed) {
    // The label on the left speaks for the first side: 3 against 9 puts "Lose" at 217 and "Win" at
    // 388. The colour goes with the side, not with the outcome, so the left label is yellow
    // whether it wins or loses. A draw has one label, at 285.
    const struct {
        uint16_t first, second;
        std::vector<std::pair<std::string, uint32_t>> verdict;  // in drawing order
        std::vector<int> xs;
    } cases[] = {
        {7, 7, {{"Draw", kYellow}}, {285}},
        {3, 9, {{"Lose", kYellow}, {"Win", kRed}}, {217, 388}},
        {9, 3, {{"Win", kYellow}, {"Lose", kRed}}, {217, 388}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " : " << c.second);
        SetResult("Alpha", c.first, "Bravo", c.second);
        textrec::Texts().clear();
        RenderEventResultPanel();
        std::vector<const textrec::Text*> verdict;
        // The verdict's labels are told from the other texts by their y of 235, and stay in
        // drawing order.
        for (const textrec::Text& t : textrec::Texts())
            if (t.y == 235) verdict.push_back(&t);
        ASSERT_EQ(verdict.size(), c.verdict.size());
        for (size_t i = 0; i < verdict.size(); ++i) {
            EXPECT_EQ(verdict[i]->text, c.verdict[i].first);
            EXPECT_EQ(verdict[i]->colour, c.verdict[i].second);
            EXPECT_EQ(verdict[i]->x, c.xs[i]);
        }
        // The fixed lines and the scores, all left-aligned in the big font.
        const struct {
            std::string text;
            int x, y;
            uint32_t colour;
        } fixed[] = {{"Result", 270, 140, textrec::Rgba(200, 240, 255)},
                     {"vs", 307, 170, kYellow},
                     {"(" + std::to_string(c.first) + ")", 215, 195, kWhite},
                     {"(" + std::to_string(c.second) + ")", 385, 195, kWhite}};
        for (const auto& f : fixed) {
            const textrec::Text* t = Find(f.text, f.x);
            ASSERT_NE(t, nullptr) << f.text << " at " << f.x;
            EXPECT_EQ(t->y, f.y);
            EXPECT_EQ(t->colour, f.colour);
        }
        // Goes over all texts of the draw, the two names and the verdict included.
        for (const textrec::Text& t : textrec::Texts()) {
            EXPECT_EQ(t.alignment, 1);
            EXPECT_EQ(t.font, g_hFontLarge);
        }
    }
}

TEST_F(EventPanel, ShorterNamesArePushedRightByFivePerMissingCharacter) {
    // A name field holds ten characters and each one missing adds 5 to x: "A" lacks nine, so it
    // starts at 180 + 45 = 225, and "Wx" lacks eight, so it starts at 350 + 40 = 390. Each name is
    // shifted by its own length alone.
    const struct {
        const char* first;
        const char* second;
        std::string firstShown, secondShown;
        int firstX, secondX;
    } cases[] = {
        {"Abcd", "Wxyz", "Abcd", "Wxyz", 180 + 6 * 5, 350 + 6 * 5},
        {"A", "Wxyzwxyzwx", "A", "Wxyzwxyzwx", 180 + 9 * 5, 350},
        // A full field has no terminator: the name stops at the field's end.
        {"Abcdefghij", "Wx", "Abcdefghij", "Wx", 180, 350 + 8 * 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        SetResult(c.first, 1, c.second, 2);
        textrec::Texts().clear();
        RenderEventResultPanel();
        const textrec::Text* first = Find(c.firstShown);
        const textrec::Text* second = Find(c.secondShown);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(first->x, c.firstX);
        EXPECT_EQ(second->x, c.secondX);
        EXPECT_EQ(first->y, 170);
        EXPECT_EQ(second->y, 170);
        EXPECT_EQ(first->colour, kWhite);
    }
}

TEST_F(EventPanel, PanelQuadsAndTheCloseButtonUnderTheCursor) {
    SetResult("Alpha", 1, "Bravo", 2);
    // The button reacts from x 285 to 354 and from y 280 to 299, both ends included: 70 by 20
    // pixels. At x 355 or y 300 the plain picture is back.
    const struct {
        int mouseX, mouseY, button;
    } cases[] = {{0, 0, 31034}, {285, 280, 31035}, {354, 299, 31035}, {355, 290, 31034}, {300, 300, 31034}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mouseX << "," << c.mouseY);
        g_iMouseX = c.mouseX;
        g_iMouseY = c.mouseY;
        // Forgets the state cached by the row before, so each row records its texture bindings
        // from the same start.
        ResetRenderStateCache();
        glrec::Clear();
        RenderEventResultPanel();
        // Edge, five middles, edge, button: eight quads, the repeated middle bound once.
        std::vector<double> bound;
        for (const glrec::Call& call : glrec::Named("BindTexture")) bound.push_back(call.args[1]);
        EXPECT_EQ(bound, (std::vector<double>{31045, 31044, 31045, double(c.button)}));
        EXPECT_EQ(glrec::Count("Begin"), 8);
        EXPECT_EQ(glrec::ArrayDraws(), 4);  // one draw for each run of one texture
        // The first quad's top-left corner is the panel's origin (y up in window pixels).
        const std::vector<glrec::Call> vertices = glrec::Named("Vertex2f");
        // Eight quads of four corners. Quad n starts at vertex 4 * n, so 4 * 6 is the lower edge
        // and 4 * 7 the button. Fatal, because these are indexed below.
        ASSERT_EQ(vertices.size(), 32u);
        EXPECT_EQ(vertices[0].args, (std::vector<double>{170, 480 - 120}));
        EXPECT_EQ(vertices[4 * 6].args, (std::vector<double>{170, 480 - 325}));
        EXPECT_EQ(vertices[4 * 7].args, (std::vector<double>{285, 480 - 280}));
        // The panel must leave blending off and the colour white for what is drawn after it.
        EXPECT_EQ(g_iBlendState, 0);
        EXPECT_EQ(glrec::Named("Color3f").back().args, (std::vector<double>{1, 1, 1}));
    }
}

TEST_F(EventPanel, EmptyFirstNameDrawsNothingAndLeavesTheBlendState) {
    // The second name and both scores are set, so the empty first name alone decides that nothing
    // is drawn.
    SetResult("", 5, "Bravo", 1);
    // Comes before the recorder is cleared, so its own GL calls are not counted. It puts the blend
    // state at 2, where the panel's normal end would leave 0.
    EnableAlphaBlend(true);
    glrec::Clear();
    RenderEventResultPanel();
    EXPECT_TRUE(glrec::Calls().empty());
    EXPECT_TRUE(textrec::Texts().empty());
    EXPECT_EQ(g_iBlendState, 2);
}

}  // namespace
