// The holiday event objects: Christmas figures and their bursts, and the New Year and umbrella monsters.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "characters/character_table.h"
#include "characters/events/holiday_events.h"
#include "core/random.h"
#include "data/text_table.h"
#include "characters/render_effects_fixture.h"

namespace fxtest {
namespace {

// Creates the holiday figures and monsters through their event objects, then draws them at chosen
// actions and frames and checks the recorded spawns and sounds. The fixture puts known names into
// the global text table and remembers the figure key counter, so that tests can set both freely;
// TearDown restores them. A figure is tied to its owner by the key stored in the owner, while the
// monsters are looked at through the record that CreateMonster or Body returns. Drawing has
// memory: footsteps, the umbrella's burst and the pouch's chosen sweet depend on earlier draws, so
// the order of draws within a test matters.
class HolidayEvents : public RenderEffectsTest {
protected:
    void SetUp() override {
        RenderEffectsTest::SetUp();
        // The counter lives in the single event object and outlasts the test, which may set it
        // close to its wrap.
        m_SavedKey = CXmasEvent::GetInstance()->m_iNextFigureKey;
        for (int n : {2245, 2246, 2247}) {
            const char* t = g_TextTable.GetText(n);
            // A missing text is kept as an empty string, and TearDown takes empty to mean that
            // there is nothing to put back.
            m_SavedTexts.push_back(t ? t : "");
        }
        g_TextTable.AddText(2245, "Santa");
        g_TextTable.AddText(2246, "Tree");
        g_TextTable.AddText(2247, "Snowman");
    }
    void TearDown() override {
        CXmasEvent::GetInstance()->m_iNextFigureKey = m_SavedKey;
        for (int i = 0; i < 3; ++i) {
            // The test's name is removed first, so a number that had no text before has none
            // afterwards.
            g_TextTable.RemoveText(2245 + i);
            if (!m_SavedTexts[i].empty()) g_TextTable.AddText(2245 + i, m_SavedTexts[i].c_str());
        }
        RenderEffectsTest::TearDown();
    }
    // Matches kind and type whatever the subtype; the checks that care about a subtype use Count
    // with a third argument.
    std::vector<Spawn> Of(const std::string& kind, int type) {
        std::vector<Spawn> out;
        for (const Spawn& s : Spawns())
            if (s.kind == kind && s.type == type) out.push_back(s);
        return out;
    }
    int m_SavedKey = 0;
    // Entry i holds the earlier text of number 2245 + i, so SetUp must save them in ascending
    // order.
    std::vector<std::string> m_SavedTexts;
};

TEST_F(HolidayEvents, FigureTakesItsKindsSkinAndNameAndBurstsAroundItself) {
    // The kinds do not follow the order of the text numbers: kind 1 takes text 2247 and kind 2
    // takes 2246. Kind 2 is also the one row with action 244, which adds the ring.
    const struct {
        int kind, action, skin;
        const char* name;
    } cases[] = {{0, 243, 195, "Santa"}, {1, 243, 196, "Snowman"}, {2, 244, 197, "Tree"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.kind);
        Spawns().clear();
        CHARACTER& owner = Body(3, MODEL_PLAYER);
        owner.Object.CurrentAction = static_cast<uint16_t>(k.action);
        CXmasEvent::GetInstance()->CreateFigure(&owner, &owner.Object, k.kind);
        const int index = FindCharacterByKey(owner.FigureKey);
        // MAX_CHARACTERS is the answer for a key that is not in the table. It is also the index of
        // the spare record, so going on would examine the wrong character.
        ASSERT_NE(index, MAX_CHARACTERS);
        CHARACTER& f = g_Characters[index];
        EXPECT_EQ(f.Object.Skin, k.skin);
        EXPECT_STREQ(f.Name, k.name);
        EXPECT_FLOAT_EQ(f.Object.Scale, 0.3f);
        EXPECT_EQ(f.Object.CastShadow, 0);
        const float* p = f.Object.Position;
        // Three corners of a square of side 100 around the figure, all 50 above it; the corner at
        // -50, +50 gets no flash. The order is checked too.
        const std::vector<std::array<float, 3>> points = {
            {p[0] + 50, p[1] + 50, p[2] + 50}, {p[0] - 50, p[1] - 50, p[2] + 50}, {p[0] + 50, p[1] - 50, p[2] + 50}};
        const std::vector<Spawn> flashes = Of("particle", 32356);
        ASSERT_EQ(flashes.size(), 3u);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(flashes[i].at, points[i]) << i;
        EXPECT_EQ(Count("effect", 237), 6);
        EXPECT_EQ(Count("effect", 255, 1), 6);
        EXPECT_EQ(Count("particle", 32260, 3), 12);
        EXPECT_EQ(Count("particle", 32308, 0), 12);
        // Only the turn gesture lights the ring above the figure.
        const std::vector<Spawn> ring = Of("effect", 200);
        ASSERT_EQ(ring.size(), k.action == 244 ? 1u : 0u);
        if (!ring.empty()) {
            EXPECT_EQ(ring[0].at, (std::array<float, 3>{p[0], p[1], p[2] + 230}));
            // The ring belongs to the figure, not to the character that called it up.
            EXPECT_EQ(ring[0].owner, &f.Object);
            EXPECT_EQ(Count("particle", 32257, 0), 1);
            EXPECT_EQ(Count("particle", 32002, 10), 1);
        }
        // Removes the figure and clears the owner's key, so the next row starts with no figure to
        // replace.
        DeleteCharacterByKey(owner.FigureKey);
        owner.FigureKey = 0;
    }
}

TEST_F(HolidayEvents, FigureKeysWrapAndAFullTableMakesTheFigureInTheSpareRecord) {
    CHARACTER& owner = Body(0, MODEL_PLAYER);
    // One below the last key. The next figure gets 32757, and the one after it wraps to 32708.
    CXmasEvent::GetInstance()->m_iNextFigureKey = 32756;
    CXmasEvent::GetInstance()->CreateFigure(&owner, &owner.Object, 0);
    EXPECT_EQ(owner.FigureKey, 32757);
    CXmasEvent::GetInstance()->CreateFigure(&owner, &owner.Object, 1);
    EXPECT_EQ(owner.FigureKey, 32708);
    EXPECT_EQ(FindCharacterByKey(32757), MAX_CHARACTERS);  // the first was replaced

    FillTable();
    // A new figure replaces the one its owner's key names. With the key at 0 nothing is replaced,
    // so no slot comes free in the full table.
    owner.FigureKey = 0;
    // Cleared beforehand, so that finding skin 197 there proves the figure was written to the
    // spare record.
    g_Characters[MAX_CHARACTERS].Object.Skin = 0;
    CXmasEvent::GetInstance()->CreateFigure(&owner, &owner.Object, 2);
    EXPECT_EQ(owner.FigureKey, 32709);
    EXPECT_EQ(g_Characters[MAX_CHARACTERS].Object.Skin, 197);
    EXPECT_FLOAT_EQ(g_Characters[MAX_CHARACTERS].Object.Scale, 0.3f);
    // A full table must lose nobody: the filled slots still carry their keys 1000 + i. Slot 0 is
    // the owner's and is left out.
    for (int i = 1; i < MAX_CHARACTERS; ++i) ASSERT_EQ(g_Characters[i].Key, 1000 + i);
}

TEST_F(HolidayEvents, EachEventMakesOnlyItsOwnMonster) {
    Load(732);
    Load(764);
    // Each event gets a monster number that is not its own and must answer with null, creating
    // nothing.
    EXPECT_EQ(GetNewYearEvent()->CreateMonster(366, 10, 10, 5), nullptr);
    EXPECT_EQ(GetUmbrellaEvent()->CreateMonster(365, 10, 10, 5), nullptr);
    CHARACTER* pouch = GetNewYearEvent()->CreateMonster(365, 10, 12, 5);
    ASSERT_NE(pouch, nullptr);
    EXPECT_EQ(pouch->Object.Type, 732);
    EXPECT_EQ(pouch->Key, 5);
    EXPECT_FLOAT_EQ(pouch->Object.Scale, 1.5f);
    // The names are compared byte by byte, written as escapes so that the source file's encoding
    // plays no part.
    EXPECT_STREQ(pouch->Name, "\xBA\xB9\xC1\xD6\xB8\xD3\xB4\xCF");
    CHARACTER* umbrella = GetUmbrellaEvent()->CreateMonster(463, 11, 12, 6);
    ASSERT_NE(umbrella, nullptr);
    EXPECT_EQ(umbrella->Object.Type, 764);
    EXPECT_FLOAT_EQ(umbrella->Object.Scale, 0.8f);
    EXPECT_EQ(umbrella->Object.HiddenMesh, 2);
    EXPECT_EQ(umbrella->Object.UserInt1, 0);
    EXPECT_STREQ(umbrella->Name, "\xBF\xEC\xBB\xEA");
}

// The umbrella monster in a slot of its own, drawn through its event.
class UmbrellaEvent : public HolidayEvents {
protected:
    void SetUp() override {
        HolidayEvents::SetUp();
        Load(764);
        m_Umbrella = &Body(5, 764);
    }
    // The result tells whether the event took the monster as its own: true for the umbrella, false
    // when it is handed the pouch.
    bool DrawUmbrella() {
        return GetUmbrellaEvent()->RenderEffects(m_Umbrella, &m_Umbrella->Object, &g_ModelTable[764]);
    }
    // Points into the character table, which owns the record; it is set again for each test.
    CHARACTER* m_Umbrella = nullptr;
};

TEST_F(UmbrellaEvent, GlowsAtItsBoneAndItsFootstepsAlternate) {
    Load(732);
    LoadSounds({884, 885, 886, 887});
    CHARACTER& pouch = Body(4, 732);
    EXPECT_FALSE(GetUmbrellaEvent()->RenderEffects(&pouch, &pouch.Object, &g_ModelTable[732]));
    OBJECT& o = m_Umbrella->Object;
    // Sets the umbrella's counter back to 0 before the walk, so that the first step heard is 884.
    o.UserInt1 = 0;
    EXPECT_FALSE(GetNewYearEvent()->RenderEffects(m_Umbrella, &o, &g_ModelTable[764]));
    o.CurrentAction = 2;
    std::vector<int> steps;
    for (int cycle = 0; cycle < 3; ++cycle) {
        Spawns().clear();
        // Frame 1.2 falls on a footstep and 2.0 does not, so each cycle gives exactly one sound.
        o.AnimationFrame = 1.2f;
        EXPECT_TRUE(DrawUmbrella());
        const std::vector<int> played = Played();
        ASSERT_EQ(played.size(), 1u);
        steps.push_back(played[0]);
        const std::vector<Spawn> glow = Of("sprite", 32002);
        ASSERT_EQ(glow.size(), 2u);
        EXPECT_EQ(glow[0].at, BoneAt(o, 39));
        EXPECT_FLOAT_EQ(glow[1].scale, 3.0f);
        o.AnimationFrame = 2.0f;  // between the steps: silent
        DrawUmbrella();
        // Empty although a step was heard earlier in the cycle: the earlier call to Played has
        // already taken that sound.
        EXPECT_TRUE(Played().empty());
    }
    // The foot changes from one cycle to the next, so the alternation has to be remembered between
    // draws.
    EXPECT_EQ(steps, (std::vector<int>{884, 885, 884}));
}

TEST_F(UmbrellaEvent, BurstsAsItDies) {
    OBJECT& o = m_Umbrella->Object;
    o.CurrentAction = 6;
    // Just past the start of action 6. At frame 0.0, tried below, the burst has not begun.
    o.AnimationFrame = 0.2f;
    DrawUmbrella();
    EXPECT_EQ(Count("effect", 489, 1), 1);
    EXPECT_EQ(Count("effect", 548), 1);
    EXPECT_EQ(Count("effect", 549), 40);
    const std::vector<Spawn> spray = Of("effect", 32404);
    ASSERT_EQ(spray.size(), 1u);
    EXPECT_EQ(spray[0].at, (std::array<float, 3>{o.Position[0], o.Position[1], 0.0f}));  // on the flat ground
    Spawns().clear();
    o.AnimationFrame = 0.0f;  // not yet
    DrawUmbrella();
    EXPECT_EQ(Count("effect", 549), 0);
}

// A slow frame's ticks carry the fall from standing past its first frames: the next draw still bursts, once.
TEST_F(UmbrellaEvent, BurstsWhenTheTicksBetweenTwoDrawsSteppedOverItsFirstFrames) {
    OBJECT& o = m_Umbrella->Object;
    o.CurrentAction = 0;
    o.AnimationFrame = 2.0f;
    // This draw shows the umbrella standing, which gives the next draw an earlier state to compare
    // with.
    DrawUmbrella();
    o.CurrentAction = 6;
    // Already beyond the 0.2 used in the test above. The burst comes because the action changed
    // since the last draw, not because of the frame alone.
    o.AnimationFrame = 0.75f;
    DrawUmbrella();
    EXPECT_EQ(Count("effect", 489, 1), 1);
    EXPECT_EQ(Count("effect", 548), 1);
    EXPECT_EQ(Count("effect", 549), 40);
    Spawns().clear();
    o.AnimationFrame = 1.5f;
    DrawUmbrella();
    // The fall was already seen at 0.75, so a later frame of the same action adds no second burst.
    EXPECT_EQ(Count("effect", 489, 1), 0);
}

// Dying: the first frames choose the sweet, later frames throw gold and, by chance, that sweet.
TEST_F(HolidayEvents, PouchThrowsGoldAndTheSweetItChoseAsItDies) {
    Load(732);
    LoadSounds({726});
    CHARACTER& c = Body(6, 732);
    OBJECT& o = c.Object;
    o.CurrentAction = 6;
    o.AnimationFrame = 0.2f;
    // No sparks, no blue flash, sweet 205 + 2, no switch to 209.
    SetRandomScript({1, 1, 2, 1});
    // False even for the event's own monster, unlike the umbrella's event, so here the result does
    // not tell whether effects were made.
    EXPECT_FALSE(GetNewYearEvent()->RenderEffects(&c, &o, &g_ModelTable[732]));
    // The choice 205 + 2 = 207 is kept in the object, because the sweet is thrown in a later draw.
    EXPECT_EQ(o.UserInt1, 207);
    EXPECT_EQ(Played(), (std::vector<int>{726}));
    EXPECT_EQ(Count("particle", 32095, 0), 1);
    EXPECT_EQ(Count("effect", 211), 0);
    Spawns().clear();
    o.AnimationFrame = 5.0f;
    // The last draw of 0 lets the sweet go; the two 1s before it again hold back the sparks and
    // the blue flash.
    SetRandomScript({1, 1, 0});
    GetNewYearEvent()->RenderEffects(&c, &o, &g_ModelTable[732]);
    const std::vector<Spawn> gold = Of("effect", 211);
    ASSERT_EQ(gold.size(), 1u);
    EXPECT_EQ(gold[0].at, BoneAt(o, 81));
    // The type thrown is the 207 stored by the first draw, which shows that it was not chosen
    // anew.
    EXPECT_EQ(Count("effect", 207), 1);
    // The sound belongs to the first frames of the fall and is not repeated at frame 5.
    EXPECT_TRUE(Played().empty());
}

}  // namespace
}  // namespace fxtest
