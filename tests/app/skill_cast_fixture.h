// The hero on open ground with the loopback wire (the arrival fixture), plus what the skill casts
// read: the request time, the serials, the hero's key, the item-use option, the selection, a manual
// clock and the frames read back whole by their size byte, each checked for the frame type its
// request goes in. The effects are read as the casts spawn them, without the families' set-ups an
// earlier test may have installed.
#pragma once
#include <map>

#include "hero_arrival_fixture.h"

#include "characters/dualweapon/monk_system.h"
#include "effects/magic_serial.h"
#include "hero/mouse_picking.h"
#include "hero/requests/skill_requests.h"
#include "hero/skills/skill_cast_common.h"
#include "ui/framework/item_msgbox.h"
#include "net/game_session.h"
#include "platform/clock.h"
#include "support/saved_effect_bodies.h"

namespace cast_test {

using Frame = std::vector<uint8_t>;

// C3 0x1E as it leaves: skill, tile, heading, two extra bytes, target key and serial.
inline Frame AreaRequest(int skill, int x, int y, int heading, int key, int serial, int extra1 = 0, int extra2 = 0) {
    return {0xC1, 13, 0x1E, static_cast<uint8_t>(skill >> 8), static_cast<uint8_t>(skill), static_cast<uint8_t>(x),
            static_cast<uint8_t>(y), static_cast<uint8_t>(heading), static_cast<uint8_t>(extra1),
            static_cast<uint8_t>(extra2), static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key),
            static_cast<uint8_t>(serial)};
}

class SkillCastTest : public arrival_test::HeroArrivalTest {
protected:
    void SetUp() override {
        arrival_test::HeroArrivalTest::SetUp();
        m_EffectBodies.SaveAndClear();
        m_SavedHeroKey = g_HeroKey;
        m_SavedSelected = g_SelectedCharacter;
        m_SavedHeld = g_HeldAttackMode;
        m_SavedItemUseOption = g_byUseItemOption;
        g_byUseItemOption = 0;
        g_HeroKey = 0x0777;
        g_SelectedCharacter = -1;
        g_SkillRequestTick = 0;
        g_LastAreaSkill = 0;
        g_MagicSerial = 0;
        g_HeroAreaSerial = 0;
        g_PotionUseDelay = 0;
        platform::UseManualClock(100000);
        std::strcpy(Hero().Name, "Brannoc");
        Hero().Object.Kind = 1;
        m_Attributes->mana = 1000;
        g_MonkSystem.ClearTargets();
        g_MonkSystem.SetEffectWindow(0.0f, 0.0f, 0);
        g_MonkSystem.ResetSkillFlag();
    }
    void TearDown() override {
        g_MonkSystem.ClearTargets();
        g_MonkSystem.SetEffectWindow(0.0f, 0.0f, 0);
        g_MonkSystem.ResetSkillFlag();
        platform::ResetClockHooks();
        g_SkillRequestTick = 0;
        g_LastAreaSkill = 0;
        g_MagicSerial = 0;
        g_HeroAreaSerial = 0;
        g_PotionUseDelay = 0;
        g_HeroKey = m_SavedHeroKey;
        g_SelectedCharacter = m_SavedSelected;
        g_HeldAttackMode = m_SavedHeld;
        g_byUseItemOption = m_SavedItemUseOption;
        m_EffectBodies.Restore();
        arrival_test::HeroArrivalTest::TearDown();
    }
    // The next request whole, by the size byte of its C1 or C3 frame, in its plain form; empty when none
    // came. The frame type it travelled in is checked against the one its request goes in.
    Frame NextRequest(int timeoutMs = 2000) {
        if (wire.pending.size() < 2) {
            const Frame more = wire.peer->Receive(2 - wire.pending.size(), timeoutMs);
            wire.pending.insert(wire.pending.end(), more.begin(), more.end());
        }
        if (wire.pending.size() < 2) return {};
        const uint8_t type = wire.pending[0];
        Frame f = wire.Next(wire.pending[1], timeoutMs);
        if (f.size() > 2) ExpectWireType(type, f[2]);
        return f;
    }
    // The skill requests, the teleports and the item use go enciphered; the moves, the actions, the
    // dual-weapon target list and the event skill plain.
    static void ExpectWireType(uint8_t type, uint8_t opcode) {
        static const std::map<uint8_t, uint8_t> kTypes = {
            {0x15, 0xC1}, {0x18, 0xC1}, {0x19, 0xC3}, {0x1C, 0xC3}, {0x1E, 0xC3}, {0x26, 0xC3},
            {0x4A, 0xC3}, {0x4B, 0xC1}, {0xB0, 0xC3}, {0xBF, 0xC1},
        };
        const auto it = kTypes.find(opcode);
        if (it == kTypes.end()) {
            ADD_FAILURE() << "no frame type known for opcode " << static_cast<int>(opcode);
            return;
        }
        EXPECT_EQ(static_cast<int>(type), static_cast<int>(it->second))
            << "the frame type of opcode " << static_cast<int>(opcode);
    }
    // Every request until the wire stays quiet.
    std::vector<Frame> Requests() {
        std::vector<Frame> all;
        for (Frame f = NextRequest(300); !f.empty(); f = NextRequest(300)) all.push_back(f);
        return all;
    }
    // Queues the skill by number on character 3.
    static void Queue(int skill, int target = 3) {
        g_QueuedSkillIsSlot = 0;
        g_QueuedSkill = skill;
        g_QueuedSkillTarget = target;
    }
    // The hero's skill list holds the skill in the slot, which becomes its current slot.
    void Learn(int slot, int skill) {
        m_Attributes->skills[slot] = static_cast<uint16_t>(skill);
        Hero().SkillSlot = static_cast<uint8_t>(slot);
    }
    // A bow in the left hand and arrows in the right, on the hero and in its attributes.
    void HoldBow(bool arrows) {
        m_Attributes->equipment[1].type = 2048;
        m_Attributes->equipment[0].type = static_cast<int16_t>(arrows ? 2063 : -1);
        m_Attributes->equipment[0].durability = arrows ? 20 : 0;
        Hero().Weapon[1].Type = 2048 + 1137;
        Hero().Weapon[0].Type = static_cast<int16_t>(arrows ? 2063 + 1137 : -1);
    }
    static Frame Magic(int skill, int key) {
        return {0xC1, 7, 0x19, static_cast<uint8_t>(skill >> 8), static_cast<uint8_t>(skill),
                static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key)};
    }

    uint16_t m_SavedHeroKey = 0;
    int m_SavedSelected = -1;
    int m_SavedHeld = -1;
    uint8_t m_SavedItemUseOption = 0;
    test_support::SavedEffectBodies m_EffectBodies;
};

}  // namespace cast_test
