// The key a skill is aimed with: the rule over its facts in order, and the facts gathered off the
// cursor, the world, the hero and the party.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/items/item_record.h"
#include "data/object_records.h"
#include "data/party_list.h"
#include "data/world_number.h"
#include "hero/hero_control.h"
#include "hero/skills/skill_target_permission.h"
#include "receive/guild_handlers.h"
#include "receive/guild_war_marks.h"
#include "support/test_files.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "world_behaviours/duel_manager.h"

namespace {

// A player the hero sees, with nothing that makes it a target.
AttackFacts Plain() {
    // Everything but the kind keeps its default, and the first case of the table shows that this
    // alone makes no target. A case therefore names just the facts it is about.
    AttackFacts f;
    f.kind = 1;
    return f;
}

TEST(SkillTargetRule, TheFirstRuleThatAnswersDecides) {
    const struct {
        const char* name;
        // A plain function pointer takes only lambdas without captures, so a case changes the
        // facts through its reference.
        void (*set)(AttackFacts&);
        bool target;
    } cases[] = {
        {"no rule marks it", [](AttackFacts&) {}, false},
        {"a monster without Ctrl", [](AttackFacts& f) { f.kind = 2; }, false},
        {"item on the cursor beats Zivad Ivodov", [](AttackFacts& f) { f.itemHeld = f.zivadIvodov = true; }, false},
        {"Zivad Ivodov, the hero itself", [](AttackFacts& f) { f.zivadIvodov = f.targetIsHero = true; }, true},
        {"Zivad Ivodov beats the war's own killer",
         [](AttackFacts& f) {
             // The same war facts without Zivad Ivodov refuse the target in the next row, so the
             // true here shows that the world rule answers first.
             f.zivadIvodov = f.guildWar = f.bothGuilds = f.sameGuildName = true;
             f.pkLevel = 6;
         }, true},
        {"war: own guild's killer, even a rival",
         [](AttackFacts& f) {
             f.guildWar = f.bothGuilds = f.sameGuildName = true;
             f.pkLevel = 6;
             // Relation 2 and mark 2 each make a target in rows of their own further down. Setting
             // both here shows that the rule for the own guild's killer answers before either is
             // looked at.
             f.guildRelation = 2;
             f.guildWarMark = 2;
         }, false},
        {"war: same name but one guild missing",
         [](AttackFacts& f) {
             // bothGuilds stays false, so the equal names do not protect the target. Mark 2 then
             // decides, since PK level 6 by itself makes no target during a war.
             f.guildWar = f.sameGuildName = true;
             f.pkLevel = 6;
             f.guildWarMark = 2;
         }, true},
        {"duel: the opponent", [](AttackFacts& f) { f.duel = f.duelOpponent = true; }, true},
        {"duel: a rival is not", [](AttackFacts& f) { f.duel = true; f.guildRelation = 2; }, false},
        {"duel: Ctrl is not enough", [](AttackFacts& f) { f.duel = f.ctrlHeld = true; }, false},
        {"relation 2", [](AttackFacts& f) { f.guildRelation = 2; }, true},
        {"relation 8", [](AttackFacts& f) { f.guildRelation = 8; }, true},
        {"relation 4", [](AttackFacts& f) { f.guildRelation = 4; }, false},
        {"war: mark 2", [](AttackFacts& f) { f.guildWar = true; f.guildWarMark = 2; }, true},
        {"war: mark 2 on the hero", [](AttackFacts& f) { f.guildWar = f.targetIsHero = true; f.guildWarMark = 2; }, false},
        {"war: mark 1", [](AttackFacts& f) { f.guildWar = true; f.guildWarMark = 1; }, false},
        {"war: Ctrl no longer", [](AttackFacts& f) { f.guildWar = f.ctrlHeld = true; }, false},
        {"war: PK 6 no longer", [](AttackFacts& f) { f.guildWar = true; f.pkLevel = 6; }, false},
        {"war: relation still", [](AttackFacts& f) { f.guildWar = true; f.guildRelation = 8; }, true},
        {"PK 5", [](AttackFacts& f) { f.pkLevel = 5; }, false},
        {"PK 6", [](AttackFacts& f) { f.pkLevel = 6; }, true},
        {"PK 5 with Ctrl", [](AttackFacts& f) { f.pkLevel = 5; f.ctrlHeld = true; }, true},
        {"a monster with AutoCTRL", [](AttackFacts& f) { f.kind = 2; f.autoCtrl = true; }, true},
        {"Ctrl on the hero", [](AttackFacts& f) { f.ctrlHeld = f.targetIsHero = true; }, false},
        {"Durizi Ridazi: a stranger", [](AttackFacts& f) { f.duriziRidazi = true; }, true},
        {"Durizi Ridazi: a party member", [](AttackFacts& f) { f.duriziRidazi = f.partyMember = true; }, false},
        {"Durizi Ridazi: the hero, Ctrl held", [](AttackFacts& f) { f.duriziRidazi = f.targetIsHero = f.ctrlHeld = true; }, true},
        {"Durizi Ridazi: the hero in the party", [](AttackFacts& f) { f.duriziRidazi = f.targetIsHero = f.partyMember = true; }, false},
    };
    for (const auto& c : cases) {
        // Each case starts from fresh facts, so nothing set by one row reaches the next.
        AttackFacts f = Plain();
        c.set(f);
        EXPECT_EQ(DecideSkillTarget(f), c.target) << c.name;
    }
}

constexpr int kHero = 0, kOther = 6;

// Runs the rule on facts gathered from the globals. SetUp leaves them neutral: world 0, no party,
// no duel, no automatic Ctrl and no guild war, so kOther is no target until a test changes
// something. The globals outlive a test, so whatever a test touches has to be put back in
// TearDown.
class SkillTargetKey : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedWorld = g_MapManager.WorldActive;
        m_SavedHero = g_pHero;
        m_SavedParty = g_iPartyCount;
        std::memcpy(m_SavedList, g_PartyList, sizeof m_SavedList);
        // MAX_CHARACTERS is the index of the spare record just past the searchable table, so it is
        // prepared and reset along with the two real ones.
        for (int i : {kHero, kOther, MAX_CHARACTERS}) {
            g_Characters[i].Reset();
            g_Characters[i].Object.Kind = 1;
            g_Characters[i].Object.Live = 1;
            g_Characters[i].GuildIndex = -1;
        }
        g_pHero = &g_Characters[kHero];
        // The three keys differ, so a returned key tells which record was picked.
        g_Characters[kHero].Key = 0x0102;
        std::strcpy(g_Characters[kHero].Name, "Halde");
        g_Characters[kOther].Key = 0x0A0B;
        std::strcpy(g_Characters[kOther].Name, "Brisk");
        g_Characters[MAX_CHARACTERS].Key = 0x7777;
        // PK level 6 would make the spare record a target, so a refusal for it has to come from
        // the index check and not from the rule.
        g_Characters[MAX_CHARACTERS].PKLevel = 6;
        g_MapManager.WorldActive = 0;
        g_iPartyCount = 0;
        g_DuelMgr.Reset();
        g_bAutoCtrl = false;
        ClearGuildWarState();
    }
    void TearDown() override {
        // This also runs after tests that picked nothing up and created no window system, so both
        // calls have to cope with that.
        CNewUIInventoryCtrl::DeletePickedItem();
        CNewUISystem::GetInstance()->Release();
        for (int i : {kHero, kOther, MAX_CHARACTERS}) g_Characters[i].Reset();
        g_MapManager.WorldActive = m_SavedWorld;
        g_pHero = m_SavedHero;
        g_iPartyCount = m_SavedParty;
        std::memcpy(g_PartyList, m_SavedList, sizeof m_SavedList);
        g_bAutoCtrl = false;
        ClearGuildWarState();
    }
    static void Party(const char* name) {
        // The entry is zeroed first and the copy stops one byte short of the buffer, so the name
        // stays terminated however long it is. The count of 1 then makes entry 0 the whole party.
        g_PartyList[0] = PARTY_MEMBER{};
        std::strncpy(g_PartyList[0].name, name, sizeof g_PartyList[0].name - 1);
        g_iPartyCount = 1;
    }

    int m_SavedWorld = 0, m_SavedParty = 0;
    CHARACTER* m_SavedHero = nullptr;
    PARTY_MEMBER m_SavedList[MAX_PARTY_MEMBERS];
};

TEST_F(SkillTargetKey, OnlyTheHeroAimsAndOnlyAtTheTable) {
    g_MapManager.WorldActive = 18;  // Zivad Ivodov: anyone's key
    EXPECT_EQ(GetAttackableTargetKey(g_pHero, kOther), 0x0A0B);
    EXPECT_EQ(GetAttackableTargetKey(g_pHero, kHero), 0x0102);
    EXPECT_EQ(GetAttackableTargetKey(&g_Characters[kOther], kOther), -1);
    EXPECT_EQ(GetAttackableTargetKey(nullptr, kOther), -1);
    // In this world even the hero is a target, so the refusals around here come from the checks on
    // the caller and the index.
    EXPECT_EQ(GetAttackableTargetKey(g_pHero, MAX_CHARACTERS), -1);  // the spare record, PK 6
    EXPECT_EQ(GetAttackableTargetKey(g_pHero, -1), -1);
    // Anything held on the cursor stops every skill aim; the window system draws it.
    test_support::WorkingFolder run;
    ASSERT_TRUE(run.Enter(VASK_BINARY_DIR "/run"));
    ASSERT_TRUE(CNewUISystem::GetInstance()->Create());
    ITEM held{};
    held.type = 7;
    // The same two calls gave keys at the top of the test. The held item is the one thing that has
    // changed, and it outranks the world.
    ASSERT_TRUE(CNewUIInventoryCtrl::CreatePickedItem(nullptr, &held));
    EXPECT_EQ(GetAttackableTargetKey(g_pHero, kOther), -1);
    EXPECT_EQ(GetAttackableTargetKey(g_pHero, kHero), -1);
}

// The war the messages report is the war the aim rules keep: a score says one runs, leaving the guild
// ends it for the hero.
TEST_F(SkillTargetKey, TheGuildWarMessagesSetTheWarTheAimKeeps) {
    g_Characters[kOther].PKLevel = 6;  // a target outside a war, none inside one
    const auto dispatch = [](void (*handler)(const uint8_t*), std::vector<uint8_t> frame) {
        // The frame is taken by value so that its length byte can be filled in here: the score
        // frame gets 5, the begin frame 13.
        frame[1] = static_cast<uint8_t>(frame.size());
        handler(frame.data());
    };
    EXPECT_EQ(GetAttackableTargetKey(g_pHero, kOther), 0x0A0B);
    // During a war PK level 6 no longer makes a target and kOther carries no war mark, so the key
    // turns to -1 as soon as the war is known.
    dispatch(ReceiveGuildWarScore, {0xC1, 0, 0x64, 3, 1});  // the score of a running war
    EXPECT_EQ(GetAttackableTargetKey(g_pHero, kOther), -1);
    // Ends the war by hand, so that the begin message below has to start one itself.
    ClearGuildWarState();
    EXPECT_EQ(GetAttackableTargetKey(g_pHero, kOther), 0x0A0B);
    dispatch(ReceiveGuildBeginWar, {0xC1, 0, 0x62, 'F', 'o', 'e', 's', 0, 0, 0, 0, 0, 1});
    EXPECT_EQ(GetAttackableTargetKey(g_pHero, kOther), -1);
    dispatch(ReceiveGuildMasterResult, {0xC1, 0, 0x53, 1});  // the hero left the guild
    EXPECT_EQ(GetAttackableTargetKey(g_pHero, kOther), 0x0A0B);
}

TEST_F(SkillTargetKey, AutoCtrlAimsAtAnyoneButTheHero) {
    EXPECT_EQ(GetAttackableTargetKey(g_pHero, kOther), -1);
    g_bAutoCtrl = true;
    EXPECT_EQ(GetAttackableTargetKey(g_pHero, kOther), 0x0A0B);
    // The hero is refused although automatic Ctrl is on, as in the rule's row for Ctrl on the
    // hero.
    EXPECT_EQ(GetAttackableTargetKey(g_pHero, kHero), -1);
}

TEST_F(SkillTargetKey, DuriziRidaziSparesWholeNamesOfThePartyOnly) {
    g_MapManager.WorldActive = 45;
    const struct {
        const char* member;
        int key;
    } cases[] = {{"Brisk", -1}, {"Briskwind", 0x0A0B}, {"Bris", 0x0A0B}, {"brisk", 0x0A0B}};
    // Names are compared whole and with their case. "Briskwind" is longer, "Bris" is only a
    // beginning and "brisk" differs in one letter's case, so none of them protects Brisk.
    for (const auto& c : cases) {
        Party(c.member);
        EXPECT_EQ(GetAttackableTargetKey(g_pHero, kOther), c.key) << c.member;
    }
    g_iPartyCount = 0;
    EXPECT_EQ(GetAttackableTargetKey(g_pHero, kOther), 0x0A0B);
    EXPECT_EQ(GetAttackableTargetKey(g_pHero, kHero), 0x0102);  // the hero, when not listed
    // Listed by name, the hero is spared like any other member, where a moment ago it was a
    // target.
    Party("Halde");
    EXPECT_EQ(GetAttackableTargetKey(g_pHero, kHero), -1);
}

}  // namespace
