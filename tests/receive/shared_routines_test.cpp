// The routines several handlers share: the personal-shop notices, the Zivad Ivodov damage message,
// the death fall and the archer's attack and skill actions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "support/started_window_system.h"
#include "assets/bmd_model.h"
#include "characters/character_table.h"
#include "core/random.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "effects/damage_numbers.h"
#include "effects/effect_pool.h"
#include "net/game_session.h"
#include "receive/bow_actions.h"
#include "receive/combat_handlers.h"
#include "receive/death_fall.h"
#include "world_behaviours/match_event.h"
#include "receive/item_handlers.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/hud/system_log_window.h"
#include "world/terrain_grids.h"

namespace {

// The two hands are told apart by slot: a crossbow goes into Weapon[0] and a bow into Weapon[1],
// and a slot without one gets -1.
constexpr int kBow = 3185, kCrossbow = 3696;

// An archer on the player model holding a bow (hand 1) or a crossbow (hand 2).
void Archer(CHARACTER& c, int hand, int mount, bool wings, bool safeZone) {
    // Clears what the previous case left behind, so each row depends on its own hand, mount, wings
    // and safe zone alone.
    c.Reset();
    c.Object.Type = MODEL_PLAYER;
    c.Class = 2;
    c.Weapon[0].Type = static_cast<int16_t>(hand == 2 ? kCrossbow : -1);
    c.Weapon[1].Type = static_cast<int16_t>(hand == 1 ? kBow : -1);
    c.Helper.Type = static_cast<int16_t>(mount);
    c.Wing.Type = static_cast<int16_t>(wings ? 7000 : -1);
    c.SafeZone = safeZone;
    // 1 is the marker for an untouched action. None of the actions the two routines are expected
    // to set is 1, so a call that did nothing shows.
    c.Object.CurrentAction = 1;
}

// SetAction asks only whether the model has the action.
struct ModelsWithActions {
    ModelsWithActions() {
        for (int m : {MODEL_PLAYER, 600}) g_ModelTable[m].ActionCount = 300;
    }
    // The model table is global, so the raised counts would otherwise reach later tests. They go
    // to 0 whatever they were before.
    ~ModelsWithActions() {
        for (int m : {MODEL_PLAYER, 600}) g_ModelTable[m].ActionCount = 0;
    }
};

// Each row runs both routines on a freshly built archer. Mount 7830 is looked at before the wings,
// then the other mounts, then wings, then plain standing. The safe zone stops the attack action
// altogether, but for the skill it only takes the crossbow's mount 7830 row away: with wings that
// gives 133 instead of 135, without them 131.
TEST(BowActions, AttackAndSkillActionsByHandMountAndWings) {
    ModelsWithActions models;
    const struct {
        int hand, mount;
        bool wings, safeZone;
        int attack, skill;  // 1: untouched
    } cases[] = {
        {1, 7830, true, false, 101, 134},  {2, 7830, true, false, 98, 135},
        {1, 7795, false, false, 58, 134},  {2, 7796, true, false, 59, 135},
        {1, -1, true, false, 52, 132},     {2, -1, true, false, 53, 133},
        {1, -1, false, false, 50, 130},    {2, -1, false, false, 51, 131},
        // In a safe zone no attack action; the crossbow's skill on mount 7830 falls to the next rows.
        {2, 7830, true, true, 1, 133},     {2, 7830, false, true, 1, 131},
        {1, 7830, false, true, 1, 134},
        {0, 7830, true, false, 1, 1},  // neither bow nor crossbow
    };
    CHARACTER c;
    for (const auto& k : cases) {
        Archer(c, k.hand, k.mount, k.wings, k.safeZone);
        SetBowAttackAction(&c);
        EXPECT_EQ(c.Object.CurrentAction, k.attack) << k.hand << " " << k.mount << " " << k.wings << k.safeZone;
        // Built anew because the attack action is still in CurrentAction; a skill routine that did
        // nothing would otherwise show the attack's number instead of 1.
        Archer(c, k.hand, k.mount, k.wings, k.safeZone);
        SetBowSkillAction(&c);
        EXPECT_EQ(c.Object.CurrentAction, k.skill) << k.hand << " " << k.mount << " " << k.wings << k.safeZone;
    }
    // The attack action is the archer's alone, and only on the player model; the skill is anyone's.
    Archer(c, 1, -1, false, false);
    // Only the class differs from the bow row without mount or wings, which gave 50, so the class
    // alone must hold the attack back.
    c.Class = 1;
    SetBowAttackAction(&c);
    EXPECT_EQ(c.Object.CurrentAction, 1);
    // The class is still 1 here, so the skill is tried with both the wrong class and another
    // model, and still gives the bow's 130.
    c.Object.Type = 600;
    SetBowSkillAction(&c);
    EXPECT_EQ(c.Object.CurrentAction, 130);
    // Back to class 2, so that the model is the one thing left that can stop the attack action.
    Archer(c, 1, -1, false, false);
    c.Object.Type = 600;
    SetBowAttackAction(&c);
    EXPECT_EQ(c.Object.CurrentAction, 1);
}

// Puts the hero, another player and an attacker at indices 0, 1 and 2 of the global character
// table in world 18. Hit sends a raw frame through ReceiveAttackDamage, and the tests read the
// outcome from the damage numbers, the effect pool, the struck character and m_Hero.
class ChaosCastleDamage : public ::testing::Test {
protected:
    static constexpr uint16_t kHero = 0x0123, kOther = 0x0456, kAttacker = 0x0789;
    void SetUp() override {
        DeleteCharactersExcept(-1);
        // Life and shield start at zero, so a test that watches them fall has to set them first.
        std::memset(&m_Hero, 0, sizeof(m_Hero));
        g_HeroAttributes = &m_Hero;
        g_HeroKey = kHero;
        m_SavedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 18;
        // The hero and the other player differ in x, 10000 against 12000, so a number's x position
        // tells whom it was shown on.
        Place(0, kHero, 10000, 10000);
        Place(1, kOther, 12000, 10000);
        Place(2, kAttacker, 10000, 10500);
        for (DamageNumber& d : g_DamageNumbers) d.Live = 0;
        for (OBJECT& e : g_EffectPool) e.Live = 0;
    }
    // g_HeroAttributes points into the fixture, which is destroyed after the test, so it must not
    // outlive it. The character table, the attacker index and both pools are global too and would
    // carry over.
    void TearDown() override {
        DeleteCharactersExcept(-1);
        g_HeroAttributes = nullptr;
        g_HeroKey = 0;
        g_LastAttackerIndex = 0;
        g_MapManager.WorldActive = m_SavedWorld;
        for (DamageNumber& d : g_DamageNumbers) d.Live = 0;
        for (OBJECT& e : g_EffectPool) e.Live = 0;
    }
    // Keys must stay below 0x8000: the frame uses that bit for the plain hit, and the table keeps
    // the key as a signed 16-bit number.
    static void Place(int index, uint16_t key, float x, float y) {
        CHARACTER& c = g_Characters[index];
        c.Reset();
        c.Key = static_cast<int16_t>(key);
        c.Object.Live = 1;
        c.Object.Type = MODEL_PLAYER;
        c.Object.Position[0] = x;
        c.Object.Position[1] = y;
    }
    // The 11 frame through the attack-damage handler, as the dispatcher hands it over.
    static void Hit(uint16_t key, bool plain, int32_t damage, int32_t shieldDamage, uint8_t kind = 0,
                    int32_t lifeLeft = 0, int32_t shieldLeft = 0) {
        std::vector<uint8_t> f(28, 0);
        f[0] = 0xC1;
        f[1] = static_cast<uint8_t>(f.size());
        f[2] = 0x11;
        // The top bit of the key marks a plain hit, and the key goes out high byte first: 0x0123
        // as a plain hit becomes 0x8123, bytes 81 23.
        const uint16_t raw = static_cast<uint16_t>(key | (plain ? 0x8000 : 0));
        f[3] = static_cast<uint8_t>(raw >> 8);
        f[4] = static_cast<uint8_t>(raw);
        f[7] = kind;
        // Unlike the key, these values go low byte first: 4321 is 0x10E1 and is written E1 10 00
        // 00. The cast to unsigned keeps the shifts well defined for a negative value.
        auto dword = [&](int at, int32_t v) {
            for (int i = 0; i < 4; ++i) f[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
        };
        // What is left of life and shield comes before the damage in the frame, the reverse of
        // this function's parameter order.
        dword(12, lifeLeft);
        dword(16, shieldLeft);
        dword(20, damage);
        dword(24, shieldDamage);
        ReceiveAttackDamage(f.data());
    }
    // Gives the one live damage number, or null when there is none, so callers must check before
    // reading it. A second live number fails the test but does not stop it.
    static const DamageNumber* Shown() {
        const DamageNumber* found = nullptr;
        for (const DamageNumber& d : g_DamageNumbers)
            if (d.Live) {
                EXPECT_EQ(found, nullptr) << "more than one number";
                found = &d;
            }
        return found;
    }
    HeroAttributes m_Hero;
    int m_SavedWorld = -1;
};

// Damage and shield damage are added before colour and size are chosen: 600 + 399 = 999 is red and
// small, 2000 + 500 = 2500 is orange and small, 2000 + 1000 = 3000 is orange and large. The value
// is -1 for a total of zero and -2 in the other rows, never the amount itself.
TEST_F(ChaosCastleDamage, ShownValueColourAndSizeFollowTheTotal) {
    const struct {
        uint16_t key;
        bool plain;
        int32_t damage, shield;
        uint8_t kind;
        int value;
        float r, g, b, size;
    } cases[] = {
        {kHero, false, 0, 0, 0, -1, 1.0f, 1.0f, 1.0f, 0.8f},   // nothing on the hero: white
        {kOther, false, 0, 0, 0, -1, 0.5f, 0.5f, 0.5f, 0.8f},  // nothing on another: grey
        {kOther, false, 600, 399, 0, -2, 1.0f, 0.0f, 0.0f, 0.8f},
        {kOther, false, 2000, 500, 0, -2, 0.95f, 0.7f, 0.15f, 0.8f},
        {kOther, false, 2000, 1000, 0, -2, 0.95f, 0.7f, 0.15f, 1.5f},
        {kOther, false, 2000, 1000, 4, -2, 1.0f, 0.0f, 1.0f, 1.5f},   // kind 4 (0x44 & 0x3F) tints it
        {kOther, true, 2000, 1000, 4, -2, 1.0f, 0.0f, 0.0f, 1.5f},    // a plain hit is red whatever its kind
        {kHero, true, 0, 0, 0, -1, 1.0f, 0.0f, 0.0f, 0.8f},
    };
    for (const auto& k : cases) {
        // The number of the row before would still be live, and Shown would then count two.
        for (DamageNumber& d : g_DamageNumbers) d.Live = 0;
        // Kind 4 travels as 0x44, so a handler that compared the whole byte would miss the tint.
        Hit(k.key, k.plain, k.damage, k.shield, static_cast<uint8_t>(k.kind == 4 ? 0x44 : k.kind));
        const DamageNumber* d = Shown();
        ASSERT_NE(d, nullptr);
        SCOPED_TRACE(std::to_string(k.key) + " " + std::to_string(k.damage + k.shield));
        EXPECT_EQ(d->Value, k.value);
        EXPECT_FLOAT_EQ(d->Colour[0], k.r);
        EXPECT_FLOAT_EQ(d->Colour[1], k.g);
        EXPECT_FLOAT_EQ(d->Colour[2], k.b);
        EXPECT_FLOAT_EQ(d->Size, k.size);
        const CHARACTER& struck = g_Characters[k.key == kHero ? 0 : 1];
        EXPECT_FLOAT_EQ(d->Position[0], struck.Object.Position[0]);
        // The struck character remembers the damage without the shield's part: 2000 in the last
        // large rows, not 3000.
        EXPECT_EQ(struck.LastDamage, k.damage);
    }
}

// An ordinary hit is subtracted and stops at zero: 200 - 300 gives 0 life, 50 - 20 leaves 30
// shield. A plain hit takes the remaining values from the frame instead, so 4321 and 765 replace
// them and the 999s play no part.
TEST_F(ChaosCastleDamage, HeroLifeAndShieldFallToZeroOrTakeThePlainHitsValues) {
    m_Hero.life = 200;
    m_Hero.shield = 50;
    Hit(kHero, false, 300, 20);
    EXPECT_EQ(m_Hero.life, 0);
    EXPECT_EQ(m_Hero.shield, 30);
    Hit(kHero, true, 999, 999, 0, 4321, 765);
    EXPECT_EQ(m_Hero.life, 4321);
    EXPECT_EQ(m_Hero.shield, 765);
    // Another's hit leaves the hero alone; so does a frame too short for its fields.
    Hit(kOther, true, 10, 10, 0, 1, 1);
    EXPECT_EQ(m_Hero.life, 4321);
    // The hits above left their numbers live; without clearing them the final check for no number
    // could not hold.
    for (DamageNumber& d : g_DamageNumbers) d.Live = 0;
    // The frame is addressed to the hero and carries 1 at offsets 12 and 16, but its 20 bytes end
    // where the damage field begins. The handler has to notice this from the length byte before it
    // reads on.
    const uint8_t shortFrame[] = {0xC1, 20, 0x11, 0x01, 0x23, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    ReceiveAttackDamage(shortFrame);
    EXPECT_EQ(m_Hero.life, 4321);
    EXPECT_EQ(Shown(), nullptr);
}

// The attacker is found through g_LastAttackerIndex, not through the frame, and the hero carries
// buff 4. The facing is compared around the circle: 355 is only 5 degrees off 0 and reflects like
// 9, while 11 is already too far.
TEST_F(ChaosCastleDamage, ReflectionFacesAnAttackerThatFacesTheHero) {
    g_LastAttackerIndex = 2;
    g_Characters[0].Object.Buffs.RegisterBuff(4);
    const struct {
        float attackerFacing;
        bool reflected;
    } cases[] = {{0.0f, true}, {355.0f, true}, {9.0f, true}, {11.0f, false}, {180.0f, false}};
    for (const auto& k : cases) {
        for (OBJECT& e : g_EffectPool) e.Live = 0;
        // The attacker stands 500 south of the hero (+y); heading 0 faces -y, towards the hero.
        g_Characters[2].Object.Angle[2] = k.attackerFacing;
        Hit(kHero, false, 10, 0);
        int found = 0;
        for (const OBJECT& e : g_EffectPool)
            if (e.Live && e.Type == 316) {
                ++found;
                EXPECT_EQ(e.Owner, &g_Characters[0].Object);
                // With heading 0 facing -y, 180 faces +y, where the attacker stands. The remainder
                // allows for an angle that has gone a full turn past 360.
                EXPECT_FLOAT_EQ(std::fmod(e.Angle[2], 360.0f), 180.0f);
            }
        EXPECT_EQ(found, k.reflected ? 1 : 0) << k.attackerFacing;
    }
}

TEST(DeathFall, OnlyTheHerosFallStartsTheRunningMatchOver) {
    // With no attribute on the ground nobody falls here, so the match's time is the only thing
    // that can change.
    std::memset(g_TerrainAttribute, 0, sizeof(g_TerrainAttribute));
    CreateMatchEvent(9);  // a world with a match
    ASSERT_NE(g_pCurrentMatch, nullptr);
    CHARACTER* savedHero = g_pHero;
    CHARACTER other;
    g_pHero = &g_Characters[0];
    // 120 is a running time that differs from the -1 of a match started over, so the other
    // character's fall can be seen to leave it alone.
    g_pCurrentMatch->SetTimeLeft(120);
    ApplyDeathFall(&other, &other.Object);
    EXPECT_EQ(g_pCurrentMatch->GetTimeLeft(), 120);
    ApplyDeathFall(g_pHero, &g_pHero->Object);
    EXPECT_EQ(g_pCurrentMatch->GetTimeLeft(), -1);
    DestroyMatchEvent();
    ApplyDeathFall(g_pHero, &g_pHero->Object);  // no match: nothing to start over
    g_pHero = savedHero;
}

// The tile underfoot decides whether the body falls. In worlds 18 and 53 a tile with 0x08 drops it
// straight down, even when 0x20 is set as well (0x28). Otherwise 0x20 throws it, turned towards a
// neighbouring 0x08 tile if there is one, with east asked before west.
TEST(DeathFall, DropsInZivadIvodovAndIsThrownTowardsTheEdgeElsewhere) {
    const int saved = g_MapManager.WorldActive;
    const struct {
        int world;
        uint16_t here, east, west;
        bool falls, drops;
        float heading;  // sign of the turn: -1 east, 1 west, 0 unturned
    } cases[] = {
        {18, 0x08, 0, 0, true, true, 0},
        {53, 0x28, 0, 0, true, true, 0},    // Zivad Ivodov takes its own fall first
        {18, 0x20, 0x08, 0, true, false, -1},
        {0, 0x20, 0x08, 0x08, true, false, -1},  // the east edge wins
        {0, 0x20, 0, 0x08, true, false, 1},
        {0, 0x20, 0, 0, true, false, 0},
        {0, 0x08, 0, 0, false, false, 0},  // a drop tile outside Zivad Ivodov
        {18, 0x01, 0x08, 0x08, false, false, 0},
    };
    // A fixed seed makes the random speeds and angles repeat from run to run; the checks below
    // still accept the whole range.
    SeedRandom(7);
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.world) + " " + std::to_string(k.here));
        g_MapManager.WorldActive = k.world;
        std::memset(g_TerrainAttribute, 0, sizeof(g_TerrainAttribute));
        // A tile is 100 units wide and a row holds 256: x 3050 falls in column 30 and y 4099 in
        // row 40. The neighbours one column up and down are east and west.
        g_TerrainAttribute[40 * 256 + 30] = k.here;
        g_TerrainAttribute[40 * 256 + 31] = k.east;
        g_TerrainAttribute[40 * 256 + 29] = k.west;
        CHARACTER c;
        OBJECT& o = c.Object;
        // Set beforehand so that the rows without a fall prove the flag is written back to 0 and
        // not just left alone.
        o.FallFlag = 1;
        o.Position[0] = 3050.0f;
        o.Position[1] = 4099.0f;
        o.Position[2] = 77.0f;
        o.Angle[2] = 33.0f;
        o.FallSpeed = 2.0f;
        ApplyDeathFall(&c, &o);
        EXPECT_EQ(o.FallFlag, k.falls ? 1 : 0);
        if (!k.falls) {
            EXPECT_FLOAT_EQ(o.Angle[2], 33.0f);
            continue;
        }
        EXPECT_FLOAT_EQ(o.FlightStart[0], 3050.0f);
        EXPECT_FLOAT_EQ(o.FlightStart[2], 77.0f);
        EXPECT_GE(o.UserFloat1, 10.0f);
        EXPECT_LE(o.UserFloat1, 19.0f);
        if (k.drops) {
            // A drop takes 3 to 5 off the speed the body already had, so 2 becomes -3 to -1. A
            // throw must land between 20 and 39 instead.
            EXPECT_GE(o.FallSpeed, 2.0f - 5.0f);
            EXPECT_LE(o.FallSpeed, 2.0f - 3.0f);
            EXPECT_EQ(std::vector<float>(o.Motion, o.Motion + 3), (std::vector<float>{0, 0, 1}));
            EXPECT_FLOAT_EQ(o.Angle[2], 33.0f);
            continue;
        }
        EXPECT_GE(o.FallSpeed, 20.0f);
        EXPECT_LE(o.FallSpeed, 39.0f);
        EXPECT_GE(o.Motion[0], 8.0f);
        EXPECT_LE(o.Motion[0], 13.0f);
        EXPECT_TRUE(o.Motion[1] == 12.0f || o.Motion[1] == 13.0f);
        EXPECT_FLOAT_EQ(o.Motion[2], 5.0f);
        // Without an edge beside it the body is thrown but keeps its heading; 33 lies well outside
        // the 85 to 94 degrees of a turn, so the two cannot be confused.
        if (k.heading == 0) {
            EXPECT_FLOAT_EQ(o.Angle[2], 33.0f);
        } else {
            EXPECT_GE(std::fabs(o.Angle[2]), 85.0f);
            EXPECT_LE(std::fabs(o.Angle[2]), 94.0f);
            EXPECT_EQ(o.Angle[2] > 0, k.heading > 0);
            EXPECT_FLOAT_EQ(o.FlightAngle[2], o.Angle[2]);
        }
    }
    g_MapManager.WorldActive = saved;
}

TEST(ShopNotices, TheSaleNamesItsBuyerAndAClosedShopTellsOnlyItsVisitor) {
    g_TextTable.AddText(1122, "%s bought from your shop.");
    g_TextTable.AddText(1126, "The shop has closed.");
    CNewUISystemLogWindow* log = GetNewUISystemLogWindow();
    log->ClearAllLines();
    // A ten-letter name fills its field to the end; a '%' in it stays a letter.
    const uint8_t sold[] = {0xC1, 15, 0x3F, 0x08, 0, 'T', 'e', 'n', '%', 's', 't', 't', 'e', 'r', 's'};
    // The ten letters run up to the frame's end, 5 + 10 = 15, with no zero after them, so the
    // handler must stop at the field's width.
    ReceivePersonalShopSoldNotice(sold);
    ASSERT_EQ(log->GetLineCount(), 1);
    EXPECT_EQ(log->GetLine(0)->text, "Ten%stters bought from your shop.");
    EXPECT_EQ(log->GetLine(0)->type, 3);
    // The length byte says 8, while the name's field would run to 15, so no line may be added.
    const uint8_t cut[] = {0xC1, 8, 0x3F, 0x08, 0, 'A', 'b', 'c'};
    ReceivePersonalShopSoldNotice(cut);  // the name's field is past the frame
    EXPECT_EQ(log->GetLineCount(), 1);

    CNewUISystem* ui = CNewUISystem::GetInstance();
    test_support::StartedWindowSystem windows;
    ASSERT_TRUE(windows.Start());
    CNewUIChatLogWindow* chat = ui->GetNewUIChatLogWindow();
    ASSERT_NE(chat, nullptr);
    chat->ClearAllLines();
    // The same frame is sent both times, so only the window that is open, 14 or 15, decides what
    // happens.
    const uint8_t closed[] = {0xC1, 6, 0x3F, 0x12, 0x01, 0x23};
    ui->Show(14);  // the owner's own shop
    ReceivePersonalShopClosed(closed);
    EXPECT_TRUE(ui->IsVisible(14));
    EXPECT_EQ(chat->GetLineCount(4), 0);
    // Hidden again so that the second message meets window 15 alone.
    ui->Hide(14);
    ui->Show(15);  // looking into another player's shop
    ReceivePersonalShopClosed(closed);
    EXPECT_FALSE(ui->IsVisible(15));
    ASSERT_EQ(chat->GetLineCount(4), 1);
    EXPECT_EQ(chat->GetLine(4, 0)->text, "The shop has closed.");
    // The chat window was fetched from the started window system, so it is emptied before Stop and
    // not touched after it.
    chat->ClearAllLines();
    windows.Stop();
    log->ClearAllLines();
    g_TextTable.RemoveText(1122);
    g_TextTable.RemoveText(1126);
}

}  // namespace
