// Player effects: buff effects made once and removed the first frame the buff is gone, the rows
// that stand for one another, the party-link cast, the periodic mark and the full-set glows.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "fakes/world_modules/characters_calls_passes.h"
#include "characters/character_cloth.h"
#include "characters/effects/player_render_effects.h"
#include "core/render_state.h"
#include "data/hero_attributes.h"
#include "data/items/set_item_options.h"
#include "data/set_files.h"
#include "data/party_list.h"
#include "characters/render_effects_fixture.h"

namespace fxtest {
namespace {

class PlayerEffects : public RenderEffectsTest {
protected:
    void SetUp() override {
        RenderEffectsTest::SetUp();
        Load(MODEL_PLAYER);
        c = &Body(3, MODEL_PLAYER);
        c->Object.Kind = 1;
        c->Weapon[0].LinkBone = 33;
        c->Weapon[1].LinkBone = 42;
        m_SavedPartyCount = g_iPartyCount;
        m_SavedSetLevel = g_FullSetLevel;
        m_SavedHero = g_pHero;
        g_iPartyCount = 0;
    }
    void TearDown() override {
        g_pHero = m_SavedHero;
        g_iPartyCount = m_SavedPartyCount;
        g_FullSetLevel = m_SavedSetLevel;
        RenderEffectsTest::TearDown();
    }
    void Frame(bool fullSet = false) {
        Spawns().clear();
        RenderPlayerEffects(c, &c->Object, fullSet);
    }
    void Buffs(std::initializer_list<int> buffs) {
        c->Object.Buffs.ClearBuffs();
        for (int b : buffs) c->Object.Buffs.RegisterBuff(b);
    }
    CHARACTER* c = nullptr;
    int m_SavedPartyCount = 0;
    int m_SavedSetLevel = 0;
    CHARACTER* m_SavedHero = nullptr;
};

TEST_F(PlayerEffects, TheRingSkinGlowsAboveAndLaysItsPulsingLightUnlessUnseen) {
    c->Object.Position[0] = 4200.0f;
    c->Object.Position[1] = 3100.0f;
    for (bool unseen : {false, true}) {
        Spawns().clear();
        fakes::g_PulsingLights.clear();
        Buffs(unseen ? std::initializer_list<int>{18} : std::initializer_list<int>{});
        RenderRingSkinEffects(c, &c->Object);
        EXPECT_EQ(Count("sprite", 32002), unseen ? 0 : 2) << unseen;
        ASSERT_EQ(fakes::g_PulsingLights.size(), unseen ? 0u : 1u) << unseen;
        if (unseen) continue;
        const fakes::PulsingLight& p = fakes::g_PulsingLights[0];
        EXPECT_EQ(p.texture, 32141);
        EXPECT_EQ(p.mode, 64);
        EXPECT_FLOAT_EQ(p.x, 4200.0f);
        EXPECT_FLOAT_EQ(p.y, 3100.0f);
        EXPECT_FLOAT_EQ(p.width, 2.5f);
        EXPECT_FLOAT_EQ(p.light[0], 0.3f);
        EXPECT_FLOAT_EQ(p.light[2], 1.0f);
    }
}

TEST_F(PlayerEffects, TheRingSkinsTwoClothPiecesAreDrawnBeforeBlendingGoesOff) {
    for (bool unseen : {false, true}) {
        DeleteCharacterCloth(c, &c->Object, nullptr);
        Buffs(unseen ? std::initializer_list<int>{18} : std::initializer_list<int>{});
        glrec::Clear();
        ResetRenderStateCache();
        RenderRingSkinEffects(c, &c->Object);
        int quads = 0;
        for (const glrec::Call& call : glrec::Calls()) quads += call.name == "Begin" && call.args[0] == GL_QUADS;
        EXPECT_EQ(c->Object.ClothCount, unseen ? 0 : 2) << unseen;
        EXPECT_EQ(quads, unseen ? 0 : 4) << unseen;  // front and back of each piece
        EXPECT_EQ(g_iBlendState, 0) << unseen;
    }
    DeleteCharacterCloth(c, &c->Object, nullptr);
}

TEST_F(PlayerEffects, LastingBuffEffectsAreMadeOnceAndRemovedTheFirstFrameWithoutTheBuff) {
    const struct {
        int buff;
        const char* kind;
        std::vector<int> types;  // what the buff keeps alive
        int made;                // spawns of the first frame
    } cases[] = {
        {81, "effect", {32377, 32050, 32378}, 7},
        {29, "ribbon", {322}, 3},
        {43, "ribbon", {322}, 3},
        {71, "ribbon", {32131}, 1},
        {73, "effect", {218}, 1},
        {72, "effect", {218}, 1},
        {76, "effect", {32119, 32374}, 2},
        {77, "effect", {32119, 32374}, 2},
        {82, "effect", {505}, 1},
        {139, "effect", {505}, 1},
    };
    for (const auto& k : cases) {
        ClearPool();
        Buffs({k.buff});
        Frame();
        EXPECT_EQ(static_cast<int>(Spawns().size()), k.made) << k.buff;
        for (const Spawn& s : Spawns()) {
            EXPECT_EQ(s.owner, &c->Object) << k.buff;
            EXPECT_EQ(s.kind, k.kind) << k.buff;
        }
        Frame();
        EXPECT_TRUE(Spawns().empty()) << k.buff << " is made again";
        Buffs({});
        Frame();
        for (int type : k.types) EXPECT_EQ(Live(k.kind, type, &c->Object), 0) << k.buff << " keeps " << type;
    }
    // Buff 81's seven: 32377 of sub-types 0 to 3, 32050 after 2 and 3, then 32378.
    ClearPool();
    Buffs({81});
    Frame();
    std::vector<std::pair<int, int>> made;
    for (const Spawn& s : Spawns()) made.push_back({s.type, s.subType});
    EXPECT_EQ(made, (std::vector<std::pair<int, int>>{
                        {32377, 0}, {32377, 1}, {32377, 2}, {32050, 2}, {32377, 3}, {32050, 3}, {32378, 0}}));
    // The shield ribbons name the character's key.
    ClearPool();
    c->Key = 321;
    Buffs({40});
    Frame();
    for (const Spawn& s : Spawns()) EXPECT_EQ(s.mode, 321);
}

TEST_F(PlayerEffects, Buff2MakesTheRibbonsOfBuff1OnlyWithoutBuffs1And3) {
    const struct {
        std::vector<int> buffs;
        int ribbons;
        int flames;
    } cases[] = {
        {{2}, 5, 0}, {{1}, 5, 6}, {{3}, 5, 6}, {{1, 2}, 5, 6}, {{2, 18}, 0, 0}, {{1, 18}, 0, 0}, {{}, 0, 0},
    };
    c->TargetIndex = 77;
    for (const auto& k : cases) {
        ClearPool();
        c->Object.Buffs.ClearBuffs();
        for (int b : k.buffs) c->Object.Buffs.RegisterBuff(b);
        Frame();
        EXPECT_EQ(Count("ribbon", 322, 4), k.ribbons) << k.buffs.size();
        EXPECT_EQ(Count("sprite", 32114), k.flames) << k.buffs.size();
        for (const Spawn& s : Spawns())
            if (s.kind == "ribbon") { EXPECT_EQ(s.mode, 77); }
    }
    // The flames burn at each weapon's link bone and the two below it by 6 and 7.
    Buffs({1});
    Frame();
    std::vector<std::array<float, 3>> at;
    for (const Spawn& s : Spawns())
        if (s.type == 32114) at.push_back(s.at);
    const OBJECT& o = c->Object;
    EXPECT_EQ(at, (std::vector<std::array<float, 3>>{BoneAt(o, 33), BoneAt(o, 27), BoneAt(o, 26), BoneAt(o, 42),
                                                     BoneAt(o, 36), BoneAt(o, 35)}));
    // Ribbons that already follow the character (of sub-type 4 or 9) are not made again.
    ClearPool();
    fakes::g_LiveRibbons.push_back({322, &c->Object, 9});
    Buffs({2});
    Frame();
    EXPECT_EQ(Count("ribbon", 322), 0);
}

TEST_F(PlayerEffects, AnUnseenCharacterKeepsItsBuff82EffectButGetsNone) {
    Buffs({82, 18});
    Frame();
    EXPECT_EQ(Live("effect", 505, &c->Object), 0);
    Buffs({82});
    Frame();
    Buffs({82, 18});
    Frame();
    EXPECT_EQ(Live("effect", 505, &c->Object), 1);
}

TEST_F(PlayerEffects, TheSummonersTargetEffectsFollowBuffs75And74) {
    Buffs({75});
    Frame();
    EXPECT_EQ(Summons(), (std::vector<std::string>{"add 223", "remove 224"}));
    Buffs({74});
    Frame();
    EXPECT_EQ(Summons(), (std::vector<std::string>{"add 223", "remove 224", "remove 223", "add 224"}));
}

TEST_F(PlayerEffects, APartyLinkCasterOutsideTheHerosPartyShowsNothingElseEarlyInTheCast) {
    std::strcpy(c->Name, "Stranger");
    std::strcpy(g_PartyList[0].name, "Friend");
    g_PartyList[0].characterIndex = 7;
    g_iPartyCount = 1;
    c->Class = 4;  // base class 4 links in action 152
    c->FullSetOption = 1;
    c->FrameCounter = 200;
    Buffs({81});
    const struct {
        int action;
        float frame;
        bool rest;  // buff effects and the mark follow
    } cases[] = {{152, 1.0f, false}, {85, 1.9f, false}, {95, 0.5f, false}, {152, 2.0f, true}, {10, 1.0f, true}};
    for (const auto& k : cases) {
        ClearPool();
        c->Object.CurrentAction = static_cast<uint16_t>(k.action);
        c->Object.AnimationFrame = k.frame;
        Frame();
        EXPECT_EQ(Count("effect", 32377) > 0, k.rest) << k.action << " " << k.frame;
        EXPECT_EQ(c->FrameCounter != 200, k.rest) << k.action << " " << k.frame;  // the mark's count
        c->FrameCounter = 200;
    }
    // A member draws the links to the others, raised by 150.
    std::strcpy(c->Name, "Friend");
    g_Characters[7].Object.Position[0] = 55.0f;
    g_Characters[7].Object.Position[2] = 10.0f;
    c->Object.CurrentAction = 152;
    c->Object.AnimationFrame = 1.3f;
    Frame();
    EXPECT_EQ(Count("effect", 32217, 2), 1);
    EXPECT_EQ(Count("ribbon", 32223, 12), 1);
    EXPECT_EQ(Count("ribbon", 32223, 13), 1);
    for (const Spawn& s : Spawns())
        if (s.kind == "ribbon" && s.type == 32223) { EXPECT_EQ(s.at, (std::array<float, 3>{55.0f, 0.0f, 160.0f})); }
}

// The hero's own set recount (no equipment bytes describe the hero) lights the hero's periodic mark.
class HeroSetMark : public PlayerEffects {
protected:
    static constexpr int kPieces[5] = {7 * 512 + 1, 8 * 512 + 1, 9 * 512 + 1, 10 * 512 + 1, 11 * 512 + 1};
    void SetUp() override {
        PlayerEffects::SetUp();
        c = &Body(0, MODEL_PLAYER);
        c->Object.Kind = 1;
        std::map<int, std::pair<int, int>> sets;
        for (int t : kPieces) {
            sets[t] = {1, 0};
            g_ItemInfo[t].durability = 50;
            for (uint8_t& g : g_ItemInfo[t].classGrade) g = 1;
        }
        fixture::Bytes types = fixture::SetTypeFile(sets);
        ASSERT_TRUE(So()->LoadSetTypeFromBytes(types.data(), types.size()));
        fixture::Bytes options = fixture::SetOptionFile({{1, "Warden", {{0, 1}}, {10, 5}, 4, {}, {1, 1, 1, 1, 1, 1, 1}}});
        So()->LoadSetOptionFromBytes(options.data(), options.size());
    }
    void TearDown() override {
        fixture::Bytes types = fixture::SetTypeFile({});
        So()->LoadSetTypeFromBytes(types.data(), types.size());
        So()->LoadSetOptionFromBytes(nullptr, 0);
        So()->CheckItemSetOptions();
        PlayerEffects::TearDown();
    }
    static CSItemOption* So() { return CSItemOption::GetInstance(); }
    void Wear(int parts) {
        for (ITEM& e : m_Hero.equipment) e.type = -1;
        for (int i = 0; i < parts; ++i) {
            ITEM& e = m_Hero.equipment[2 + i];
            e.type = static_cast<int16_t>(kPieces[i]);
            e.durability = 50;
            e.setOption = 1;
        }
    }
};

TEST_F(HeroSetMark, TheHerosOwnSetRecountLightsItsPeriodicMark) {
    const struct {
        int parts;
        bool mark;
    } cases[] = {{3, true}, {2, false}, {0, false}};  // a full set at three of four parts
    for (const auto& k : cases) {
        Wear(k.parts);
        RecalculateHeroAttributes();
        c->FrameCounter = 100;
        c->Object.CurrentAction = 0;
        Frame();
        EXPECT_EQ(Count("effect", 32002, 3), k.mark ? 1 : 0) << k.parts;
    }
}

TEST_F(PlayerEffects, ThePeriodicMarkComesAfterAHundredFramesInCalmActions) {
    c->FullSetOption = 1;
    const struct {
        int counter;
        int action;
        bool mark;
        int after;
    } cases[] = {{100, 0, true, 1},   {99, 0, false, 100}, {100, 14, true, 1}, {100, 15, false, 101},
                 {100, 76, true, 1},  {100, 78, true, 1},  {100, 142, true, 1}, {100, 77, false, 101}};
    for (const auto& k : cases) {
        c->FrameCounter = k.counter;
        c->Object.CurrentAction = static_cast<uint16_t>(k.action);
        Frame();
        EXPECT_EQ(Count("effect", 32002, 3), k.mark ? 1 : 0) << k.counter << " " << k.action;
        EXPECT_EQ(c->FrameCounter, k.after) << k.counter << " " << k.action;
    }
    // Without the option the counter rests.
    c->FullSetOption = 0;
    c->FrameCounter = 100;
    c->Object.CurrentAction = 0;
    Frame();
    EXPECT_EQ(c->FrameCounter, 100);
    // In Zivad Ivodov the effects end after the buffs.
    c->FullSetOption = 1;
    g_MapManager.WorldActive = 18;
    Buffs({73});
    Frame();
    EXPECT_EQ(Count("effect", 218, 3), 1);
    EXPECT_EQ(Count("effect", 32002, 3), 0);
    EXPECT_EQ(c->FrameCounter, 100);
}

TEST_F(PlayerEffects, AFullPlus15SetTrailsEveryFrameAPlus9SetGlowsOnlyAtTheHands) {
    g_FullSetLevel = 9;
    for (int i = 0; i < 30; ++i) {
        Frame(true);
        ASSERT_EQ(Count("sprite", 32002), 6);
        ASSERT_EQ(Spawns().size(), 6u);
    }
    g_FullSetLevel = 15;
    const OBJECT& o = c->Object;
    for (int i = 0; i < 30; ++i) {
        Frame(true);
        ASSERT_EQ(Count("ribbon", 32223, 55), 1);
        ASSERT_EQ(Count("ribbon", 32223, 56), 1);
    }
    EXPECT_EQ((std::array<float, 3>{o.BonePoints[0][0], o.BonePoints[0][1], o.BonePoints[0][2]}),
              BoneAt(o, 20, 13, 10, 3));
    EXPECT_EQ((std::array<float, 3>{o.BonePoints[1][0], o.BonePoints[1][1], o.BonePoints[1][2]}),
              BoneAt(o, 20, 13, 10, -3));
    // No full set, no glow.
    Frame(false);
    EXPECT_TRUE(Spawns().empty());
}

TEST_F(PlayerEffects, CastersInSkillActionsTakeTheColoursOfTheHerosSelectedSkill) {
    g_pHero = &g_Characters[0];
    g_pHero->SkillSlot = 4;
    const struct {
        int skill;
        int sprites;
        int mode;
        int firstDust;
    } cases[] = {{220, 4, 1, 4}, {217, 4, 0, 0}, {454, 4, 0, 0}, {100, 0, 0, -1}};
    for (const auto& k : cases) {
        m_Hero.skills[4] = static_cast<uint16_t>(k.skill);
        fakes::g_HeroSkillSlots[k.skill] = 4;
        c->Object.CurrentAction = 157;
        Frame();
        EXPECT_EQ(Count("sprite", 32118) + Count("sprite", 32374), k.sprites) << k.skill;
        for (const Spawn& s : Spawns()) {
            if (s.kind == "sprite") { EXPECT_EQ(s.mode, k.mode) << k.skill; }
            if (s.kind == "sprite") { EXPECT_EQ(s.at, BoneAt(c->Object, 37)) << k.skill; }
        }
        if (k.firstDust >= 0) { EXPECT_EQ(Count("particle", 32004, k.firstDust), 1) << k.skill; }
    }
}

}  // namespace
}  // namespace fxtest
