// Equipment parts: golden 17-byte vectors packed here from the byte layout, the hero's own items, the
// head and scale rule, class default parts after a class change, and the full-set check.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "assets/bmd_model.h"
#include "characters/character_fixture.h"
#include "characters/passes/decoration_parts.h"
#include "characters/passes/equipment_parts.h"
#include "fakes/fake_calls.h"
#include "data/hero_attributes.h"
#include "data/rules_fixture.h"

using chartest::CharacterTest;
using chartest::MarkCalls;
using chartest::HookCalls;

namespace {

using Bytes17 = std::array<uint8_t, EQUIPMENT_BYTES>;

// What a player wears, in the terms of the byte layout.
struct Wear {
    // All twelve bits set mean an empty hand, which comes out as part type -1.
    int right = 4095, left = 4095;            // 12-bit hand types
    // All nine bits set mean an empty slot, so 510 is the highest real index. An empty slot shows
    // the class default part, not -1.
    int body[5] = {511, 511, 511, 511, 511};  // 9-bit indexes, helm .. boots
    // Three-bit codes, not levels: LevelFromCode turns 1 to 7 into 3 to 15.
    int levelCodes[7] = {};                   // right, left, helm .. boots
    int wingTier = 0, wingNumber = 0, byte16High = 0;  // byte16High: byte 16 bits 7..1
    int helperCode = 0;
    bool mount = false;  // byte 9 bit 0
    int petCode = 0;
    bool helper7797 = false, helper7830 = false, markFlag = false;
    int variant = 0;  // byte 15 bits 1..0
    bool variant4 = false;
    int option1 = 0, extOption = 0;  // bits: 4 helm .. 0 boots, then 6 right, 5 left (bit positions below)
    bool fullSet = false;
};

// Packs the 17 bytes bit by bit as the layout gives them.
Bytes17 Pack(const Wear& w) {
    Bytes17 b{};
    // Masks the value to its lowest bit and ORs it in, so callers can pass a shifted number as it
    // is and several fields can share one byte.
    auto bit = [&](int byte, int pos, int value) { b[byte] |= static_cast<uint8_t>((value & 1) << pos); };
    b[0] = w.right & 0xFF;
    b[1] = w.left & 0xFF;
    // Only the high half of bytes 11 and 12 is used for the hands; the low half holds flags in
    // byte 11 and helm bits in byte 12. Type 0x123 becomes 0x23 in byte 0 and 1 in the high half
    // of byte 11.
    b[11] |= static_cast<uint8_t>(((w.right >> 8) & 15) << 4);
    b[12] |= static_cast<uint8_t>(((w.left >> 8) & 15) << 4);
    // Index bits 0..3: byte 2 high/low (helm/armour), byte 3 (pants/gloves), byte 4 high (boots).
    const int lowByte[5] = {2, 2, 3, 3, 4}, lowShift[5] = {4, 0, 4, 0, 4};
    // Bits 5..8: byte 12 low (helm), byte 13 high/low (armour/pants), byte 14 high/low (gloves/boots).
    const int highByte[5] = {12, 13, 13, 14, 14}, highShift[5] = {0, 4, 0, 4, 0};
    for (int s = 0; s < 5; ++s) {
        // A nine-bit index is split over three places. Pants index 0x11F puts 15 in the high half
        // of byte 3, 1 in bit 5 of byte 8 and 8 in the low half of byte 13.
        b[lowByte[s]] |= static_cast<uint8_t>((w.body[s] & 15) << lowShift[s]);
        bit(8, 7 - s, w.body[s] >> 4);
        b[highByte[s]] |= static_cast<uint8_t>(((w.body[s] >> 5) & 15) << highShift[s]);
    }
    // Shares byte 4 with the low index bits of the boots, which sit in its high half.
    b[4] |= static_cast<uint8_t>((w.wingTier & 3) << 2 | (w.helperCode & 3));
    b[8] |= static_cast<uint8_t>(w.wingNumber & 7);
    uint32_t L = 0;
    // Seven codes of three bits make 21 bits, with the right hand lowest. They are stored high
    // byte first in bytes 5 to 7, so the helm code, bits 6 to 8, crosses from byte 7 into byte 6.
    for (int i = 0; i < 7; ++i) L |= static_cast<uint32_t>(w.levelCodes[i] & 7) << (3 * i);
    b[5] = static_cast<uint8_t>(L >> 16);
    b[6] = static_cast<uint8_t>(L >> 8);
    b[7] = static_cast<uint8_t>(L);
    for (int s = 0; s < 5; ++s) {
        // Turns the order round: helm, bit 4 of the option word, lands in bit 7 of the byte, and
        // boots, bit 0, in bit 3.
        bit(9, 7 - s, w.option1 >> (4 - s));
        bit(10, 7 - s, w.extOption >> (4 - s));
    }
    // The hands take bits 2 and 1 below the armour pieces, which leaves bit 0 of byte 9 for the
    // mount and bit 0 of byte 10 for the full set.
    bit(9, 2, w.option1 >> 6);
    bit(9, 1, w.option1 >> 5);
    bit(10, 2, w.extOption >> 6);
    bit(10, 1, w.extOption >> 5);
    bit(9, 0, w.mount);
    bit(10, 0, w.fullSet);
    bit(11, 2, w.helper7830);
    bit(11, 1, w.markFlag);
    bit(11, 0, w.helper7797);
    b[15] |= static_cast<uint8_t>((w.petCode & 7) << 5 | (w.variant & 3));
    b[16] |= static_cast<uint8_t>((w.byte16High & 127) << 1);
    // Bit 0 is free here because byte16High was shifted up by one.
    bit(16, 0, w.variant4);
    return b;
}

// Sends packed bytes to one player record and reads back the parts. Apply addresses record 0 and
// returns m_Player, so it relies on m_Player being the first record in the table.
class Equipment : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        m_Player = CreateCharacter(30, MODEL_PLAYER, 10, 10, 0.0f);
        // This is the + 1 in the expected default parts, for example 9355 + 1 for the helm.
        m_Player->Class = 1;  // skin index 1
        // Marked after the character is made, so the calls of its creation are not taken for those
        // of the equipment.
        MarkCalls();
    }
    CHARACTER* Apply(const Wear& w) {
        const Bytes17 b = Pack(w);
        ApplyViewportEquipment(0, b.data(), nullptr, nullptr);
        return m_Player;
    }
    // Lists the types of the live followers in table order, each with a space after it, so one
    // string compares both which followers exist and in what order they were made.
    std::string Followers() const {
        std::string s;
        for (const OBJECT& f : g_Followers)
            if (f.Live) s += std::to_string(f.Type) + " ";
        return s;
    }
    CHARACTER* m_Player = nullptr;
};

// An item part is the item type plus 1137, and an armour piece's item type is its group × 512 plus
// its index: helm index 0 is 7 × 512 + 1137 = 4721. Default parts count from bases 24 apart, plus
// the skin index.
TEST_F(Equipment, GoldenVectorsGiveTheirParts) {
    struct Case {
        const char* what;
        Wear wear;
        int right, left, helm, armour, pants, gloves, boots, wing, helper;
        int levels[7];  // right, left, helm .. boots
    };
    Wear empty;
    Wear full;
    full.right = 0x123;  // bits 8..11 in byte 11
    full.left = 0xABC;
    full.body[0] = 0;
    full.body[1] = 510;
    full.body[2] = 0x11F;  // every one of the three places used
    // Index 16 has bit 4 alone, so the gloves depend on byte 8 only; index 32 for the boots has
    // bit 5 alone and depends on byte 14 only.
    full.body[3] = 16;
    full.body[4] = 32;
    for (int i = 0; i < 7; ++i) full.levelCodes[i] = i + 1;
    full.wingTier = 1;
    full.wingNumber = 4;
    Wear tier3;
    tier3.wingTier = 3;
    tier3.byte16High = 9;
    // Copied after byte16High was set, then changed in that one field, so the two vectors differ
    // in nothing else. With wing number 0, 9 gives 7486 + 9 while 6 falls back to 7410.
    Wear tier3Low = tier3;
    tier3Low.byte16High = 6;
    Wear tier2;
    tier2.wingTier = 2;
    tier2.wingNumber = 3;
    Wear tier3w6;
    tier3w6.wingTier = 3;
    tier3w6.wingNumber = 6;
    Wear mount;
    mount.helperCode = 3;
    mount.mount = true;
    // Helper code 3 counts only together with the mount bit; without it the helper is -1.
    Wear noMount;
    noMount.helperCode = 3;
    Wear pet3;
    pet3.petCode = 3;
    // A valid pet code wins over the helper code, so code 2 must not show here. Pet code 6 names
    // no pet, and there the helper code decides.
    pet3.helperCode = 2;
    Wear pet6;
    pet6.petCode = 6;
    pet6.helperCode = 1;
    const Case cases[] = {
        {"empty", empty, -1, -1, 9355 + 1, 9379 + 1, 9403 + 1, 9427 + 1, 9451 + 1, -1, 7793, {0, 0, 0, 0, 0, 0, 0}},
        {"full", full, 0x123 + 1137, 0xABC + 1137, 4721, 5233 + 510, 5745 + 0x11F, 6257 + 16, 6769 + 32, 7322, 7793,
         {3, 5, 7, 9, 11, 13, 15}},
        {"tier 3, v 9", tier3, -1, -1, 9356, 9380, 9404, 9428, 9452, 7486 + 9, 7793, {}},
        {"tier 3, v 6", tier3Low, -1, -1, 9356, 9380, 9404, 9428, 9452, 7410, 7793, {}},
        {"tier 2, 3", tier2, -1, -1, 9356, 9380, 9404, 9428, 9452, 7286, 7793, {}},
        {"tier 3, 6", tier3w6, -1, -1, 9356, 9380, 9404, 9428, 9452, 7324, 7793, {}},
        {"mount", mount, -1, -1, 9356, 9380, 9404, 9428, 9452, -1, 7796, {}},
        {"helper 3 without mount", noMount, -1, -1, 9356, 9380, 9404, 9428, 9452, -1, -1, {}},
        {"pet 3", pet3, -1, -1, 9356, 9380, 9404, 9428, 9452, -1, 7916, {}},
        {"pet 6 is no pet", pet6, -1, -1, 9356, 9380, 9404, 9428, 9452, -1, 7794, {}},
    };
    // One record takes all vectors in turn, so a part left over from the vector before would fail
    // the next row.
    for (const Case& c : cases) {
        CHARACTER* p = Apply(c.wear);
        EXPECT_EQ(p->Weapon[0].Type, c.right) << c.what;
        EXPECT_EQ(p->Weapon[1].Type, c.left) << c.what;
        const int body[5] = {c.helm, c.armour, c.pants, c.gloves, c.boots};
        for (int s = 0; s < 5; ++s) {
            // Body part 0 is the head, which is why the helm starts at 1.
            EXPECT_EQ(p->BodyPart[s + 1].Type, body[s]) << c.what << " slot " << s;
            EXPECT_EQ(p->BodyPart[s + 1].Level, c.levels[2 + s]) << c.what << " slot " << s;
        }
        EXPECT_EQ(p->Weapon[0].Level, c.levels[0]) << c.what;
        EXPECT_EQ(p->Weapon[1].Level, c.levels[1]) << c.what;
        EXPECT_EQ(p->Wing.Type, c.wing) << c.what;
        EXPECT_EQ(p->Wing.Level, 0);
        EXPECT_EQ(p->Helper.Type, c.helper) << c.what;
        // An open helm (4721) shows the class head; the default helm is the head itself.
        EXPECT_EQ(p->BodyPart[0].Type, c.helm == 4721 ? 9355 + 1 : -1) << c.what;
    }
}

TEST_F(Equipment, LevelCodes) {
    // Code 0 is level 0 and any other is twice the code plus one, so code 3 gives 7. Codes outside
    // 0 to 7 give 0 and must not read past a table.
    const int want[8] = {0, 3, 5, 7, 9, 11, 13, 15};
    for (int code = 0; code < 8; ++code) EXPECT_EQ(LevelFromCode(code), want[code]);
    for (int bad : {-1, 8, 255}) EXPECT_EQ(LevelFromCode(bad), 0);
}

// The models are not one plain run: tier 1 counts from 7280, but number 4 is 7322. byte16High
// matters for tier 3 number 0 alone, so tier 3 number 5 with a 9 there still gives 7321, and tier
// 0 gives no wing at all.
TEST_F(Equipment, WingTable) {
    const struct {
        int tier, number, byte16High, model;
    } cases[] = {
        {1, 0, 0, 7280}, {1, 3, 0, 7283}, {1, 4, 0, 7322}, {1, 7, 0, 7287}, {2, 0, 0, 7283}, {2, 4, 0, 7287},
        {2, 5, 0, 7823}, {2, 6, 0, 7323}, {2, 7, 0, 7330}, {3, 0, 0, 7410}, {3, 0, 7, 7493}, {3, 0, 127, 7613},
        {3, 1, 0, 7317}, {3, 5, 9, 7321}, {3, 6, 0, 7324}, {3, 7, 0, 7331}, {0, 5, 9, -1},
    };
    for (const auto& c : cases) {
        Wear w;
        w.wingTier = c.tier;
        w.wingNumber = c.number;
        w.byte16High = c.byte16High;
        EXPECT_EQ(Apply(w)->Wing.Type, c.model) << c.tier << " " << c.number << " " << c.byte16High;
    }
}

// Later rules replace the helper type but keep followers already made: flag 7797 over code 0
// leaves 7793 and adds 226. A valid pet code replaces the helper code's row as a whole, so no
// follower appears with it.
TEST_F(Equipment, HelpersPetsAndFollowersInRowOrder) {
    const struct {
        const char* what;
        int helperCode, petCode;
        bool mount, h7797, h7830;
        int variant;
        bool variant4;
        // For helper 7830 Option1 carries the variant, so it is checked for those rows alone. The
        // variant4 bit gives 4 whatever the two variant bits hold, here 3.
        int helper, option1;
        const char* followers;
        const char* pet;  // the pet process call, "" none
    } cases[] = {
        {"code 0", 0, 0, false, false, false, 0, false, 7793, 0, "7793 ", ""},
        {"code 1", 1, 0, false, false, false, 0, false, 7794, 0, "", ""},
        {"code 2", 2, 6, false, false, false, 0, false, 7795, 0, "233 ", ""},
        {"mount", 3, 1, true, false, false, 0, false, 7796, 0, "323 ", ""},  // code 3 ignores the pet code
        {"pet 1", 0, 1, false, false, false, 0, false, 7857, 0, "", "CreatePet 6720 7857 0"},
        {"pet 2", 0, 2, false, false, false, 0, false, 7858, 0, "", "CreatePet 6721 7858 0"},
        {"pet 4", 1, 4, false, false, false, 0, false, 7860, 0, "", "CreatePet 6723 7860 0"},
        {"pet 5", 2, 5, false, false, false, 0, false, 7899, 0, "", "CreatePet 6762 7899 0"},
        {"pet 7", 0, 7, false, false, false, 0, false, 7873, 0, "", "CreatePet 6736 7873 0"},
        {"7797 over code 0", 0, 0, false, true, false, 0, false, 7797, 0, "7793 226 ", ""},
        {"7830 variant 1", 0, 0, false, false, true, 1, false, 7830, 1, "7793 384 ", ""},
        {"7830 variant 2", 1, 0, false, false, true, 2, false, 7830, 2, "386 ", ""},
        {"7830 variant 4", 1, 0, false, false, true, 3, true, 7830, 4, "387 ", ""},
        {"7830 variant 0", 1, 0, false, false, true, 0, false, 7830, 0, "385 ", ""},
        {"both flags", 1, 0, false, true, true, 3, false, 7830, 3, "226 385 ", ""},
    };
    for (const auto& c : cases) {
        // Makes HookCalls start at this row; the check on its first entry needs that.
        MarkCalls();
        Wear w;
        w.helperCode = c.helperCode;
        w.petCode = c.petCode;
        w.mount = c.mount;
        w.helper7797 = c.h7797;
        w.helper7830 = c.h7830;
        w.variant = c.variant;
        w.variant4 = c.variant4;
        CHARACTER* p = Apply(w);
        EXPECT_EQ(p->Helper.Type, c.helper) << c.what;
        if (c.h7830) { EXPECT_EQ(p->Helper.Option1, c.option1) << c.what; }
        EXPECT_EQ(p->Helper.Level, 0);
        // The old followers and pets went first, so only this vector's remain.
        EXPECT_EQ(Followers(), c.followers) << c.what;
        ASSERT_GE(HookCalls().size(), 1u);
        // Deleting must come before creating, or the new pet would be removed along with the old
        // one.
        EXPECT_EQ(HookCalls()[0], "DeletePets 0") << c.what;
        std::string pet;
        // Keeps the pet creations and drops other hook calls. The first number in them is the item
        // type: 7857 - 1137 = 6720.
        for (const std::string& call : HookCalls())
            if (call.rfind("CreatePet ", 0) == 0) pet += call;
        EXPECT_EQ(pet, c.pet) << c.what;
    }
}

TEST_F(Equipment, OptionBitsMarkAndFullSetOption) {
    Wear w;
    // Bits 4 to 0 run from helm to boots, so bit 2, the value 4, is the pants.
    w.option1 = 0x7F & ~0x04;  // every piece but the pants
    // 0x20 is bit 5, the left hand, and 0x01 is bit 0, the boots.
    w.extOption = 0x20 | 0x01;  // left hand and boots
    w.fullSet = true;
    w.markFlag = true;
    w.right = 10;
    w.left = 20;
    CHARACTER* p = Apply(w);
    const int option1[5] = {1, 1, 0, 1, 1}, ext[5] = {0, 0, 0, 0, 1};
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(p->BodyPart[s + 1].Option1, option1[s]) << s;
        EXPECT_EQ(p->BodyPart[s + 1].ExtOption, ext[s]) << s;
    }
    EXPECT_EQ(p->Weapon[0].Option1, 1);
    EXPECT_EQ(p->Weapon[1].Option1, 1);
    EXPECT_EQ(p->Weapon[0].ExtOption, 0);
    EXPECT_EQ(p->Weapon[1].ExtOption, 1);
    EXPECT_EQ(p->FullSetOption, 1);
    EXPECT_EQ(p->MarkKind, 4);
    // Marks 1..3 survive either flag; any other becomes 4 or 0; the decorations go.
    const struct {
        int before;
        bool flag;
        int after;
    } marks[] = {{2, false, 2}, {3, true, 3}, {7, true, 4}, {7, false, 0}, {4, false, 0}, {0, true, 4}};
    for (const auto& m : marks) {
        p->MarkKind = static_cast<uint8_t>(m.before);
        // The record owns this part once it is set; Apply must delete it and clear the pointer
        // even when the mark kind stays.
        p->MarkModel = new CSParts();
        Wear v;
        v.markFlag = m.flag;
        Apply(v);
        EXPECT_EQ(p->MarkKind, m.after) << m.before << " " << m.flag;
        EXPECT_EQ(p->MarkModel, nullptr);
    }
}

TEST_F(Equipment, ATransformedCharacterKeepsItsBodyButTakesHandsWingsAndHelper) {
    Wear before;
    before.body[1] = 7;
    // Sets the option flags on both hands although both are empty, which gives the second vector
    // something to keep or clear.
    before.option1 = 0x7F;
    Apply(before);
    // Set only after the first vector, so that there is an ordinary body to keep.
    m_Player->Transformed = 1;
    m_Player->Object.Scale = 2.5f;
    Wear after;
    after.right = 15;
    after.levelCodes[0] = 7;
    after.wingTier = 2;
    after.wingNumber = 5;
    after.helperCode = 1;
    after.fullSet = true;
    Apply(after);
    EXPECT_EQ(m_Player->Weapon[0].Type, 15 + 1137);
    EXPECT_EQ(m_Player->Weapon[0].Level, 15);
    // The second vector has no option bits at all, so a 1 here shows that its option bytes were
    // not applied.
    EXPECT_EQ(m_Player->Weapon[0].Option1, 1);  // the option flags stay
    EXPECT_EQ(m_Player->Weapon[1].Type, -1);    // an emptied hand clears its own flags
    EXPECT_EQ(m_Player->Weapon[1].Option1, 0);
    EXPECT_EQ(m_Player->Wing.Type, 7823);
    EXPECT_EQ(m_Player->Helper.Type, 7794);
    // The second vector's armour slot is empty and would give the default 9380 if the body were
    // read.
    EXPECT_EQ(m_Player->BodyPart[2].Type, 5233 + 7);
    EXPECT_EQ(m_Player->BodyPart[2].Option1, 1);
    // The second vector asks for the full set, but that flag is passed over for a transformed
    // character.
    EXPECT_EQ(m_Player->FullSetOption, 0);
    EXPECT_FLOAT_EQ(m_Player->Object.Scale, 2.5f);
}

TEST_F(Equipment, TheDarkSpiritInTheLeftHandOfBaseClass4MakesThePet) {
    HeroAttributes hero{};
    HeroAttributes* saved = g_HeroAttributes;
    // The global points at a local for the length of the test and is put back at the end, before
    // the local goes.
    g_HeroAttributes = &hero;
    Wear w;
    // An ordinary item first, so the later check can tell a hand left alone from one that was
    // emptied.
    w.left = 100;
    Apply(w);
    m_Player->Class = 4;
    w.left = 2565;
    MarkCalls();
    Apply(w);
    EXPECT_EQ(m_Player->Weapon[1].Type, 100 + 1137);  // the hand is left as it was
    ASSERT_GE(HookCalls().size(), 2u);
    EXPECT_EQ(HookCalls()[0], "CreatePetDarkSpirit 0");
    EXPECT_EQ(HookCalls()[1], "SetPetInfo 0 -1");
    // In a Zivad Ivodov world the pet is made without the hero's pet record; another class holds the item.
    g_MapManager.WorldActive = 18;
    MarkCalls();
    Apply(w);
    EXPECT_EQ(HookCalls()[0], "CreatePetDarkSpirit 0");
    // rfind with position 0 tests the start of the text alone; a result other than 0 means the
    // call is not SetPetInfo.
    EXPECT_NE(HookCalls()[1].rfind("SetPetInfo", 0), 0u);
    m_Player->Class = 1;
    Apply(w);
    EXPECT_EQ(m_Player->Weapon[1].Type, 2565 + 1137);
    g_HeroAttributes = saved;
}

TEST_F(Equipment, BadTargetsAreDroppedAndLogged) {
    Bytes17 b = Pack(Wear{});
    // The bounds matter here: -1 lies just below the table, and 400 is the first index that is
    // refused.
    for (int bad : {-1, 400, 401, 30000}) ApplyViewportEquipment(bad, b.data(), nullptr, nullptr);
    EXPECT_NE(Log().find("Equipment for record 400 dropped: outside the table"), std::string::npos) << Log();
    EXPECT_NE(Log().find("Equipment for record -1 dropped"), std::string::npos);
    CHARACTER* spare = &g_Characters[MAX_CHARACTERS];
    // Given a player body so that the drop comes from it being the spare record and not from the
    // check on the body type.
    spare->Object.Type = MODEL_PLAYER;
    ApplyViewportEquipment(0, b.data(), spare, nullptr);
    EXPECT_EQ(spare->Helper.Type, 0);
    EXPECT_EQ(Followers(), "");
    EXPECT_NE(Log().find("Equipment for the spare record dropped"), std::string::npos);
    // Only player bodies change.
    CHARACTER* monster = CreateCharacter(31, 650, 1, 1, 0.0f);
    ApplyViewportEquipment(0, b.data(), monster, nullptr);
    // The vector holds helper code 0, which would have set 7793 on a player body.
    EXPECT_EQ(monster->Helper.Type, -1);
}

TEST_F(Equipment, AnyBytesGivePartsInsideTheModelTable) {
    // Every value of every byte over a background of zeros and of ones.
    for (int fill : {0x00, 0xFF})
        for (int at = 0; at < EQUIPMENT_BYTES; ++at)
            for (int v = 0; v < 256; ++v) {
                Bytes17 b;
                b.fill(static_cast<uint8_t>(fill));
                b[at] = static_cast<uint8_t>(v);
                ApplyViewportEquipment(0, b.data(), nullptr, nullptr);
                const CharacterPart* parts[] = {&m_Player->BodyPart[0], &m_Player->BodyPart[1], &m_Player->BodyPart[2],
                                                &m_Player->BodyPart[3], &m_Player->BodyPart[4], &m_Player->BodyPart[5],
                                                &m_Player->Weapon[0],   &m_Player->Weapon[1],   &m_Player->Wing,
                                                &m_Player->Helper};
                for (const CharacterPart* p : parts) {
                    // Part types are used as indexes into the model table, so -1 for nothing or a
                    // number inside the item range are the only results allowed.
                    EXPECT_TRUE(p->Type == -1 || (p->Type >= MODEL_ITEM && p->Type < MAX_MODELS))
                        << at << " " << v << " " << p->Type;
                    EXPECT_LE(p->Level, 15);
                }
                // Option1 holds the variant of helper 7830, which ends at 4.
                EXPECT_LE(m_Player->Helper.Option1, 4);
                EXPECT_LE(m_Player->MarkKind, 4);
            }
}

TEST_F(Equipment, APreviewObjectTakesTheFollowerAndIsEmptiedFirst) {
    OBJECT preview;
    // Makes the preview look occupied by an older follower, so type 233 below can appear only if
    // the object was emptied before the new one was made.
    preview.Live = 1;
    preview.Type = 99;
    Wear w;
    w.helperCode = 2;
    const Bytes17 b = Pack(w);
    MarkCalls();
    ApplyViewportEquipment(0, b.data(), m_Player, &preview);
    EXPECT_EQ(preview.Live, 1);
    EXPECT_EQ(preview.Type, 233);
    EXPECT_EQ(preview.Owner, &m_Player->Object);
    // The follower went into the preview object alone, and the shared table stayed empty.
    EXPECT_EQ(Followers(), "");
    for (const std::string& call : HookCalls()) EXPECT_NE(call, "DeletePets 0");  // no pets deleted for a preview
}

// The scale depends on three things together: in scene 5 the body variant makes base class 2
// smaller, 0.86 against 0.88, but base class 0 larger, 0.93 against 0.9.
TEST_F(Equipment, HeadAndScaleBySceneVariantAndClass) {
    const struct {
        int scene, variant, base;
        float scale;
    } cases[] = {{4, 0, 0, 1.2f}, {4, 1, 6, 1.35f}, {5, 1, 2, 0.86f}, {5, 0, 2, 0.88f}, {5, 1, 0, 0.93f},
                 {5, 0, 0, 0.9f}, {2, 0, 6, 1.03f}, {5, 0, 4, 0.92f}};
    for (const auto& c : cases) {
        g_iSceneState = c.scene;
        m_Player->BodyVariant = static_cast<uint8_t>(c.variant);
        m_Player->Class = static_cast<uint8_t>(c.base);
        SetCharacterHeadAndScale(m_Player);
        EXPECT_FLOAT_EQ(m_Player->Object.Scale, c.scale) << c.scene << " " << c.variant << " " << c.base;
    }
    m_Player->Class = 7;
    // A value no row above gives, so an unchanged 3.0 means that nothing was written.
    m_Player->Object.Scale = 3.0f;
    SetCharacterHeadAndScale(m_Player);
    EXPECT_FLOAT_EQ(m_Player->Object.Scale, 3.0f);  // base class 7 keeps its scale
    // Less the helm base 4721, the open helms are indexes 0, 2, 10 and 13. Indexes 1 and 14 check
    // the closed neighbours, and -1 checks that having no helm does not bring out the head.
    for (int helm : {4721, 4723, 4731, 4734, 4722, 4735, -1}) {
        m_Player->Class = 0x10 | 0;  // skin 7
        m_Player->BodyPart[1].Type = static_cast<int16_t>(helm);
        SetCharacterHeadAndScale(m_Player);
        const bool open = helm == 4721 || helm == 4723 || helm == 4731 || helm == 4734;
        EXPECT_EQ(m_Player->BodyPart[0].Type, open ? 9355 + 7 : -1) << helm;
    }
}

TEST_F(Equipment, DefaultBodyPartsFollowAClassChange) {
    Wear w;
    w.body[3] = 4;  // real gloves
    Apply(w);
    // A default part has no level, so this 5 must be gone after the refresh.
    m_Player->BodyPart[1].Level = 5;
    m_Player->Class = 2 | 0x08;  // skin 9
    // Replaces default parts alone: helm and boots move to the new skin, while the gloves, a real
    // item, stay as they are.
    RefreshDefaultBodyParts(m_Player);
    EXPECT_EQ(m_Player->BodyPart[1].Type, 9355 + 9);
    EXPECT_EQ(m_Player->BodyPart[1].Level, 0);
    EXPECT_EQ(m_Player->BodyPart[5].Type, 9451 + 9);
    EXPECT_EQ(m_Player->BodyPart[4].Type, 6257 + 4);
}

// The hero's own items.
class HeroEquipment : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        chartest::EmptyTable();
        SetupCharacter(g_pHero, MODEL_PLAYER, 5, 5, 0.0f);
        // Type -1 marks an empty slot, so each test starts with nothing worn.
        for (ITEM& item : Hero().equipment) item.type = -1;
        g_FullSetLevel = 0;
        g_FullSetBonus = 0;
    }
    void TearDown() override {
        // The level and bonus are globals that outlive a test, so they are cleared on both sides
        // of each one.
        chartest::EmptyTable();
        g_FullSetLevel = 0;
        g_FullSetBonus = 0;
        RulesTest::TearDown();
    }
    void WearSet(int index, const int levels[5]) {
        // Slots 2 to 6 are helm to boots and the item groups run from 7 to 11. Index 3 gives
        // armour 8 × 512 + 3 = 4099 in slot 3.
        for (int s = 0; s < 5; ++s) Hero().equipment[2 + s] = Make((7 + s) * 512 + index, levels[s], 1, 2);
    }
};

TEST_F(HeroEquipment, PartsComeFromTheEquippedItems) {
    SetHeroClass(1);
    Hero().equipment[0] = Make(3 * 512 + 5, 11, 1, 1);
    Hero().equipment[7] = Make(12 * 512 + 3, 2);
    Hero().equipment[3] = Make(8 * 512 + 9, 7, 1, 0);
    SetHeroPartsFromEquipment(g_pHero);
    EXPECT_EQ(g_pHero->Weapon[0].Type, 3 * 512 + 5 + 1137);
    // The hero's parts take real item levels, with no three-bit code between, so the wing's level
    // 2 below comes through too.
    EXPECT_EQ(g_pHero->Weapon[0].Level, 11);
    EXPECT_EQ(g_pHero->Weapon[0].Option1, 1);
    EXPECT_EQ(g_pHero->Weapon[0].ExtOption, 1);
    EXPECT_EQ(g_pHero->Weapon[1].Type, -1);
    EXPECT_EQ(g_pHero->Wing.Type, 12 * 512 + 3 + 1137);
    EXPECT_EQ(g_pHero->Wing.Level, 2);
    EXPECT_EQ(g_pHero->Helper.Type, -1);
    EXPECT_EQ(g_pHero->BodyPart[2].Type, 8 * 512 + 9 + 1137);
    EXPECT_EQ(g_pHero->BodyPart[2].Level, 7);
    EXPECT_EQ(g_pHero->BodyPart[2].Option1, 1);
    EXPECT_EQ(g_pHero->BodyPart[1].Type, 9355 + 1);  // empty slot: the class default
    EXPECT_EQ(g_pHero->BodyPart[0].Type, -1);
    // A type outside the item table is an empty slot, and the log says so.
    Hero().equipment[0].type = 9000;
    SetHeroPartsFromEquipment(g_pHero);
    EXPECT_EQ(g_pHero->Weapon[0].Type, -1);
}

TEST_F(HeroEquipment, FullSetLevelIsTheLowestAndTheBonusFollowsTheSet) {
    // The lowest level, 9 on the pants, stands in the middle, so taking the first or last piece
    // would give a wrong answer.
    const int levels[5] = {13, 15, 9, 13, 15};
    WearSet(3, levels);
    SetHeroPartsFromEquipment(g_pHero);
    EXPECT_EQ(g_FullSetLevel, 9);
    EXPECT_EQ(g_FullSetBonus, 1);
    const struct {
        const char* what;
        int slot;
        int type;  // -1: the slot is emptied
        int level;
    } breaks[] = {
        {"a piece below level 9", 4, 9 * 512 + 3, 7},
        {"a piece of another index", 6, 11 * 512 + 4, 15},
        {"a missing piece", 2, -1, 0},
    };
    for (const auto& b : breaks) {
        // Puts the whole set back and checks it first, so that a level of 9 is in the globals
        // before the piece is changed.
        WearSet(3, levels);
        CheckFullArmorSet(g_pHero);
        ASSERT_EQ(g_FullSetLevel, 9);
        // Make is handed type 0 for an emptied slot, and the line below then writes the -1 over
        // it.
        Hero().equipment[b.slot] = Make(b.type == -1 ? 0 : b.type, b.level);
        Hero().equipment[b.slot].type = static_cast<int16_t>(b.type);
        EXPECT_FALSE(CheckFullArmorSet(g_pHero)) << b.what;
        // No stale level or bonus remains for the defence calculation.
        EXPECT_EQ(g_FullSetLevel, 0) << b.what;
        EXPECT_EQ(g_FullSetBonus, 0) << b.what;
    }
}

TEST_F(HeroEquipment, FullSetPiecesByClass) {
    const int levels[5] = {10, 10, 10, 10, 10};
    // Base class 3 needs no helm and keeps the bonus only with the listed armours.
    SetHeroClass(3);
    WearSet(15, levels);  // armour 8 x 512 + 15 = 4111
    Hero().equipment[2].type = -1;
    // The missing helm does not count against base class 3. The second set, with armour 4110, is
    // still full at level 10 but earns no bonus.
    EXPECT_TRUE(CheckFullArmorSet(g_pHero));
    EXPECT_EQ(g_FullSetBonus, 1);
    WearSet(14, levels);
    Hero().equipment[2].type = -1;
    EXPECT_TRUE(CheckFullArmorSet(g_pHero));
    EXPECT_EQ(g_FullSetLevel, 10);
    EXPECT_EQ(g_FullSetBonus, 0);
    // The hero of base class 6 needs no gloves; other characters of base class 6 do.
    SetHeroClass(6);
    WearSet(2, levels);
    // Slot 5 holds the gloves.
    Hero().equipment[5].type = -1;
    EXPECT_TRUE(CheckFullArmorSet(g_pHero));
    CHARACTER* other = CreateCharacter(50, MODEL_PLAYER, 1, 1, 0.0f);
    other->Class = 6;
    // For a character other than the hero the check reads the body parts and not the item slots,
    // so the types here carry the 1137 added to item types.
    for (int s = 0; s < 5; ++s) {
        other->BodyPart[s + 1].Type = static_cast<int16_t>((7 + s) * 512 + 2 + 1137);
        other->BodyPart[s + 1].Level = 12;
    }
    other->BodyPart[4].Type = -1;
    EXPECT_FALSE(CheckFullArmorSet(other));
    other->BodyPart[4].Type = static_cast<int16_t>(10 * 512 + 2 + 1137);
    EXPECT_TRUE(CheckFullArmorSet(other));
    // The check on another character writes the same globals as the hero's; 12 comes from this
    // character's parts.
    EXPECT_EQ(g_FullSetLevel, 12);
    // A Zivad Ivodov world puts the event armour on a full set.
    g_MapManager.WorldActive = 53;
    chartest::MarkCalls();
    EXPECT_TRUE(CheckFullArmorSet(other));
    EXPECT_EQ(chartest::HookCalls().back(), "SetChaosCastleWeapons 1");
    // Put back by hand, since the world number is global.
    g_MapManager.WorldActive = 0;
}

// A character is the dark spirit's carrier by its left-hand part alone.
TEST(PetHandlers, OnlyTheDarkSpiritCarrierGetsItsPetMadeAgain) {
    CHARACTER& c = g_Characters[5];
    // The test borrows a record of the global table without a fixture, so the part type is saved
    // here and restored at the end.
    const int16_t saved = c.Weapon[1].Type;
    const struct {
        int16_t leftHand;
        bool made;
    } cases[] = {{MODEL_DARK_SPIRIT_PART, true}, {7797, false}, {-1, false}, {3702, false}};
    for (const auto& k : cases) {
        c.Weapon[1].Type = k.leftHand;
        // Counted as a difference, because the recorded calls add up from row to row.
        const int before = fakes::Count("RemakePetDarkSpirit");
        CreatePetDarkSpiritIfEquipped(&c);
        EXPECT_EQ(fakes::Count("RemakePetDarkSpirit") - before, k.made ? 1 : 0) << k.leftHand;
        // The call names the record by its table index, 5, although the function was given a
        // pointer.
        if (k.made) { EXPECT_EQ(fakes::Calls().back(), "RemakePetDarkSpirit 5"); }
    }
    CreatePetDarkSpiritIfEquipped(nullptr);
    // A total and not a difference: the one call of the first row, with nothing added by the null
    // pointer.
    EXPECT_EQ(fakes::Count("RemakePetDarkSpirit"), 1);
    c.Weapon[1].Type = saved;
}

}  // namespace
