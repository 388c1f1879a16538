// The hero statistics messages: level-ups and their ribbons, master skills, the skill list, life, mana,
// kills with their experience, deaths, PK levels and the siege counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "characters/character_table.h"
#include "characters/character_update.h"
#include "characters/idle_life.h"
#include "data/hero_attributes.h"
#include "data/master_level.h"
#include "data/object_records.h"
#include "data/skill_table.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "effects/effect_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "fakes/fake_calls.h"
#include "receive/combat_handlers.h"
#include "receive/connection_handlers.h"
#include "receive/event_handlers.h"
#include "receive/hero_handlers.h"
#include "core/draw_2d.h"
#include "support/gl_recorder.h"
#include "ui/windows/hud/main_frame_window.h"
#include "ui/windows/hud/master_skill_tree.h"
#include "ui/windows/hud/skill_list_window.h"
#include "ui/windows/hud/system_log_window.h"

namespace {

// A C1 frame: the code (and sub-code when one is given) and the size byte set; the rest zero.
std::vector<uint8_t> Frame(uint8_t code, int sub, size_t size) {
    // Every byte not set here stays zero, so a test writes only the fields it checks. The size
    // byte holds one byte, so a frame made here has to stay below 256 bytes.
    std::vector<uint8_t> f(size, 0);
    f[0] = 0xC1;
    f[1] = static_cast<uint8_t>(size);
    f[2] = code;
    // A negative sub leaves byte 3 to the body. The frames with codes 0x16, 0x17 and 0x9C need
    // that, because the high byte of the victim's key lies there.
    if (sub >= 0) f[3] = static_cast<uint8_t>(sub);
    return f;
}
// Low byte first: 300 becomes 2C 01. The index is not checked, so both bytes must lie inside the
// frame.
void Put16(std::vector<uint8_t>& f, size_t at, uint16_t v) {
    f[at] = static_cast<uint8_t>(v);
    f[at + 1] = static_cast<uint8_t>(v >> 8);
}
// High byte first: 300 becomes 01 2C. Character keys and the 16-bit life, shield and mana fields
// use this order, while the 32-bit fields of the same frames run the other way, so the two helpers
// must not be swapped.
void Put16BE(std::vector<uint8_t>& f, size_t at, uint16_t v) {
    f[at] = static_cast<uint8_t>(v >> 8);
    f[at + 1] = static_cast<uint8_t>(v);
}
// Low byte first as well: 70000 is 0x00011170 and becomes 70 11 01 00.
void Put32(std::vector<uint8_t>& f, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) f[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Runs the handlers against a private hero record and two known characters. The handlers work on
// globals, so the fixture swaps them in, and TearDown has to give back all that later tests could
// see.
class HeroStatHandlers : public ::testing::Test {
protected:
    void SetUp() override {
        // Both pointers are saved before Fresh overwrites them. A test may call Fresh again as
        // often as it likes, since it does not touch the saved values.
        m_pSavedAttributes = g_HeroAttributes;
        m_pSavedHero = g_pHero;
        Fresh();
    }
    // A new hero record, the hero and one other character, empty pools and log.
    void Fresh() {
        // reset frees the record of the previous case, so the global must be pointed at the new
        // one at once.
        m_Attributes.reset(new HeroAttributes());
        g_HeroAttributes = m_Attributes.get();
        g_pHero = &g_Characters[0];
        g_pHero->Reset();
        g_pHero->Key = 7;
        g_Characters[1].Reset();
        // 300 does not fit in one byte, so a handler that loses half of the key, or swaps its
        // bytes, cannot find this character.
        g_Characters[1].Key = 300;
        g_Characters[1].Object.Live = 1;
        // The pools are global. An effect or ribbon left alive by an earlier case would be added
        // to the counts of Ribbons and Effects.
        for (OBJECT& o : g_EffectPool) o.Live = 0;
        for (RibbonTrail& r : g_RibbonPool) r.Live = 0;
        GetNewUISystemLogWindow()->ClearAllLines();
        // Log lines are built from these two texts, the first for normal experience and the second
        // for master experience, so the wording of the last line also shows which branch ran.
        g_TextTable.AddText(486, "%d to go");
        g_TextTable.AddText(1750, "%d master to go");
        g_wMasterPoint = 0;
        g_i64MasterExperience = g_i64MasterNextExperience = 0;
    }
    void TearDown() override {
        g_TextTable.RemoveText(486);
        g_TextTable.RemoveText(1750);
        // The characters are reset while g_pHero still points at slot 0. After the pointer is
        // restored, the same call would reset another character or go through a null pointer.
        g_Characters[1].Reset();
        g_pHero->Reset();
        // The global leaves the private record here, before the fixture's destructor frees it.
        g_HeroAttributes = m_pSavedAttributes;
        g_pHero = m_pSavedHero;
        for (OBJECT& o : g_EffectPool) o.Live = 0;
        for (RibbonTrail& r : g_RibbonPool) r.Live = 0;
        GetNewUISystemLogWindow()->ClearAllLines();
    }
    static int Ribbons(int type) {
        int n = 0;
        // The condition counts as 0 or 1. A dead entry keeps its old Type, so Live has to be
        // tested too.
        for (const RibbonTrail& r : g_RibbonPool) n += r.Live && r.Type == type;
        return n;
    }
    static int Effects(int type) {
        int n = 0;
        for (const OBJECT& o : g_EffectPool) n += o.Live && o.Type == type;
        return n;
    }
    static std::string LastLogLine() {
        CNewUISystemLogWindow* log = GetNewUISystemLogWindow();
        // A null line becomes an empty string, so a missing message fails the comparison instead
        // of crashing the test.
        const auto* line = log->GetLine(log->GetLineCount() - 1);
        return line ? line->text : std::string();
    }
    std::unique_ptr<HeroAttributes> m_Attributes;
    HeroAttributes* m_pSavedAttributes = nullptr;
    CHARACTER* m_pSavedHero = nullptr;
};

// A complete level-up frame of 52 bytes. The last field starts at 48 and ends at byte 51, so a
// frame of 51 bytes is already too short. Neighbouring fields hold different numbers, so reading
// from a wrong offset shows.
std::vector<uint8_t> LevelUpFrame() {
    std::vector<uint8_t> f = Frame(0xF3, 0x05, 52);
    Put16(f, 4, 51);
    Put16(f, 8, 300);
    Put16(f, 10, 120);
    Put16(f, 16, 2);
    Put16(f, 18, 10);
    // 70000 needs more than 16 bits. Read as a 16-bit value it would come out as 4464.
    Put32(f, 24, 70000);
    Put32(f, 28, 900);
    Put32(f, 32, 400);
    // The log line comes from this pair: 1600 less 1000 leaves "600 to go".
    Put32(f, 44, 1000);
    Put32(f, 48, 1600);
    return f;
}

}  // namespace

TEST_F(HeroStatHandlers, ALevelUpStoresItsValuesAndShowsRibbonsByTheMasterMode) {
    const struct {
        const char* what;
        uint8_t classCode;
        // Only chooses the level sent in the frame: 400 replaces the 51 at offset 4. It is not
        // written to the hero record.
        uint16_t levelBefore;
        int ribbons, flashes;
    } cases[] = {{"plain level-up", 0, 50, 15, 1}, {"master mode", 0x18, 400, 20, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a fresh start the second case would count the 15 ribbons of the first as well
        // and find 35 instead of 20.
        Fresh();
        g_HeroAttributes->classCode = c.classCode;
        std::vector<uint8_t> f = LevelUpFrame();
        if (c.levelBefore == 400) Put16(f, 4, 400);
        ReceiveLevelUp(f.data());
        EXPECT_EQ(300, g_HeroAttributes->life);
        EXPECT_EQ(70000, g_HeroAttributes->levelUpPoints);
        EXPECT_EQ(10, g_HeroAttributes->maxAddedPoints);
        EXPECT_EQ(1600, g_HeroAttributes->nextExperience);
        EXPECT_EQ("600 to go", LastLogLine());
        // The recorded calls are not cleared between the cases, so the expected count is the
        // case's index plus one: 1, then 2.
        EXPECT_EQ(&c - cases + 1, fakes::Count("HuntingLogResetLevelTimer"));
        EXPECT_EQ(c.ribbons, Ribbons(32131));
        EXPECT_EQ(c.flashes, Effects(32141));
    }
    // A frame short of its last field changes nothing.
    Fresh();
    std::vector<uint8_t> f = LevelUpFrame();
    // The handler gets only a pointer, so the length it can check is the size byte. The vector and
    // that byte are shortened together.
    f.resize(51);
    f[1] = 51;
    ReceiveLevelUp(f.data());
    EXPECT_EQ(0, g_HeroAttributes->life);
    EXPECT_EQ(0, Ribbons(32131));
}

// The order inside the handler matters in the second row: 42 is removed first, which frees slot 0,
// and 331 then takes slot 0. Searching for a free slot before the removal would give slot 2.
TEST_F(HeroStatHandlers, AMasterSkillReplacesItsBaseSkillAndUpgradesInPlace) {
    const struct {
        const char* what;
        std::vector<uint16_t> before;
        int32_t skill;
        uint8_t result;
        std::vector<uint16_t> after;
    } cases[] = {
        {"331 empties 42 and upgrades 330", {42, 330, 0, 0}, 331, 100, {0, 331, 0, 0}},
        {"331 without 330 takes the first empty slot", {42, 7, 0, 0}, 331, 100, {331, 7, 0, 0}},
        {"335 is a multiple of five: never in place", {334, 9, 0, 0}, 335, 100, {334, 9, 335, 0}},
        {"another result learns nothing", {42, 0, 0, 0}, 331, 5, {42, 0, 0, 0}},
        {"a negative skill learns nothing", {42, 0, 0, 0}, -3, 100, {42, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The hero record is shared by all rows. Each row writes all four slots, so nothing
        // learned in the row before is left in them.
        for (size_t i = 0; i < c.before.size(); ++i) g_HeroAttributes->skills[i] = c.before[i];
        std::vector<uint8_t> f = Frame(0xF3, 0x52, 12);
        f[4] = c.result;
        Put16(f, 6, 9);
        // The cast keeps the bit pattern: -3 travels as FD FF FF FF and must be read back as a
        // signed number to be refused.
        Put32(f, 8, static_cast<uint32_t>(c.skill));
        // Set to zero each time, so the 9 checked below must come from this row's frame, also when
        // the skill itself is refused.
        g_wMasterPoint = 0;
        Receive_Master_LevelGetSkill(f.data());
        for (size_t i = 0; i < c.after.size(); ++i) EXPECT_EQ(c.after[i], g_HeroAttributes->skills[i]) << "slot " << i;
        EXPECT_EQ(9, g_wMasterPoint);  // set in every case
    }
}

TEST_F(HeroStatHandlers, TheSkillListIsRebuiltCountedAndItsSelectionCorrected) {
    HeroAttributes& h = *g_HeroAttributes;
    // A whole list: four skills, the selection left on a summon skill moves past 67 to 72.
    std::vector<uint8_t> f = Frame(0xF3, 0x11, 6 + 4 * 4);
    // Byte 4 is the entry count and byte 5 the list kind. The entries follow from byte 6, four
    // bytes each: the slot, the skill number low byte first, and a byte left at zero here.
    f[4] = 4;
    f[5] = 0;
    const uint16_t list[4][2] = {{0, 67}, {1, 70}, {2, 13}, {3, 414}};
    for (int i = 0; i < 4; ++i) {
        f[6 + i * 4] = static_cast<uint8_t>(list[i][0]);
        Put16(f, 7 + i * 4, list[i][1]);
    }
    h.skills[10] = 56;
    h.skills[20] = 24;
    // Slots 0 and 1 will hold 67 and 70, both in the range that is passed over, so the selection
    // ends at slot 2 with skill 13.
    g_pHero->SkillSlot = 0;
    ReceiveMagicList(f.data());
    EXPECT_EQ(0, h.skills[10]);  // the list starts empty
    EXPECT_EQ(4, h.skillCount);
    EXPECT_EQ(2, g_pHero->SkillSlot);

    // With 414 listed, the last slot holding 56 or 24 goes.
    h.skills[30] = 56;
    h.skills[40] = 24;
    // The one-slot form: marker FE in byte 4, the slot in byte 6 and the skill in bytes 7 and 8.
    // It does not empty the list first, so 414 from the whole list above is still in slot 3.
    std::vector<uint8_t> one = Frame(0xF3, 0x11, 9);
    one[4] = 0xFE;
    one[6] = 50;
    Put16(one, 7, 5);
    ReceiveMagicList(one.data());
    EXPECT_EQ(5, h.skills[50]);
    // Of the two candidates only the one in the higher slot goes: 24 in slot 40 is removed and 56
    // in slot 30 stays.
    EXPECT_EQ(56, h.skills[30]);
    EXPECT_EQ(0, h.skills[40]);

    // Marker FF empties one slot; list kind 2 empties the same slot however many times.
    std::vector<uint8_t> gone = Frame(0xF3, 0x11, 7);
    gone[4] = 0xFF;
    gone[6] = 50;
    ReceiveMagicList(gone.data());
    EXPECT_EQ(0, h.skills[50]);
    std::vector<uint8_t> kind2 = Frame(0xF3, 0x11, 7);
    // The count says 3, yet the frame carries a single slot byte. Slot 2 is emptied, and 67 in
    // slot 0 shows that this kind does not rebuild the list.
    kind2[4] = 3;
    kind2[5] = 2;
    kind2[6] = 2;
    ReceiveMagicList(kind2.data());
    EXPECT_EQ(0, h.skills[2]);
    EXPECT_EQ(67, h.skills[0]);

    // An empty whole list is six bytes: it empties every slot.
    std::vector<uint8_t> none = Frame(0xF3, 0x11, 6);
    h.skills[0] = 67;
    h.skills[649] = 9;
    ReceiveMagicList(none.data());
    EXPECT_EQ(0, h.skills[0]);
    EXPECT_EQ(0, h.skills[649]);
    EXPECT_EQ(0, h.skillCount);
    // The one-slot forms need their slot byte.
    h.skills[0] = 67;
    std::vector<uint8_t> noSlot = Frame(0xF3, 0x11, 6);
    // Six bytes end before byte 6, where the slot would be. Slot 0 must keep its skill, as a
    // missing slot must not be taken for slot 0.
    noSlot[4] = 0xFF;
    ReceiveMagicList(noSlot.data());
    EXPECT_EQ(67, h.skills[0]);

    // A list that claims more entries than the frame holds reads only what is there.
    h.classCode = 4;
    std::vector<uint8_t> lying = Frame(0xF3, 0x11, 10);
    // 200 entries are claimed, but after the six header bytes only four remain, which is one
    // entry: skill 99 for slot 5.
    lying[4] = 200;
    lying[6] = 5;
    Put16(lying, 7, 99);
    ReceiveMagicList(lying.data());
    EXPECT_EQ(99, h.skills[5]);
    EXPECT_EQ(150, h.skills[150]);  // the pet commands of class code 4
    EXPECT_EQ(153, h.skills[153]);
}

// The hero statistics with a skill table of its 650 rows and the drawing recorded.
class HeroSkillDelay : public HeroStatHandlers {
protected:
    void SetUp() override {
        // The base fixture comes first, since it creates the hero record. TearDown undoes the
        // steps in the opposite order.
        HeroStatHandlers::SetUp();
        m_pSavedTable = g_SkillInfo;
        m_SavedGl = gl;
        // The parentheses value-initialise the array, so the records do not start with leftover
        // memory.
        m_Table.reset(new SkillInfo[MAX_SKILLS]());
        g_SkillInfo = m_Table.get();
        glrec::Install();
    }
    void TearDown() override {
        gl = m_SavedGl;
        g_SkillInfo = m_pSavedTable;
        HeroStatHandlers::TearDown();
    }
    std::unique_ptr<SkillInfo[]> m_Table;
    SkillInfo* m_pSavedTable = nullptr;
    platform::GlApi m_SavedGl{};
};

// A skill number past the table, sent into a slot that is cooling down: the delay layer reads the
// table through its bound and covers the icon (no full cool-down to measure against).
TEST_F(HeroSkillDelay, ASkillNumberPastTheTableInACoolingSlotDrawsItsDelayFromAZeroedRecord) {
    const struct {
        uint8_t count;  // FE: the one-slot form; 1: a whole list of one entry
        // Nine bytes end right after the skill number. The whole list needs ten, six of header and
        // four for its entry.
        size_t size;
    } forms[] = {{0xFE, 9}, {1, 10}};
    for (const auto& form : forms) {
        std::vector<uint8_t> f = Frame(0xF3, 0x11, form.size);
        f[4] = form.count;
        f[6] = 3;
        Put16(f, 7, 0xFFFF);
        // A running cool-down makes the slot draw its delay. It is set again for each form, so
        // both start from the same state.
        g_HeroAttributes->coolDowns[3] = 250;
        ReceiveMagicList(f.data());
        // A fatal check, because the drawing below proves nothing unless the number past the table
        // really reached the slot.
        ASSERT_EQ(g_HeroAttributes->skills[3], 0xFFFF) << int(form.count);
        EXPECT_EQ(g_HeroAttributes->useKindSkillCount, 0) << int(form.count);
        glrec::Clear();
        GetNewUISkillList()->RenderSkillDelay(3, 100, 100, 20, 28);
        // The starting values are reversed on purpose. If no vertex is drawn, the difference is
        // -2e9 and the height check fails.
        double top = 1e9, bottom = -1e9;
        for (const glrec::Call& c : glrec::Calls())
            if (c.name == "Vertex2f") top = std::min(top, c.args[1]), bottom = std::max(bottom, c.args[1]);
        // The covered height equals the full 28 units handed to RenderSkillDelay, converted to
        // screen scale, so the whole icon is covered.
        EXPECT_NEAR(bottom - top, ConvertY(28), 0.01) << int(form.count);
    }
}

TEST_F(HeroStatHandlers, LifeAndManaTakeTheirValuesMaximaAndPotions) {
    HeroAttributes& h = *g_HeroAttributes;
    std::vector<uint8_t> life = Frame(0x26, 0xFF, 20);
    // The frame carries life twice, 16 bits at 4 and 32 bits at 12. The first only decides whether
    // the life is zero. When it is not, the 32-bit value is stored: with 12 here the life becomes
    // 5000, not 12.
    Put16BE(life, 4, 0);
    Put16BE(life, 7, 40);
    Put32(life, 12, 5000);
    Put32(life, 16, 700);
    // A non-zero start, so the expected 0 can only come from the handler.
    h.life = 9;
    ReceiveLife(life.data());
    EXPECT_EQ(0, h.life);  // a 16-bit life of 0 keeps 0
    EXPECT_EQ(700, h.shield);
    Put16BE(life, 4, 12);
    ReceiveLife(life.data());
    EXPECT_EQ(5000, h.life);

    // Maxima of a third-class hero below 400: the 16-bit ones go to the master level's.
    h.classCode = 0x18;
    h.level = 380;
    std::vector<uint8_t> maxima = Frame(0x26, 0xFE, 20);
    Put16BE(maxima, 4, 111);
    Put16BE(maxima, 7, 222);
    Put32(maxima, 12, 8000);
    Put32(maxima, 16, 900);
    ReceiveLife(maxima.data());
    EXPECT_EQ(111, g_wMasterMaxLife);
    EXPECT_EQ(222, g_wMasterMaxSD);
    EXPECT_EQ(8000, h.maxLife);
    EXPECT_EQ(900, h.maxShield);

    std::vector<uint8_t> mana = Frame(0x27, 0xFF, 14);
    // 3 and 4 are the 16-bit forms. The handler must store 640 and 55 from the wide fields behind
    // them.
    Put16BE(mana, 4, 3);
    Put16BE(mana, 6, 4);
    Put32(mana, 8, 640);
    Put16(mana, 12, 55);
    ReceiveMana(mana.data());
    EXPECT_EQ(640, h.mana);
    EXPECT_EQ(55, h.ability);

    std::vector<uint8_t> delay = Frame(0x26, 0xFD, 4);
    ReceiveLife(delay.data());
    EXPECT_EQ(1, fakes::Count("ResetPotionUseDelay"));
}

// The sub-code byte is the wire slot of the potion. Bag slots run from 12 to 203, so 12 is bag
// slot 0 and 203 is bag slot 191. Both edges are tested from both sides.
TEST_F(HeroStatHandlers, AManaPotionOfAWireSlotOutsideTheBagDropsTheFrame) {
    const struct {
        int kind;
        bool taken;
    } cases[] = {{0, false}, {11, false}, {12, true}, {100, true}, {203, true}, {204, false}, {235, false}, {0xFD, false}};
    for (const auto& c : cases) {
        g_HeroAttributes->mana = 1;
        std::vector<uint8_t> used = Frame(0x27, c.kind, 8);
        Put16BE(used, 4, 321);
        ReceiveMana(used.data());
        EXPECT_EQ(g_HeroAttributes->mana, c.taken ? 321 : 1) << c.kind;
    }
}

TEST_F(HeroStatHandlers, AKillGivesItsExperienceAndWaitsForTheSwingWhenNotImmediate) {
    // 0x9C: the words 0x0001 and 0x0002 make 65538.
    std::vector<uint8_t> large = Frame(0x9C, -1, 16);
    Put16BE(large, 3, 300);  // bit 15 clear: the victim dies when the hero's swing lands
    // The high word comes first although each word has its low byte first: 1 * 65536 + 2 = 65538.
    Put16(large, 6, 1);
    Put16(large, 8, 2);
    Put32(large, 12, 77);
    g_HeroAttributes->experience = 1000;
    EXPECT_TRUE(ReceiveDieExpLarge(large.data(), false));
    EXPECT_EQ(66538, g_HeroAttributes->experience);
    // The main window gets the experience before the kill and the gain as two values. Taking the
    // first after the addition would give 66538.
    EXPECT_EQ(1000, GetNewUIMainFrameWindow()->GetPriorExperience());
    EXPECT_EQ(65538, GetNewUIMainFrameWindow()->GetGainedExperience());
    EXPECT_EQ(2, g_pHero->PendingReward);
    EXPECT_EQ(77, g_pHero->PendingExperience);
    // The index of the victim in the character table, found from its key 300.
    EXPECT_EQ(1, g_pHero->TargetIndex);
    EXPECT_EQ(1, g_Characters[1].Dying);
    EXPECT_EQ("65538 to go", LastLogLine());
    EXPECT_EQ("HuntingLogAddExperience 65538", fakes::Calls().back());

    // In master mode the master experience grows instead.
    g_HeroAttributes->classCode = 0x18;
    g_HeroAttributes->level = 400;
    std::vector<uint8_t> small = Frame(0x16, -1, 16);
    // 0x812C on the wire: bit 15 marks the immediate death, and the lower fifteen bits still hold
    // key 300.
    Put16BE(small, 3, 0x8000 | 300);
    Put16BE(small, 5, 500);
    EXPECT_TRUE(ReceiveDieExp(small.data(), false));
    EXPECT_EQ(500, g_i64MasterExperience);
    EXPECT_EQ(66538, g_HeroAttributes->experience);
    EXPECT_EQ("500 master to go", LastLogLine());

    // Past the top of 32 bits the experience wraps, as the wire's field does.
    g_HeroAttributes->classCode = 0;
    g_HeroAttributes->experience = 0x7FFFFFF0;
    EXPECT_TRUE(ReceiveDieExpLarge(large.data(), false));
    // The sum is made in unsigned arithmetic, because signed overflow is undefined in C++. The
    // result is -2147418126.
    EXPECT_EQ(static_cast<int32_t>(0x7FFFFFF0u + 65538u), g_HeroAttributes->experience);
    // Back to master mode, so that a short frame accepted by mistake would change the master
    // experience checked below.
    g_HeroAttributes->classCode = 0x18;

    // Short of the damage: nothing happens, and the message still counts as handled.
    small.resize(15);
    small[1] = 15;
    EXPECT_TRUE(ReceiveDieExp(small.data(), false));
    EXPECT_EQ(500, g_i64MasterExperience);
}

// The kill message only notes the award. The ribbons appear when the character update reaches the
// release frame, and the pending values are then cleared, so a later tick finds nothing left to
// award.
TEST_F(HeroStatHandlers, AKillThatWaitsForTheSwingSendsItsAwardRibbonsWhenTheSwingLands) {
    std::vector<uint8_t> kill = Frame(0x16, -1, 16);
    Put16BE(kill, 3, 300);
    Put16BE(kill, 5, 40);
    Put32(kill, 12, 9);
    EXPECT_TRUE(ReceiveDieExp(kill.data(), false));
    EXPECT_EQ(0, Ribbons(32223));
    // The hero's swing reaches its release frame on this tick.
    g_pHero->AttackTime = static_cast<uint8_t>(g_AttackReleaseFrame);
    UpdateCharacterActions(g_pHero, &g_pHero->Object);
    EXPECT_EQ(2, Ribbons(32223));
    EXPECT_EQ(0, g_pHero->PendingReward);
    EXPECT_EQ(0, g_pHero->PendingExperience);
}

TEST_F(HeroStatHandlers, ABlowOfSkill40ThrowsTheBodyAwayFromItsKiller) {
    CHARACTER& victim = g_Characters[1];
    victim.Object.Position[0] = 1000;
    victim.Object.Position[1] = 1000;
    g_pHero->Object.Position[0] = 1000;
    g_pHero->Object.Position[1] = 500;
    std::vector<uint8_t> f = Frame(0x17, -1, 9);
    Put16BE(f, 3, 300);
    Put16BE(f, 5, 40);
    Put16BE(f, 7, 7);
    // The victim starts out walking, so the check below proves that the death stops it.
    victim.Moving = 1;
    victim.KillSkill = 67;  // the siege's battle skill is another field
    ReceiveDie(f.data(), 9);
    EXPECT_EQ(1, victim.Dying);
    EXPECT_EQ(0, victim.Moving);
    EXPECT_EQ(40, victim.DeathStyle);
    EXPECT_EQ(67, victim.KillSkill);
    EXPECT_EQ(1, victim.Object.FallFlag);
    EXPECT_GE(victim.Object.Motion[1], 40.0f);
    EXPECT_LT(victim.Object.Motion[1], 55.0f);
    EXPECT_EQ(victim.Object.FlightStart[1], 1000.0f);
    EXPECT_EQ(victim.Object.FlightAngle[2], victim.Object.Angle[2]);

    // Other skills: no flight; all sixteen bits are kept (296 is not 40).
    for (uint16_t skill : {12, 296}) {
        // 296 is 0x0128 and its low byte is 40, so a skill cut to eight bits would throw the body.
        // FallFlag is still set from the first blow, so the handler also has to clear it.
        Put16BE(f, 5, skill);
        ReceiveDie(f.data(), 9);
        EXPECT_EQ(0, victim.Object.FallFlag) << skill;
        EXPECT_EQ(skill, victim.DeathStyle);
        EXPECT_EQ(67, victim.KillSkill);
    }
}

TEST_F(HeroStatHandlers, ABodyThrownBySkill40FliesAwayFromItsKillerTickByTick) {
    const int savedWorld = g_MapManager.WorldActive;
    g_MapManager.WorldActive = 0;
    CHARACTER& victim = g_Characters[1];
    victim.Object.Position[0] = 1000;
    victim.Object.Position[1] = 1000;
    // The killer stands to the east: the blow throws the body west, along x alone.
    g_pHero->Object.Live = 1;
    g_pHero->Object.Position[0] = 1500;
    g_pHero->Object.Position[1] = 1000;
    std::vector<uint8_t> f = Frame(0x17, -1, 9);
    Put16BE(f, 3, 300);
    Put16BE(f, 5, 40);
    Put16BE(f, 7, 7);
    ReceiveDie(f.data(), 9);
    for (int dying = 1; dying < 15; ++dying) {
        // The test sets the death counter itself for ticks 1 to 14, so the flight does not depend
        // on what else advances it.
        victim.Dying = static_cast<uint8_t>(dying);
        UpdateCharacterDeath(&victim, &victim.Object, nullptr);
    }
    // More than 100 units west, with y almost unchanged, shows that the direction follows the
    // killer's position.
    EXPECT_LT(victim.Object.Position[0], 900.0f);
    EXPECT_NEAR(victim.Object.Position[1], 1000.0f, 1.0f);
    g_MapManager.WorldActive = savedWorld;
}

TEST_F(HeroStatHandlers, PkLevelsEventSoundsAndTheSiegeCounter) {
    g_TextTable.AddText(490, "Murderer");
    g_TextTable.AddText(491, "!");
    std::vector<uint8_t> pk = Frame(0xF3, 0x08, 7);
    Put16BE(pk, 4, 300);
    pk[6] = 7;
    ReceivePKLevelChange(pk.data());
    EXPECT_EQ(7, g_Characters[1].PKLevel);
    EXPECT_EQ(1, g_Characters[1].Level);
    pk[6] = 2;
    ReceivePKLevelChange(pk.data());
    EXPECT_EQ(0, g_Characters[1].Level);
    g_TextTable.RemoveText(490);
    g_TextTable.RemoveText(491);

    // A count above zero leaves the selected skill alone. A count of zero brings back the saved
    // slot 4 and sets the saved value to 255.
    g_pHero->SavedSkillSlot = 4;
    g_pHero->SkillSlot = 1;
    std::vector<uint8_t> kills = Frame(0xB8, 0x01, 5);
    kills[4] = 3;
    ReceiveKillCount(kills.data());
    EXPECT_EQ(3, g_pHero->KillCount);
    EXPECT_EQ(1, g_pHero->SkillSlot);
    kills[4] = 0;
    ReceiveKillCount(kills.data());
    EXPECT_EQ(0, g_pHero->KillCount);
    EXPECT_EQ(4, g_pHero->SkillSlot);
    EXPECT_EQ(255, g_pHero->SavedSkillSlot);
}

TEST(MasterExperienceTable, StartsAtZeroGrowsAndTakesTheFactorAbove200) {
    const uint64_t* t = GetNewUIMasterSkillTree()->GetExpTable();
    // Subtracting f(0) makes the table start at zero. For level 1 the halved difference is
    // 35507050.
    const auto f = [](uint64_t n) { return 10 * (n + 409) * (n + 400) * (n + 400) + 1000 * (n + 154) * (n + 145) * (n + 145); };
    EXPECT_EQ(0u, t[0]);
    EXPECT_EQ((f(1) - f(0)) / 2, t[1]);
    EXPECT_EQ((f(200) - f(0)) / 2, t[200]);
    // From level 201 the value is multiplied by 1.000012 in double and then cut to an integer. The
    // operations keep this order, as another rounding could miss the exact comparison.
    EXPECT_EQ(static_cast<uint64_t>(static_cast<double>((f(201) - f(0)) / 2) * (1.0 * 1.2 / 100000 + 1.0)), t[201]);
    for (int n = 1; n < MASTER_EXP_TABLE_SIZE; ++n) ASSERT_GT(t[n], t[n - 1]) << n;

    // A master level-up asks the table where the next level begins.
    std::vector<uint8_t> up = Frame(0xF3, 0x51, 20);
    // Level 12 is sent, so the next target is entry 13 of the table, not entry 12.
    Put16(up, 4, 12);
    Receive_Master_LevelUp(up.data());
    EXPECT_EQ(static_cast<int64_t>(t[13]), g_i64MasterNextExperience);
    // This test has no fixture, so it puts the globals back itself.
    g_wMasterLevel = 0;
    g_i64MasterNextExperience = 0;
}

TEST_F(HeroStatHandlers, ASpeedEffectStartsItsTimerAndFreesThePotionDelay) {
    std::vector<uint8_t> f = Frame(0x29, 1, 6);
    Put16(f, 4, 10);
    EXPECT_TRUE(ReceiveHeroSpeedEffect(f.data(), false));
    // The value 10 gives 240, 24 for each unit. Effect number 1 also sets bit 1 of the flag, which
    // is 0x02.
    EXPECT_EQ(240, g_HeroSpeedEffectTime[1]);
    EXPECT_EQ(0x02, g_HeroAttributes->effectFlag);
    EXPECT_EQ(1, fakes::Count("ResetPotionUseDelay"));
    f[3] = 3;  // no timer of its own
    EXPECT_TRUE(ReceiveHeroSpeedEffect(f.data(), false));
    EXPECT_EQ(0x02, g_HeroAttributes->effectFlag);
    g_HeroSpeedEffectTime[1] = 0;
}
